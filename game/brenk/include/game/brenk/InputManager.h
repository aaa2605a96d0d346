#pragma once

#include "game_template/core/BaseInputManager.h"

#include "engine/json/Json.h"

#include <memory>

namespace Mirrowick::Brenk {
/// A receiver of no input of its own that pumps the control hub once per frame. Beside the game manager's own pump
/// it makes every touch of a frame arrive twice, so the game scene holds none.
class InputManager : public Quennel::GameTemplate::BaseInputManager<InputManager> {
public:
	/// It has no authored field.
	static void FromJson(const Engine::Json& /*json*/, InputManager& /*manager*/) {}

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Mirrowick::Brenk
