#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace Tarvo::JellyPhysics {
/// Sample presser: while the left mouse button is held, presses the jelly under the pointer (seen by the main camera)
/// at the hit point with that jelly's fall force, once per frame.
class JellyToucher : public Engine::Behaviour {
public:
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Update() override;
};
} // namespace Tarvo::JellyPhysics
