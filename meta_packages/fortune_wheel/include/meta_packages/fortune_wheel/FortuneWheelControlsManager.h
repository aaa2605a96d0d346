#pragma once

#include "meta_packages/fortune_wheel/FortuneWheelControls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

#include <memory>

namespace Tarvo::FortuneWheel {
class FortuneWheel;

/// Gives the wheel finger input only while it is activated.
class FortuneWheelControlsManager : public Engine::Behaviour {
public:
	FortuneWheelControlsManager() = default;
	FortuneWheelControlsManager(const FortuneWheelControlsManager& other) : Behaviour(other), m_Wheel(other.m_Wheel) {}
	FortuneWheelControlsManager& operator=(const FortuneWheelControlsManager&) = delete;

	/// Registers the controls with the input hub unless they already are.
	void ActivateControls();
	/// Takes the controls off the input hub if they are on it.
	void DisableControls();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<FortuneWheel> m_Wheel;

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	std::unique_ptr<FortuneWheelControls> m_Controls;
	bool m_IsControllableAdded = false;
	Engine::Subscription m_ActivatedSubscription;
	Engine::Subscription m_DisabledSubscription;
};
} // namespace Tarvo::FortuneWheel
