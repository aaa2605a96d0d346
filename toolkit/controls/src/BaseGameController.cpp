/*
 * Gives the input sources their shared gyroscope handling: SetDevice adopts a device's gyroscope
 * switched off, and its attitude reaches the hub only while it is enabled.
 */
#include "toolkit/controls/BaseGameController.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/core/Time.h"

namespace Tarvo::Controls {
namespace {
constexpr float GYROSCOPE_UPDATE_INTERVAL = 0.01f;
}

void BaseGameController::SetDevice(Engine::InputDevice* device) {
	m_Device = device;
	m_Gyroscope = device != nullptr ? device->gyro() : nullptr;
	// Attitudes therefore flow only after an EnableGyroscope that follows this call.
	DisableGyroscope();
}

void BaseGameController::EnableGyroscope() {
	if (m_Gyroscope != nullptr) {
		m_Gyroscope->enabled = true;
		m_Gyroscope->updateInterval = GYROSCOPE_UPDATE_INTERVAL;
	}
}

void BaseGameController::DisableGyroscope() {
	if (m_Gyroscope != nullptr) {
		m_Gyroscope->enabled = false;
	}
}
void BaseGameController::NotifyAttitude(ControlManager& hub) const {
	if (m_Gyroscope != nullptr && m_Gyroscope->enabled) {
		hub.NotifyAttitudeChanged(m_Gyroscope->attitude, Engine::Time::RealtimeSinceStartup());
	}
}
} // namespace Tarvo::Controls
