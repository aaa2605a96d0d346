#pragma once

#include "engine/core/Behaviour.h"
#include "engine/json/Json.h"

#include <memory>

namespace Mirrowick::Brenk {
/// An authored building and the radius of its footprint on the ground.
class Building : public Engine::Behaviour {
public:
	static void FromJson(const Engine::Json& json, Building& building);

	[[nodiscard]] float Radius() const { return m_Radius; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	float m_Radius = 20.0f;
};
} // namespace Mirrowick::Brenk
