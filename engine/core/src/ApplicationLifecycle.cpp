/*
 * Passes application pause, focus and quit events on to the awake behaviours, and keeps a separate
 * flag that records a wish to quit. Each Notify call walks the world's awake behaviours at once,
 * on the caller's stack. The flag and the quit message are independent: neither one triggers the
 * other.
 */
#include "engine/core/ApplicationLifecycle.h"

#include "Lifecycle.h"
#include "World.h"

namespace Engine {
namespace {
bool s_QuitRequested = false;
}

class Detail::LifecycleMessages {
public:
	static void Pause(Behaviour& behaviour, const bool paused) { behaviour.OnApplicationPause(paused); }
	static void Focus(Behaviour& behaviour, const bool hasFocus) { behaviour.OnApplicationFocus(hasFocus); }
	static void Quit(Behaviour& behaviour) { behaviour.OnApplicationQuit(); }
};

void ApplicationLifecycle::NotifyPause(const bool paused) {
	Detail::World::Get().ForEachAwakeBehaviour(
	    [paused](Behaviour& behaviour) { Detail::LifecycleMessages::Pause(behaviour, paused); });
}

void ApplicationLifecycle::NotifyFocus(const bool hasFocus) {
	Detail::World::Get().ForEachAwakeBehaviour(
	    [hasFocus](Behaviour& behaviour) { Detail::LifecycleMessages::Focus(behaviour, hasFocus); });
}

void ApplicationLifecycle::NotifyQuit() {
	Detail::World::Get().ForEachAwakeBehaviour(
	    [](Behaviour& behaviour) { Detail::LifecycleMessages::Quit(behaviour); });
}

void ApplicationLifecycle::Quit() {
	// Only records the request; the flag stays set until ResetQuitRequest, so whoever drives the
	// loop has to poll IsQuitRequested.
	s_QuitRequested = true;
}
bool ApplicationLifecycle::IsQuitRequested() {
	return s_QuitRequested;
}
void Detail::ResetQuitRequest() {
	s_QuitRequested = false;
}
} // namespace Engine
