/*
 * Holds the component side of 2D physics: setters that only record what was asked for, and the
 * static calls that pass on to the one Physics2DWorld. Components enter the world in Awake and
 * leave it in OnDestroy or their destructor. Between those points the world reads their fields at
 * the start of each step, so a new size, mass or force does nothing until then. Raycast is the
 * exception: it queries the Box2D world at once, as the last step left it.
 */
#include "Physics2DWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float MINIMUM_MASS = 1e-4f;
constexpr float LONGEST_RAY = 100000.0f;

/// Keeps the nearest fixture of the masked layers; Box2D reports hits in no particular order.
class NearestHit final : public b2RayCastCallback {
public:
	explicit NearestHit(const int layerMask) : m_LayerMask(layerMask) {}

	float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, const float fraction) override {
		auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
		const int layer = collider->sceneObject().layer();
		// The range check comes first because shifting a 32-bit value by 32 or more, or by a
		// negative count, is undefined.
		if (layer < 0 || layer >= 32 || ((static_cast<unsigned>(m_LayerMask) >> layer) & 1u) == 0) {
			// -1 tells Box2D to act as if this fixture were not there and to go on with the ray at
			// its present length.
			return -1.0f;
		}
		Collider = collider;
		Point = point;
		Normal = normal;
		Fraction = fraction;
		// Returning the fraction cuts the ray off at this hit, so a later report can only be
		// nearer and may overwrite the fields without a comparison.
		return fraction;
	}

	Collider2D* Collider = nullptr;
	b2Vec2 Point;
	b2Vec2 Normal;
	float Fraction = 0.0f;

private:
	int m_LayerMask;
};
} // namespace

Rigidbody2D::Rigidbody2D() = default;
// Velocity, pending forces and world state are not copied: a clone starts at rest and gets its own
// state when its Awake adds it to the world.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other), m_BodyType(other.m_BodyType), m_Mass(other.m_Mass), m_GravityScale(other.m_GravityScale) {}

Rigidbody2D::~Rigidbody2D() {
	// At program exit the world may be gone before the last component, and Get must not be called
	// then. After OnDestroy the body is no longer listed, and this second Remove returns early.
	if (Detail::Physics2DWorld::IsAlive()) {
		Detail::Physics2DWorld::Get().Remove(*this);
	}
}

void Rigidbody2D::Awake() {
	Detail::Physics2DWorld::Get().Add(*this);
}

void Rigidbody2D::OnDestroy() {
	Detail::Physics2DWorld::Get().Remove(*this);
}

void Rigidbody2D::SetMass(const float mass) {
	m_Mass = std::max(mass, MINIMUM_MASS);
}

void Rigidbody2D::AddForce(const Vector2& force, const ForceMode2D mode) {
	if (mode == ForceMode2D::Impulse) {
		// Calls add up until the next step takes them: two impulses of 3 arrive as one of 6.
		m_PendingImpulse += force;
	} else {
		m_PendingForce += force;
	}
}

Collider2D::Collider2D() = default;
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), m_IsTrigger(other.m_IsTrigger), m_Offset(other.m_Offset) {}

Collider2D::~Collider2D() {
	if (Detail::Physics2DWorld::IsAlive()) {
		Detail::Physics2DWorld::Get().Remove(*this);
	}
}

void Collider2D::Awake() {
	Detail::Physics2DWorld::Get().Add(*this);
}

void Collider2D::OnDestroy() {
	Detail::Physics2DWorld::Get().Remove(*this);
}

void Collider2D::SetIsTrigger(const bool isTrigger) {
	// No shape change is marked here, because RefreshCollider compares the trigger flag with the
	// built one itself.
	m_IsTrigger = isTrigger;
}

void Collider2D::SetOffset(const Vector2& offset) {
	m_Offset = offset;
	// The raised version is what makes the next step rebuild the fixture; a setter that skips it
	// leaves the old shape in the world.
	MarkShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
	return GetComponentInParent<Rigidbody2D>();
}

void BoxCollider2D::SetSize(const Vector2& size) {
	m_Size = Vector2(std::fabs(size.x), std::fabs(size.y));
	MarkShapeChanged();
}

void CircleCollider2D::SetRadius(const float radius) {
	m_Radius = std::fabs(radius);
	MarkShapeChanged();
}

EdgeCollider2D::EdgeCollider2D() : m_Points{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
	m_Points = std::move(points);
	MarkShapeChanged();
}

Vector2 Physics2D::gravity() {
	return Detail::Physics2DWorld::Get().Gravity();
}

void Physics2D::SetGravity(const Vector2& gravity) {
	Detail::Physics2DWorld::Get().SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(const int layer1, const int layer2, const bool ignore) {
	if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
		Log::Write(LogType::Error, "[Physics2D] IgnoreLayerCollision: layers run from 0 to 31");
		return;
	}
	Detail::Physics2DWorld::Get().SetIgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(const int layer1, const int layer2) {
	return Detail::Physics2DWorld::Get().IgnoresLayerCollision(layer1, layer2);
}

Collision2D::Collision2D(Collider2D& other, Collider2D& self, std::vector<ContactPoint2D> contacts,
                         const Vector2& relativeVelocity)
    : m_Collider(&other), m_OtherCollider(&self), m_Contacts(std::move(contacts)),
      m_RelativeVelocity(relativeVelocity) {}

Rigidbody2D* Collision2D::rigidbody() const {
	return m_Collider->attachedRigidbody();
}

SceneObject& Collision2D::sceneObject() const {
	return m_Collider->sceneObject();
}

Transform& Collision2D::transform() const {
	return m_Collider->transform();
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, const float distance,
                                const int layerMask) {
	// The default distance is infinity, which would give the ray an end point that is not finite.
	const float length = std::min(distance, LONGEST_RAY);
	// Written as a negation so that a NaN distance is turned away along with zero and negative
	// ones.
	if (!(length > 0.0f) || (direction.x == 0.0f && direction.y == 0.0f)) {
		return {};
	}
	const Vector2 unit = direction.normalized();
	const b2Vec2 from(origin.x, origin.y);
	const b2Vec2 to(origin.x + unit.x * length, origin.y + unit.y * length);
	NearestHit nearest(layerMask);
	Detail::Physics2DWorld::Get().World().RayCast(&nearest, from, to);
	if (nearest.Collider == nullptr) {
		return {};
	}
	// Box2D gives the hit as a fraction of the ray, and the unit direction makes the ray exactly
	// length long. Direction (3, 4) with distance 10 ends 6 right and 8 up; a fraction of 0.25 is
	// then 2.5 units.
	return {Vector2(nearest.Point.x, nearest.Point.y), Vector2(nearest.Normal.x, nearest.Normal.y),
	        nearest.Fraction * length, nearest.Collider};
}
} // namespace Engine
