#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>

namespace Mirrowick::Brenk {
class WagonModel;
class WagonTrigger;

/// The key pickup of a key brick: the first wagon to touch it picks it up. The key counts only once its sprite has
/// reached the key counter.
class Key : public Engine::Behaviour {
public:
	static constexpr std::string_view ANALYTICS_KEY_RECOVERED_NAME = "key_recovered";

	/// A key was picked up, with its world position.
	static inline Engine::Event<Key, Engine::Vector3> OnRecoverKey;

	Engine::Handle<WagonTrigger> m_WagonTrigger;
	/// The registered template of the pick-up effect; none: no effect.
	std::string m_CollectEffect;
	/// Where the effect is shown; the key itself when none.
	Engine::Handle<Engine::Transform> m_FXSpawnRoot;

	static void FromJson(const Engine::Json& json, Key& key);
	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	/// Subscribes to the trigger.
	void Awake() override;

private:
	/// The effect under the level's root, a medium haptic, the "key_recovered" progression with the saved level
	/// index, OnRecoverKey with the key's position; then the key is destroyed.
	void PickUp();

	Engine::ComponentSubscription m_TriggerEnter;
};
} // namespace Mirrowick::Brenk
