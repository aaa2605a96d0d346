#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics2d/Collider2D.h"

namespace Tarvo::Widgets {
/// Pushes, every physics step, the 2D bodies whose colliders stay inside its trigger. Needs a 2D trigger collider on
/// its object; a collider without a 2D rigid body on its own object is left alone.
class WindZone2D : public Engine::Behaviour {
public:
	/// Degrees counter-clockwise from +x.
	float m_Angle = 0.0f;
	float m_Strength = 0.0f;

protected:
	void OnTriggerStay2D(Engine::Collider2D& other) override;
};
} // namespace Tarvo::Widgets
