#pragma once

#include "game_template/core/State.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Event.h"
#include "engine/json/Json.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace Mirrowick::Brenk {
/// Relays the finger of the one-finger controls to the train while a level is played (INGAME until WIN or LOSE).
class CharacterController : public Engine::Behaviour {
public:
	/// The finger's movement since the last frame, in pixels.
	Engine::Event<CharacterController, Engine::Vector2> OnMove;
	/// The screen position where the finger was lifted, in pixels.
	Engine::Event<CharacterController, Engine::Vector2> OnRelease;

	/// The controller has no authored field.
	static void FromJson(const Engine::Json& /*json*/, CharacterController& /*controller*/) {}

	void StateManager_OnStateChange(Quennel::GameTemplate::State state);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	void SimpleGameControls_OnMove(Engine::Vector2 position, Engine::Vector2 delta);
	void SimpleGameControls_OnRelease(Engine::Vector2 position);

	Engine::ComponentSubscription m_StateSubscription;
	Engine::ComponentSubscription m_MoveSubscription;
	Engine::ComponentSubscription m_ReleaseSubscription;
};
} // namespace Mirrowick::Brenk
