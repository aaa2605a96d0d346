#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Rigidbody;
namespace Detail {
struct ColliderState;
class PhysicsWorld;
} // namespace Detail

/// Base of the 3D colliders. A collider takes part while it is enabled and its object is active in the hierarchy;
/// it moves with the nearest Rigidbody on its object or its parents, or stays where its transform puts it.
/// A collider disabled, deactivated or destroyed while touching another produces no Exit callback.
class Collider : public Behaviour {
public:
	~Collider() override;

	[[nodiscard]] bool isTrigger() const { return m_IsTrigger; }
	/// Takes effect at the next physics step or query.
	void SetIsTrigger(bool isTrigger);
	/// The world-space box around the collider; a zero-size box at the object's position while it takes no part.
	[[nodiscard]] Bounds bounds() const;
	/// The rigid body this collider moves with, or nullptr.
	[[nodiscard]] Rigidbody* attachedRigidbody() const;

protected:
	Collider();
	Collider(const Collider& other);
	/// Subclasses call this whenever a shape setting changes; the shape is rebuilt before the next step or query.
	void MarkShapeChanged() { ++m_ShapeVersion; }

	void Awake() override;
	void OnDestroy() override;

private:
	friend class Detail::PhysicsWorld;

	bool m_IsTrigger = false;
	std::uint32_t m_ShapeVersion = 0;
	std::unique_ptr<Detail::ColliderState> m_State;
};
} // namespace Engine
