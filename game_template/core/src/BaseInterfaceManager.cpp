/*
 * Holds the parts of the screen manager that do not depend on its type parameter: the delayed
 * activation and the warning for an unassigned widget.
 */
#include "game_template/core/BaseInterfaceManager.h"

#include "foundations/core/Debug.h"

namespace Quennel::GameTemplate::Detail {
Engine::Routine SetActiveAfterRoutine(const Engine::Handle<Engine::SceneObject> target, const bool active,
                                      const float seconds) {
	co_await Engine::Wait::Seconds(seconds);
	// Looked up only after the wait: a pointer taken before it could dangle.
	Engine::SceneObject* const object = target.Get();
	if (object == nullptr) {
		Debug::LogWarning("[InterfaceManager] SetActiveAfter: the object was destroyed before its wait ended");
		co_return;
	}
	object->SetActive(active);
}

void ReportMissingWidget(const char* const operation) {
	Debug::LogWarningCat("[InterfaceManager] ", operation, " skipped: no widget assigned");
}
} // namespace Quennel::GameTemplate::Detail
