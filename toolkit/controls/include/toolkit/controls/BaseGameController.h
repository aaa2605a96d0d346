#pragma once

#include "engine/input/Gyroscope.h"
#include "engine/input/InputDevice.h"

namespace Tarvo::Controls {
class ControlManager;

/// An input source polled by the ControlManager once per ManualUpdate.
class BaseGameController {
public:
	virtual ~BaseGameController() = default;
	BaseGameController(const BaseGameController&) = delete;
	BaseGameController& operator=(const BaseGameController&) = delete;

	/// Sends this poll's events to the hub.
	virtual void ManualUpdate() = 0;
	/// Reads from device from now on (null: nothing); takes its gyroscope, when it has one, and switches it off.
	virtual void SetDevice(Engine::InputDevice* device);
	/// Switches the gyroscope on with an update interval of 0.01 s; nothing without one.
	void EnableGyroscope();
	void DisableGyroscope();

protected:
	BaseGameController() = default;
	/// Sends the gyroscope's attitude to hub while it is present and switched on.
	void NotifyAttitude(ControlManager& hub) const;

	// The device and its gyroscope belong to the application, which outlives the hub's sources.
	Engine::InputDevice* m_Device = nullptr;
	Engine::Gyroscope* m_Gyroscope = nullptr;
};
} // namespace Tarvo::Controls
