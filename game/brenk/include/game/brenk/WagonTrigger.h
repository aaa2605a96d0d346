#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/physics/Collider.h"

#include <cstdint>
#include <memory>

namespace Mirrowick::Brenk {
class WagonModel;

/// A zone of the track that reports the first wagons of the train passing through it (those within the Library's
/// WagonDetectionIndex). Its collider may be a trigger or a solid one; the kind is read each time it is enabled.
class WagonTrigger : public Engine::Behaviour {
public:
	enum class TriggerType : std::int32_t { Trigger = 0, Collision = 1 };

	static void FromJson(const Engine::Json& json, WagonTrigger& component);

	/// Raised once per accepted wagon, at most once in all when m_TriggerOnce is set.
	Engine::Event<WagonTrigger, WagonModel&> OnWagonTriggerEnter;

	void OnTriggerEnter(Engine::Collider& other) override;
	void OnCollisionEnter(const Engine::Collision& collision) override;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	bool m_TriggerOnce = true;
	bool m_DetectBonusTrigger = true;
	/// The zone's collider; the first collider on the object when none is set.
	Engine::Handle<Engine::Collider> m_Collider;
	bool m_CanBeTriggered = true;
	TriggerType m_TriggerType = TriggerType::Trigger;

protected:
	void OnEnable() override;

private:
	void CheckWagon(Engine::Collider& other);
};
} // namespace Mirrowick::Brenk
