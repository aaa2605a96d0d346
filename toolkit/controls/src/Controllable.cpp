/*
 * Turns each finger's raw presses, moves, holds and releases into swipes, taps and double taps.
 * One record per finger id keeps where and when its press began; moves and releases are measured
 * against it, and the raw handler runs after the gesture handlers. Any handler may call
 * ResetInputs, which empties the records, so a record must be looked up again after a handler has
 * run.
 */
#include "toolkit/controls/Controllable.h"

#include "toolkit/controls/ControlManager.h"

#include <cstdio>

namespace Tarvo::Controls {
using Engine::Vector2;

namespace {
// Squared limits are compared with squared lengths, which saves a square root per test.
constexpr float TAP_MAXPIXELDISTANCE_SQR = Controllable::TAP_MAXPIXELDISTANCE * Controllable::TAP_MAXPIXELDISTANCE;
constexpr float DOUBLETAP_MAXPIXELDISTANCE_SQR =
    Controllable::DOUBLETAP_MAXPIXELDISTANCE * Controllable::DOUBLETAP_MAXPIXELDISTANCE;

std::string OneDecimal(const float value) {
	char text[32];
	std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(value));
	return text;
}
} // namespace

void Controllable::TouchInput::Initialize(const Vector2 position, const float timestamp, const bool pressOnUI) {
	InitialPosition = position;
	Position = position;
	InitialTimestamp = timestamp;
	Timestamp = timestamp;
	InputUsedSwipe = false;
	PressOnUI = pressOnUI;
	Free = false;
}

void Controllable::TouchInput::Move(const Vector2 position, const float timestamp) {
	Position = position;
	Timestamp = timestamp;
}

Vector2 Controllable::TouchInput::CmPosition() const {
	return ControlManager::ScreenToCmPoint(Position);
}

Controllable::~Controllable() {
	// RemoveControllable would not do here: it resets the receiver and warns when it was not
	// registered.
	ControlManager::Instance().Forget(*this);
}

void Controllable::StartControls() {
	ControlManager::Instance().AddControllable(*this);
}

void Controllable::StopControls() {
	ControlManager::Instance().RemoveControllable(*this);
}

void Controllable::SetSwipeThresholds(const float distance, const float time, const bool swipeOnMove) {
	m_SwipeMinCmDistanceSqr = distance;
	m_SwipeTimeThreshold = time;
	m_SwipeOnMove = swipeOnMove;
}

std::string Controllable::Vector2ToShortString(const Vector2 point) {
	return OneDecimal(point.x) + "," + OneDecimal(point.y);
}

std::string Controllable::GetDebugString() const {
	std::string text;
	for (const TouchInput& record : m_RecordedInputs) {
		const std::string id = "[" + std::to_string(record.Id) + "]";
		if (record.Free) {
			text += id + " FREE\n";
			continue;
		}
		text += id + " IPos=" + Vector2ToShortString(record.InitialPosition) +
		        " | Pos=" + Vector2ToShortString(record.Position) + " | ITS=" + OneDecimal(record.InitialTimestamp) +
		        " | TS=" + OneDecimal(record.Timestamp) + " " + (record.PressOnUI ? "| PressOnUI" : "") + "\n";
	}
	return text;
}

void Controllable::ResetInputs() {
	m_RecordedInputs.clear();
}

// The pointer refers into the record list, so it must not be used after the records are reset.
Controllable::TouchInput* Controllable::FindRecord(const int inputId) {
	for (TouchInput& record : m_RecordedInputs) {
		if (record.Id == inputId) {
			return &record;
		}
	}
	return nullptr;
}

Controllable::TouchInput& Controllable::AddRecord(const int inputId) {
	TouchInput& record = m_RecordedInputs.emplace_back();
	record.Id = inputId;
	return record;
}

void Controllable::NotifyInputPressed(const int inputId, const Vector2 position, const float timeStamp) {
	TouchInput* record = FindRecord(inputId);
	if (record == nullptr) {
		record = &AddRecord(inputId);
	}
	record->Initialize(position, timeStamp, ControlManager::IsPointerOverUIObject(position));
	// Swipe and tap tests demand this flag. Records created by a move or a hold do not receive it,
	// so a finger first seen in mid-gesture, for instance after a reset, yields raw events only.
	record->FromPress = true;
	OnInputPressed(inputId, position, timeStamp);
}

