#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <optional>

namespace Engine {
namespace Detail {
class Physics2DWorld;
struct Body2DState;
} // namespace Detail

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

/// Puts its object under the 2D simulation (the XY plane, turning about Z): the 2D colliders on the object and its
/// children move with it. Dynamic bodies are moved by the step, which writes their transform; a transform written
/// between steps moves the body there. Settings take effect at the next physics step.
class Rigidbody2D final : public Behaviour {
public:
	Rigidbody2D();
	Rigidbody2D(const Rigidbody2D& other);
	~Rigidbody2D() override;

	[[nodiscard]] RigidbodyType2D bodyType() const { return m_BodyType; }
	void SetBodyType(RigidbodyType2D bodyType) { m_BodyType = bodyType; }
	[[nodiscard]] float mass() const { return m_Mass; }
	/// Kilograms, whatever the colliders' areas; values below 1e-4 are raised to it.
	void SetMass(float mass);
	[[nodiscard]] float gravityScale() const { return m_GravityScale; }
	void SetGravityScale(float scale) { m_GravityScale = scale; }
	/// Units per second as of the last step (or as last set).
	[[nodiscard]] Vector2 velocity() const { return m_VelocitySet.value_or(m_Velocity); }
	void SetVelocity(const Vector2& velocity) { m_VelocitySet = velocity; }
	/// Applies at the next step; a force acts for that step only. Ignored by kinematic and static bodies.
	void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	friend class Detail::Physics2DWorld;

	void Awake() override;
	void OnDestroy() override;

	RigidbodyType2D m_BodyType = RigidbodyType2D::Dynamic;
	float m_Mass = 1.0f;
	float m_GravityScale = 1.0f;
	Vector2 m_Velocity;
	std::optional<Vector2> m_VelocitySet;
	Vector2 m_PendingForce;
	Vector2 m_PendingImpulse;
	std::unique_ptr<Detail::Body2DState> m_State;
};
} // namespace Engine
