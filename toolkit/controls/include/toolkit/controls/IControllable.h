#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace Tarvo::Controls {
/// A receiver of raw input from the ControlManager. Positions and deltas are screen pixels, time stamps seconds of
/// the real-time clock (the recorded stamps during playback). A receiver removes itself before it is destroyed.
class IControllable {
public:
	virtual ~IControllable() = default;
	virtual void ResetInputs() = 0;
	virtual void NotifyInputPressed(int inputId, Engine::Vector2 position, float timeStamp) = 0;
	virtual void NotifyInputMoved(int inputId, Engine::Vector2 position, Engine::Vector2 delta, float timeStamp) = 0;
	virtual void NotifyInputHeld(int inputId, Engine::Vector2 position, float timeStamp) = 0;
	virtual void NotifyInputReleased(int inputId, Engine::Vector2 position, float timeStamp) = 0;
	virtual void NotifyAttitudeChanged(Engine::Quaternion orientation, float timeStamp) = 0;
};
} // namespace Tarvo::Controls
