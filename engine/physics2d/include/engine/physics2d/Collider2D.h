#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Rigidbody2D;
namespace Detail {
class Physics2DWorld;
struct Collider2DState;
} // namespace Detail

/// Base of the 2D colliders. A collider takes part while enabled on an object active in the hierarchy; it moves
/// with the nearest Rigidbody2D on its object or its parents, or stays where its transform puts it. Disabling or
/// destroying a collider inside a trigger produces no exit callback.
class Collider2D : public Behaviour {
public:
	~Collider2D() override;

	[[nodiscard]] bool isTrigger() const { return m_IsTrigger; }
	void SetIsTrigger(bool isTrigger);
	/// Local offset of the shape from the object's position.
	[[nodiscard]] const Vector2& offset() const { return m_Offset; }
	void SetOffset(const Vector2& offset);
	[[nodiscard]] Rigidbody2D* attachedRigidbody() const;

protected:
	Collider2D();
	Collider2D(const Collider2D& other);
	void MarkShapeChanged() { ++m_ShapeVersion; }

	void Awake() override;
	void OnDestroy() override;

private:
	friend class Detail::Physics2DWorld;

	bool m_IsTrigger = false;
	Vector2 m_Offset;
	std::uint32_t m_ShapeVersion = 0;
	std::unique_ptr<Detail::Collider2DState> m_State;
};

/// A box of size (scaled by the object's X and Y scale) around offset.
class BoxCollider2D final : public Collider2D {
public:
	[[nodiscard]] const Vector2& size() const { return m_Size; }
	void SetSize(const Vector2& size);
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	Vector2 m_Size{1.0f, 1.0f};
};

/// A circle around offset; the radius is scaled by the larger of the object's X and Y scale.
class CircleCollider2D final : public Collider2D {
public:
	[[nodiscard]] float radius() const { return m_Radius; }
	void SetRadius(float radius);
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	float m_Radius = 0.5f;
};

/// A chain of segments through points (local, offset applied); fewer than two points collide with nothing.
class EdgeCollider2D final : public Collider2D {
public:
	EdgeCollider2D();
	[[nodiscard]] const std::vector<Vector2>& points() const { return m_Points; }
	void SetPoints(std::vector<Vector2> points);
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	std::vector<Vector2> m_Points;
};
} // namespace Engine
