/*
 * Turns the device's touches into hub notifications, at most one per touch and poll according to
 * its phase, and then passes on the attitude.
 */
#include "toolkit/controls/MobileGameController.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/core/Time.h"

namespace Tarvo::Controls {
using Engine::TouchPhase;

void MobileGameController::ManualUpdate() {
	if (m_Device == nullptr) {
		return;
	}
	ControlManager& hub = ControlManager::Instance();
	// A copy: a receiver may poll the device again from inside a handler.
	const std::vector<Engine::Touch> touches = m_Device->Touches();
	// A second poll in the same frame reports the same touches again, so receivers have to cope
	// with a repeated press.
	for (const Engine::Touch& touch : touches) {
		// A canceled touch also ends as a release, so that receivers tracking the finger let go of
		// it.
		if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
			hub.NotifyInputReleased(touch.fingerId, touch.position, Engine::Time::RealtimeSinceStartup());
		}
		if (touch.phase == TouchPhase::Began) {
			hub.NotifyInputPressed(touch.fingerId, touch.position, Engine::Time::RealtimeSinceStartup());
		}
		if (touch.phase == TouchPhase::Stationary) {
			hub.NotifyInputHeld(touch.fingerId, touch.position, Engine::Time::RealtimeSinceStartup());
		}
		if (touch.phase == TouchPhase::Moved) {
			hub.NotifyInputMoved(touch.fingerId, touch.position, touch.deltaPosition,
			                     Engine::Time::RealtimeSinceStartup());
		}
	}
	NotifyAttitude(hub);
}
} // namespace Tarvo::Controls
