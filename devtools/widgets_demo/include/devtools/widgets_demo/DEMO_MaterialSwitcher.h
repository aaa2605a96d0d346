#pragma once

#include "toolkit/widgets/MaterialSwitcher.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"

#include <memory>
#include <vector>

namespace Tarvo::Widgets {
class ButtonEventTrigger;
}

namespace Tarvo::Widgets::Demo {
/// Holding the default or hit button re-applies its material every frame (hit last); the dead button switches to
/// the dead material, the reset button restores the originals. Needs a MaterialSwitcher on its object.
class DEMO_MaterialSwitcher : public Engine::Behaviour {
public:
	DEMO_MaterialSwitcher() = default;
	DEMO_MaterialSwitcher(const DEMO_MaterialSwitcher& other);
	DEMO_MaterialSwitcher& operator=(const DEMO_MaterialSwitcher&) = delete;

	void OnHoldDefaultButton();
	void OnHoldHitButton();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<ButtonEventTrigger> m_DefaultButtonEventTrigger;
	Engine::Handle<ButtonEventTrigger> m_HitButtonEventTrigger;
	Engine::Handle<Engine::Button> m_DeadButton;
	Engine::Handle<Engine::Button> m_ResetButton;
	MaterialSwitcherParameters m_HitParameters;
	MaterialSwitcherParameters m_DeadParameters;
	bool m_HoldDefaultButton = false;
	bool m_HoldHitButton = false;

protected:
	void Awake() override;
	void Update() override;
	void OnDestroy() override;

private:
	Engine::Handle<MaterialSwitcher> m_MaterialSwitcher;
	std::vector<Engine::Subscription> m_Triggers;
	Engine::UIEvent<>::ListenerId m_DeadListener = 0;
	Engine::UIEvent<>::ListenerId m_ResetListener = 0;
};
} // namespace Tarvo::Widgets::Demo
