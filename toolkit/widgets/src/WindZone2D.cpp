/*
 * Pushes colliders staying in the trigger along m_Angle with force m_Strength, provided a
 * Rigidbody2D sits on the collider's own object.
 */
#include "toolkit/widgets/WindZone2D.h"

#include "foundations/engine_extensions/ValueExtensions.h"

#include "engine/physics2d/Rigidbody2D.h"

namespace Tarvo::Widgets {
void WindZone2D::OnTriggerStay2D(Engine::Collider2D& other) {
	if (Engine::Rigidbody2D* body = other.GetComponent<Engine::Rigidbody2D>()) {
		body->AddForce(EngineExtensions::VectorExtensions::Rotate(Engine::Vector2(1.0f, 0.0f), m_Angle) * m_Strength);
	}
}
} // namespace Tarvo::Widgets
