#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class Collider;
class Rigidbody;

/// One point of a contact, seen from the object receiving the callback.
struct ContactPoint {
	Vector3 point;
	/// Points away from the other collider, towards this one.
	Vector3 normal;
	/// Negative while the colliders overlap.
	float separation = 0.0f;
	Handle<Collider> thisCollider;
	Handle<Collider> otherCollider;
};

/// A collision as one side sees it: the other collider, its body and object, and the contact points.
class Collision {
public:
	Collision(Collider& other, std::vector<ContactPoint> contacts, const Vector3& relativeVelocity);

	/// The other collider; valid for the length of the callback.
	[[nodiscard]] Collider& collider() const { return *m_Collider; }
	/// The other collider's rigid body, or nullptr for a static collider.
	[[nodiscard]] Rigidbody* rigidbody() const;
	[[nodiscard]] SceneObject& sceneObject() const;
	[[nodiscard]] Transform& transform() const;
	/// Velocity of the other body relative to this one at the start of the step.
	[[nodiscard]] const Vector3& relativeVelocity() const { return m_RelativeVelocity; }
	[[nodiscard]] const std::vector<ContactPoint>& contacts() const { return m_Contacts; }
	[[nodiscard]] int contactCount() const { return static_cast<int>(m_Contacts.size()); }
	/// The contact at index; index must be in [0, contactCount).
	[[nodiscard]] const ContactPoint& GetContact(const int index) const { return m_Contacts.at(index); }

private:
	Collider* m_Collider;
	std::vector<ContactPoint> m_Contacts;
	Vector3 m_RelativeVelocity;
};
} // namespace Engine
