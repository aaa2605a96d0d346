#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace Engine {
/// A capsule around center along one local axis: height is end to end, caps included (never less than 2 radius).
class CapsuleCollider final : public Collider {
public:
	/// The local axis the capsule runs along.
	enum class Direction { X = 0, Y = 1, Z = 2 };

	CapsuleCollider() = default;

	[[nodiscard]] const Vector3& center() const { return m_Center; }
	void SetCenter(const Vector3& center);
	[[nodiscard]] float radius() const { return m_Radius; }
	void SetRadius(float radius);
	[[nodiscard]] float height() const { return m_Height; }
	void SetHeight(float height);
	[[nodiscard]] Direction direction() const { return m_Direction; }
	void SetDirection(Direction direction);

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	Vector3 m_Center;
	float m_Radius = 0.5f;
	float m_Height = 2.0f;
	Direction m_Direction = Direction::Y;
};
} // namespace Engine
