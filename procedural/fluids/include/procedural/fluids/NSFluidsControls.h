#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "procedural/fluids/NSFluids.h"

#include <memory>

namespace Tarvo::NavierStokesFluids {
/// Once per frame: while the primary pointer is held, injects into the fluid where the camera's ray through it hits
/// a collider of the hit layers (at the hit's place within the collider's bounds, on x and z); then steps the fluid,
/// held or not.
class NSFluidsControls : public Engine::Behaviour {
public:
	void SetFluids(NSFluids* fluids) { m_NsFluids = fluids; }
	/// Physics layers the touch ray may hit.
	void SetHitMask(const int mask) { m_HitMask = mask; }
	void SetCamera(Engine::Camera* camera) { m_Camera = camera; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Update() override;

private:
	Engine::Handle<NSFluids> m_NsFluids;
	int m_HitMask = Engine::Physics::DefaultRaycastLayers;
	Engine::Handle<Engine::Camera> m_Camera;
};
} // namespace Tarvo::NavierStokesFluids
