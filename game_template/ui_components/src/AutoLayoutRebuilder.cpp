/*
 * Rebuilds the layout of its object's rect transform, at once through Rebuild or at the end of the
 * current frame through RebuildLayout.
 */
#include "game_template/ui_components/AutoLayoutRebuilder.h"

#include "engine/core/Routine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Quennel::UI::WidgetsButton {
void AutoLayoutRebuilder::RebuildLayout() {
	StartRoutine(RebuildAtEndOfFrame());
}

void AutoLayoutRebuilder::Rebuild() const {
	// An object whose transform is not a RectTransform is skipped.
	if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform())) {
		Engine::LayoutRebuilder::RebuildLayoutNow(*rect);
	}
}

Engine::Routine AutoLayoutRebuilder::RebuildAtEndOfFrame() {
	co_await Engine::Wait::EndOfFrame();
	Rebuild();
}
} // namespace Quennel::UI::WidgetsButton
