/*
 * Rebuilds its rectangle's layout in every Update, and on request once more at the end of the
 * frame, when that frame's later changes can be included.
 */
#include "toolkit/widgets/AutoLayoutRebuilder.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Widgets {
void AutoLayoutRebuilder::RebuildLayout() {
	StartRoutine(RebuildAtEndOfFrame());
}

void AutoLayoutRebuilder::Update() {
	Engine::LayoutRebuilder::RebuildLayoutNow(Engine::RectTransform::Of(*this));
}

Engine::Routine AutoLayoutRebuilder::RebuildAtEndOfFrame() {
	co_await Engine::Wait::EndOfFrame();
	Engine::LayoutRebuilder::RebuildLayoutNow(Engine::RectTransform::Of(*this));
}
} // namespace Tarvo::Widgets
