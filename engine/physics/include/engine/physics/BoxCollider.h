#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace Engine {
/// A box of size (local units, scaled by the object's scale) around center.
class BoxCollider final : public Collider {
public:
	BoxCollider() = default;

	[[nodiscard]] const Vector3& center() const { return m_Center; }
	void SetCenter(const Vector3& center);
	[[nodiscard]] const Vector3& size() const { return m_Size; }
	/// Negative sides are taken as their absolute value.
	void SetSize(const Vector3& size);

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	Vector3 m_Center;
	Vector3 m_Size = Vector3::one;
};
} // namespace Engine
