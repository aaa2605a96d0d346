#pragma once

#include "toolkit/controls/Controllable.h"

namespace Tarvo::Controls {
/// A receiver of raw presses, moves and releases only: holds, taps, double taps, swipes and the device's attitude do
/// nothing unless a subclass says otherwise.
class RawTouchControllable : public Controllable {
protected:
	void OnInputPressed(int /*inputId*/, Engine::Vector2 /*position*/, float /*timeStamp*/) override {}
	void OnInputHeld(int /*inputId*/, Engine::Vector2 /*position*/, float /*timeStamp*/) override {}
	void OnInputMoved(int /*inputId*/, Engine::Vector2 /*position*/, Engine::Vector2 /*delta*/,
	                  float /*timeStamp*/) override {}
	void OnInputReleased(int /*inputId*/, Engine::Vector2 /*position*/, float /*timeStamp*/) override {}
	void OnTapInput(int /*inputId*/, Engine::Vector2 /*position*/, float /*timeStamp*/) override {}
	void OnDoubleTapInput(int /*inputId*/, Engine::Vector2 /*position*/, float /*timeStamp*/) override {}
	void OnSwipeInput(int /*inputId*/, Engine::Vector2 /*direction*/, float /*timeStamp*/) override {}
	void OnAttitudeChanged(Engine::Quaternion /*orientation*/, float /*timeStamp*/) override {}
};
} // namespace Tarvo::Controls
