/*
 * Plays a scale tween on request; the object holds its start scale until the delay has passed.
 */
#include "game_template/ui_components/TweenDisappear.h"

#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"

namespace Quennel::Animation::TweenWidgets {
void TweenDisappear::Play() {
	transform().SetLocalScale(m_Settings.StartScale);
	Engine::Tweens::Scale(transform(), m_Settings.FinalScale, m_Settings.Duration).SetDelay(m_Settings.Delay);
}
} // namespace Quennel::Animation::TweenWidgets
