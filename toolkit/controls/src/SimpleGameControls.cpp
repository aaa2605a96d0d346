/*
 * Narrows the hub's input to one finger and raises it as events for the game. A press off the UI
 * puts its id into m_InputID, where -1 means none; the touch events of other ids are ignored until
 * a release or a reset clears it.
 */
#include "toolkit/controls/SimpleGameControls.h"

#include "toolkit/controls/ControlManager.h"

namespace Tarvo::Controls {
using Engine::Vector2;

void SimpleGameControls::ResetInputs() {
	Controllable::ResetInputs();
	// The finger is let go without an OnRelease, so listeners have to end a running press on
	// OnReset too.
	m_InputID = -1;
	OnReset.Raise();
}

void SimpleGameControls::OnInputPressed(const int inputId, const Vector2 position, float /*timeStamp*/) {
	if (ControlManager::IsPointerOverUIObject(position) || m_InputID != -1) {
		return;
	}
	m_InputID = inputId;
	OnPress.Raise(position);
}

void SimpleGameControls::OnInputHeld(const int inputId, const Vector2 position, float /*timeStamp*/) {
	if (inputId == m_InputID) {
		OnHeld.Raise(position);
	}
}

void SimpleGameControls::OnInputMoved(const int inputId, const Vector2 position, const Vector2 delta,
                                      float /*timeStamp*/) {
	if (inputId == m_InputID) {
		OnMove.Raise(position, delta);
	}
}

void SimpleGameControls::OnInputReleased(const int inputId, const Vector2 position, float /*timeStamp*/) {
	if (inputId == m_InputID) {
		// Cleared before raising, so handlers already find the controls free for the next press.
		m_InputID = -1;
		OnRelease.Raise(position);
	}
}

void SimpleGameControls::OnTapInput(const int inputId, const Vector2 position, float /*timeStamp*/) {
	// A tap has to arrive before its release, which clears the id.
	if (inputId == m_InputID) {
		OnTap.Raise(position);
	}
}

void SimpleGameControls::OnDoubleTapInput(const int inputId, const Vector2 position, float /*timeStamp*/) {
	if (inputId == m_InputID) {
		OnDoubleTap.Raise(position);
	}
}

void SimpleGameControls::OnSwipeInput(const int inputId, const Vector2 direction, float /*timeStamp*/) {
	if (inputId == m_InputID) {
		OnSwipe.Raise(direction);
	}
}

void SimpleGameControls::OnAttitudeChanged(const Engine::Quaternion orientation, float /*timeStamp*/) {
	// The attitude belongs to no finger and passes unfiltered.
	OnGyro.Raise(orientation);
}
} // namespace Tarvo::Controls
