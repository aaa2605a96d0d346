/*
 * Turns UI callbacks into settings of one SimpleGameControls and pumps the input hub each frame. A
 * callback stores its value in a field, then hands all thresholds to the controls and refreshes
 * its label. The callbacks use the controls without a null check, so Awake must have run before
 * the first one arrives.
 */
#include "devtools/controls_demo/ControlLibDemo.h"

#include "toolkit/controls/ControlManager.h"
#include "toolkit/widgets/DecimalText.h"

#include "engine/app/Application.h"
#include "engine/core/CloneMap.h"

namespace Tarvo::Controls::Demo {
std::string TwoDecimals(const float value) {
	return Widgets::FormatFixedDecimals(value, 2, Engine::Application::CurrentCulture());
}

// The controls and both lock flags are deliberately not copied: a clone makes its own controls in
// Awake, and as it starts with no lock held, destroying it does not release the original's locks.
ControlLibDemo::ControlLibDemo(const ControlLibDemo& other)
    : Behaviour(other), m_SwipeMinCmDistanceSqr(other.m_SwipeMinCmDistanceSqr),
      m_SwipeTimeThreshold(other.m_SwipeTimeThreshold), m_SwipeOnMove(other.m_SwipeOnMove),
      m_DistanceText(other.m_DistanceText), m_TimeText(other.m_TimeText), m_DebugText(other.m_DebugText) {}

void ControlLibDemo::Awake() {
	m_Controls = std::make_unique<SimpleGameControls>();
}

void ControlLibDemo::Update() {
	ControlManager& hub = ControlManager::Instance();
	// The hub is pumped before the debug text is read, so the text reflects this frame's input.
	hub.ManualUpdate();
	if (Engine::Text* const debug = m_DebugText.Get()) {
		debug->SetText(hub.Locked() ? "LOCKED" : m_Controls->GetDebugString());
	}
}

void ControlLibDemo::OnControlStartedToggleChanged(const bool value) {
	if (value) {
		m_Controls->StartControls();
	} else {
		m_Controls->StopControls();
	}
}

void ControlLibDemo::HandThresholds() {
	// The three values travel together, so changing one resends the other two from their fields.
	m_Controls->SetSwipeThresholds(m_SwipeMinCmDistanceSqr, m_SwipeTimeThreshold, m_SwipeOnMove);
}

void ControlLibDemo::OnSwipeOnMoveToggleChanged(const bool value) {
	m_SwipeOnMove = value;
	HandThresholds();
}

void ControlLibDemo::OnSwipeCmDistanceChanged(const float distance) {
	// The field holds the square while the label shows the plain distance: 1.5 is stored as 2.25
	// and shown as "1.50cm".
	m_SwipeMinCmDistanceSqr = distance * distance;
	HandThresholds();
	if (Engine::Text* const text = m_DistanceText.Get()) {
		text->SetText("Swipe Min Dist: " + TwoDecimals(distance) + "cm");
	}
}

void ControlLibDemo::OnSwipeTimeChanged(const float time) {
	m_SwipeTimeThreshold = time;
	HandThresholds();
	if (Engine::Text* const text = m_TimeText.Get()) {
		text->SetText("Swipe Max Time: " + TwoDecimals(time) + "s");
	}
}

void ControlLibDemo::SetLock(const std::string_view name, bool& held, const bool doLock) {
	held = doLock;
	if (doLock) {
		ControlManager::Instance().AddLock(name);
	} else {
		ControlManager::Instance().ReleaseLock(name);
	}
}

void ControlLibDemo::SetLockA(const bool doLock) {
	SetLock("A", m_HoldsLockA, doLock);
}

void ControlLibDemo::SetLockB(const bool doLock) {
	SetLock("B", m_HoldsLockB, doLock);
}

void ControlLibDemo::OnDestroy() {
	// The hub outlives the scene: a lock left held would silence every later scene's input.
	if (m_HoldsLockA) {
		// The flag is checked first because locks go by name; without it, this would release an
		// "A" that the sample never took.
		SetLockA(false);
	}
	if (m_HoldsLockB) {
		SetLockB(false);
	}
}

void ControlLibDemo::RemapReferences(const Engine::CloneMap& map) {
	// The copied handles still refer to the original's texts until the map redirects them to the
	// cloned ones.
	map.Remap(m_DistanceText);
	map.Remap(m_TimeText);
	map.Remap(m_DebugText);
}
} // namespace Tarvo::Controls::Demo
