#pragma once

#include "toolkit/controls/IControllable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>

namespace Mirrowick::Brenk {
/// A receiver of no input of its own that pumps the control hub once per frame. Beside the game manager's own pump
/// it makes every touch of a frame arrive twice, so the game scene holds none.
class InputManager : public Engine::Behaviour, public Tarvo::Controls::IControllable {
public:
	/// It has no authored field.
	static void FromJson(const Engine::Json& /*json*/, InputManager& /*manager*/) {}

	/// The last input manager created; null once it is destroyed.
	[[nodiscard]] static InputManager* Instance() { return instance.Get(); }

	void ResetInputs() override {}
	void NotifyInputPressed(int, Engine::Vector2, float) override {}
	void NotifyInputMoved(int, Engine::Vector2, Engine::Vector2, float) override {}
	void NotifyInputHeld(int, Engine::Vector2, float) override {}
	void NotifyInputReleased(int, Engine::Vector2, float) override {}
	void NotifyAttitudeChanged(Engine::Quaternion, float) override {}

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void Update() override;
	void OnDestroy() override;

private:
	static inline Engine::Handle<InputManager> instance;
};
} // namespace Mirrowick::Brenk
