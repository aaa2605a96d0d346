#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace Tarvo::JellyPhysics::Demo {
/// Sample turntable: turns its object about the world up axis at 50 degrees per second.
class Rotator : public Engine::Behaviour {
public:
	static constexpr float DEGREES_PER_SECOND = 50.0f;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Update() override;
};
} // namespace Tarvo::JellyPhysics::Demo
