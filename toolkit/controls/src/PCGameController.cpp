/*
 * Polls the mouse and reports its two buttons to the hub as two inputs with their own ids,
 * followed by the attitude. A left button kept down counts as a moving input, a right button kept
 * down as one resting where it was pressed.
 */
#include "toolkit/controls/PCGameController.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/core/Time.h"

namespace Tarvo::Controls {
namespace {
constexpr int LEFT_BUTTON = 0;
constexpr int RIGHT_BUTTON = 1;
} // namespace

void PCGameController::ManualUpdate() {
	if (m_Device == nullptr) {
		return;
	}
	ControlManager& hub = ControlManager::Instance();
	const Engine::Vector2 point = m_Device->MousePosition();
	if (m_Device->GetMouseButtonDown(Engine::MouseButton::Left)) {
		hub.NotifyInputPressed(LEFT_BUTTON, point, Engine::Time::RealtimeSinceStartup());
		// The first move is measured from the press: pressed at x 100 and now at 130 gives a delta
		// of 30.
		m_LastPos = point;
	} else if (m_Device->GetMouseButtonUp(Engine::MouseButton::Left)) {
		hub.NotifyInputReleased(LEFT_BUTTON, point, Engine::Time::RealtimeSinceStartup());
	} else if (m_Device->GetMouseButton(Engine::MouseButton::Left)) {
		// Sent on each poll while the button stays down, even with a delta of zero.
		hub.NotifyInputMoved(LEFT_BUTTON, point, point - m_LastPos, Engine::Time::RealtimeSinceStartup());
		m_LastPos = point;
	}
	if (m_Device->GetMouseButtonDown(Engine::MouseButton::Right)) {
		m_RightButtonPressedPos = point;
		hub.NotifyInputPressed(RIGHT_BUTTON, point, Engine::Time::RealtimeSinceStartup());
	} else if (m_Device->GetMouseButtonUp(Engine::MouseButton::Right)) {
		hub.NotifyInputReleased(RIGHT_BUTTON, point, Engine::Time::RealtimeSinceStartup());
	} else if (m_Device->GetMouseButton(Engine::MouseButton::Right)) {
		hub.NotifyInputHeld(RIGHT_BUTTON, m_RightButtonPressedPos, Engine::Time::RealtimeSinceStartup());
	}
	NotifyAttitude(hub);
}
} // namespace Tarvo::Controls
