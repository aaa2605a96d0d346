/*
 * Starts a closing panel's scale and colour tweens, looking up each component under the panel on
 * its own.
 */
#include "game_template/ui_components/ClosingTweens.h"

#include "game_template/ui_components/TweenColor.h"
#include "game_template/ui_components/TweenDisappear.h"

#include "engine/core/SceneObject.h"

namespace Quennel::Animation::TweenWidgets {
void PlayClosingTweens(const Engine::SceneObject& panel) {
	if (TweenDisappear* const disappear = panel.GetComponentInChildren<TweenDisappear>()) {
		disappear->Play();
	}
	if (TweenColor* const color = panel.GetComponentInChildren<TweenColor>()) {
		// This overload does nothing until the TweenColor has been armed, as arming finds its
		// graphic.
		color->Play(color->FinalColor(), color->InitialColor());
	}
}
} // namespace Quennel::Animation::TweenWidgets
