#pragma once

#include "engine/core/Behaviour.h"
#include "engine/json/Json.h"

#include <memory>

namespace Mirrowick::Brenk {
/// Marks a wagon's collider as its bonus collider or not, for the track triggers that pick one kind.
class WagonPhysicsTrigger : public Engine::Behaviour {
public:
	static void FromJson(const Engine::Json& json, WagonPhysicsTrigger& component);

	[[nodiscard]] bool IsBonusTrigger() const { return m_IsBonusTrigger; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	bool m_IsBonusTrigger = true;
};
} // namespace Mirrowick::Brenk
