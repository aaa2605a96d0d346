#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

/// One point of a 2D contact, seen from the object receiving the callback.
struct ContactPoint2D {
	Vector2 point;
	/// Points away from the other collider, towards this one.
	Vector2 normal;
	/// Negative while the colliders overlap.
	float separation = 0.0f;
	Handle<Collider2D> collider;
	Handle<Collider2D> otherCollider;
};

/// A 2D collision as one side sees it: the other collider, its body and object, and the contact points (none on
/// exit).
class Collision2D {
public:
	Collision2D(Collider2D& other, Collider2D& self, std::vector<ContactPoint2D> contacts,
	            const Vector2& relativeVelocity);

	/// The other collider; valid for the length of the callback.
	[[nodiscard]] Collider2D& collider() const { return *m_Collider; }
	/// The receiving side's own collider.
	[[nodiscard]] Collider2D& otherCollider() const { return *m_OtherCollider; }
	/// The other collider's body, or nullptr for a collider without one.
	[[nodiscard]] Rigidbody2D* rigidbody() const;
	[[nodiscard]] SceneObject& sceneObject() const;
	[[nodiscard]] Transform& transform() const;
	/// Velocity of the other body relative to this one at the start of the step.
	[[nodiscard]] const Vector2& relativeVelocity() const { return m_RelativeVelocity; }
	[[nodiscard]] const std::vector<ContactPoint2D>& contacts() const { return m_Contacts; }
	[[nodiscard]] int contactCount() const { return static_cast<int>(m_Contacts.size()); }
	/// The contact at index; index must be in [0, contactCount).
	[[nodiscard]] const ContactPoint2D& GetContact(const int index) const { return m_Contacts.at(index); }

private:
	Collider2D* m_Collider;
	Collider2D* m_OtherCollider;
	std::vector<ContactPoint2D> m_Contacts;
	Vector2 m_RelativeVelocity;
};
} // namespace Engine
