/*
 * Registers the wheel's controls with the control manager while the wheel is activated and takes
 * them off when it is disabled or this object is destroyed. m_IsControllableAdded records the
 * registration, so a repeated event changes nothing.
 */
#include "meta_packages/fortune_wheel/FortuneWheelControlsManager.h"

#include "meta_packages/fortune_wheel/FortuneWheel.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/core/CloneMap.h"

namespace Tarvo::FortuneWheel {
void FortuneWheelControlsManager::Awake() {
	// Built before subscribing, because ActivateControls does nothing without it.
	m_Controls = std::make_unique<FortuneWheelControls>();
	if (FortuneWheel* const wheel = m_Wheel.Get()) {
		m_ActivatedSubscription = wheel->OnWheelActivated.Subscribe([this] { ActivateControls(); });
		m_DisabledSubscription = wheel->OnWheelDisabled.Subscribe([this] { DisableControls(); });
	}
}

void FortuneWheelControlsManager::OnDestroy() {
	// The subscriptions go first, so no later activation can register the controls again after
	// their removal.
	m_ActivatedSubscription.Reset();
	m_DisabledSubscription.Reset();
	DisableControls();
}

void FortuneWheelControlsManager::ActivateControls() {
	if (m_IsControllableAdded || m_Controls == nullptr) {
		return;
	}
	Controls::ControlManager::Instance().AddControllable(*m_Controls);
	m_IsControllableAdded = true;
}

void FortuneWheelControlsManager::DisableControls() {
	if (!m_IsControllableAdded || m_Controls == nullptr) {
		return;
	}
	Controls::ControlManager::Instance().RemoveControllable(*m_Controls);
	m_IsControllableAdded = false;
}

void FortuneWheelControlsManager::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Wheel);
}
} // namespace Tarvo::FortuneWheel
