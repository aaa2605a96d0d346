#pragma once

#include "meta_packages/template_core/State.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"

#include <memory>

namespace Tarvo::FortuneWheel {
/// The button that opens the wheel, shown in the menu only.
class FortuneWheelMenuButton : public Engine::Behaviour {
public:
	FortuneWheelMenuButton() = default;
	FortuneWheelMenuButton(const FortuneWheelMenuButton& other) : Behaviour(other), m_Button(other.m_Button) {}
	FortuneWheelMenuButton& operator=(const FortuneWheelMenuButton&) = delete;

	/// The button is active exactly in MENU.
	void ShowButton(Templates::Core::State state);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::SceneObject> m_Button;

protected:
	void Awake() override;

private:
	Engine::Subscription m_StateSubscription;
};
} // namespace Tarvo::FortuneWheel
