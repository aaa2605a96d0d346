#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace Engine {
/// A sphere around center; its radius is scaled by the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
	SphereCollider() = default;

	[[nodiscard]] const Vector3& center() const { return m_Center; }
	void SetCenter(const Vector3& center);
	[[nodiscard]] float radius() const { return m_Radius; }
	/// A negative radius is taken as its absolute value.
	void SetRadius(float radius);

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	Vector3 m_Center;
	float m_Radius = 0.5f;
};
} // namespace Engine
