#include "toolkit/controls/BaseGameController.h"

namespace Tarvo::Controls {
namespace {
constexpr float GYROSCOPE_UPDATE_INTERVAL = 0.01f;
}

void BaseGameController::SetDevice(Engine::InputDevice* device) {
	m_Device = device;
	m_Gyroscope = device != nullptr ? device->gyro() : nullptr;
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
} // namespace Tarvo::Controls