void Controllable::NotifyInputHeld(const int inputId, const Vector2 position, const float timeStamp) {
	if (TouchInput* record = FindRecord(inputId)) {
		record->Move(position, timeStamp);
	} else {
		AddRecord(inputId).Initialize(position, timeStamp, false);
	}
	OnInputHeld(inputId, position, timeStamp);
}

void Controllable::NotifyInputMoved(const int inputId, const Vector2 position, const Vector2 delta,
                                    const float timeStamp) {
	if (TouchInput* record = FindRecord(inputId)) {
		// Tested on each move until a swipe is found; UseSwipe then keeps the rest of the drag and
		// the release from reporting it again.
		if (m_SwipeOnMove && record->FromPress && !record->InputUsedSwipe && TestSwipe(*record, position, timeStamp)) {
			// The handler may have reset the records.
			if (TouchInput* live = FindRecord(inputId)) {
				live->UseSwipe();
			}
		}
		if (TouchInput* live = FindRecord(inputId)) {
			live->Move(position, timeStamp);
		}
	} else {
		AddRecord(inputId).Initialize(position, timeStamp, false);
	}
	OnInputMoved(inputId, position, delta, timeStamp);
}

// Both limits are inclusive and count from the press, not from the previous move. The distance is
// compared as squared centimetres: a travel of 3 by 4 cm gives 25. The handler receives the whole
// displacement in pixels, not a unit vector.
bool Controllable::TestSwipe(const TouchInput& record, const Vector2 position, const float timeStamp) {
	if (timeStamp - record.InitialTimestamp > m_SwipeTimeThreshold) {
		return false;
	}
	const Vector2 direction = position - record.InitialPosition;
	const float dpi = ControlManager::ScreenDpi();
	const Vector2 centimetres(direction.x / dpi * ControlManager::INCH, direction.y / dpi * ControlManager::INCH);
	if (centimetres.sqrMagnitude() < m_SwipeMinCmDistanceSqr) {
		return false;
	}
	OnSwipeInput(record.Id, direction, timeStamp);
	return true;
}

void Controllable::NotifyInputReleased(const int inputId, const Vector2 position, const float timeStamp) {
	TouchInput* record = FindRecord(inputId);
	if (record != nullptr && record->FromPress) {
		const bool overUI = ControlManager::IsPointerOverUIObject(position);
		// Only a press that both began and ended over UI is left out; a drag from the UI onto the
		// scene, or the other way, still counts as a gesture.
		if (!(record->PressOnUI && overUI)) {
			// Copied: a gesture handler may reset the records.
			const TouchInput press = *record;
			if (!press.InputUsedSwipe) {
				TestSwipe(press, position, timeStamp);
			}
			const float travelledSqr = (position - press.InitialPosition).sqrMagnitude();
			if (travelledSqr < TAP_MAXPIXELDISTANCE_SQR && timeStamp - press.InitialTimestamp < TAP_MAXDELAY) {
				if (!NotifyTapInput(inputId, position, timeStamp)) {
					// Remembers the press of this tap, not its release, so the double tap delay
					// runs from the first press to the second release: a press at 10.0 and a
					// second release at 10.3 compare 0.3 with the limit. After a double tap
					// nothing is stored, which leaves the marker set by NotifyTapInput in place.
					m_LastTapInputPos = press.InitialPosition;
					m_LastTapInputTS = press.InitialTimestamp;
				}
			}
		}
	}
	if (TouchInput* live = FindRecord(inputId)) {
		live->Release();
	}
	OnInputReleased(inputId, position, timeStamp);
}

bool Controllable::NotifyTapInput(const int inputId, const Vector2 position, const float timeStamp) {
	const float fromLastTapSqr = (position - m_LastTapInputPos).sqrMagnitude();
	if (fromLastTapSqr < DOUBLETAP_MAXPIXELDISTANCE_SQR && timeStamp - m_LastTapInputTS < DOUBLETAP_MAXDELAY) {
		OnDoubleTapInput(inputId, position, timeStamp);
		// Keeps a third quick tap from pairing with the second: at time 10.0 it measures 11
		// seconds since the last tap, and so counts as a first tap again.
		m_LastTapInputTS = -1.0f;
		return true;
	}
	OnTapInput(inputId, position, timeStamp);
	return false;
}

void Controllable::NotifyAttitudeChanged(const Engine::Quaternion orientation, const float timeStamp) {
	OnAttitudeChanged(orientation, timeStamp);
}
} // namespace Tarvo::Controls
