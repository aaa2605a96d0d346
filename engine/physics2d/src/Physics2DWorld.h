#pragma once

#include "engine/core/Handle.h"
#include "engine/core/LayerPairMatrix.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collision2D.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Collider2D;
class Rigidbody2D;
} // namespace Engine

namespace Engine::Detail {
/// Box2D bodies and fixtures belong to their world; these name them for the components that own them.
struct Collider2DState {
	/// The static body of a collider without a Rigidbody2D.
	b2Body* ownBody = nullptr;
	b2Fixture* fixture = nullptr;
	Rigidbody2D* body = nullptr;
	std::uint32_t builtVersion = 0;
	Vector2 builtScale;
	bool builtTrigger = false;
	int builtLayer = 0;
	bool live = false;
};

struct Body2DState {
	b2Body* body = nullptr;
	bool live = false;
	b2Vec2 writtenPosition;
	float writtenAngle = 0.0f;
	Vector2 stepStartVelocity;
};

/// Two touching colliders, the one with the lower instance id first; contacts as the first sees them.
struct ContactPair2D {
	Handle<Collider2D> first;
	Handle<Collider2D> second;
	bool trigger = false;
	std::vector<ContactPoint2D> contacts;
	Vector2 firstVelocity;
	Vector2 secondVelocity;
};

enum class ContactPhase2D { Enter = 0, Stay = 1, Exit = 2 };

struct ContactEvent2D {
	ContactPhase2D phase = ContactPhase2D::Enter;
	ContactPair2D pair;
};

/// Keeps Box2D from pairing fixtures whose layers the world ignores.
class LayerFilter2D final : public b2ContactFilter {
public:
	bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};

/// The collider a fixture was made for.
[[nodiscard]] inline Collider2D* ColliderOf(b2Fixture& fixture) {
	return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// The Box2D world behind the 2D components: fixtures follow their components and transforms at the start of each
/// step; after it, touching pairs are collected, and delivered as trigger and collision callbacks in the physics
/// callback phase.
class Physics2DWorld {
public:
	[[nodiscard]] static Physics2DWorld& Get();
	[[nodiscard]] static bool IsAlive();
	~Physics2DWorld();

	void Add(Collider2D& collider);
	void Remove(Collider2D& collider);
	void Add(Rigidbody2D& body);
	void Remove(Rigidbody2D& body);

	[[nodiscard]] b2World& World() { return m_World; }
	[[nodiscard]] const Vector2& Gravity() const { return m_Gravity; }
	void SetGravity(const Vector2& gravity) { m_Gravity = gravity; }
	void SetIgnoreLayerCollision(int layer1, int layer2, bool ignore);
	[[nodiscard]] bool IgnoresLayerCollision(int layer1, int layer2) const;
	/// Whether the colliders behind the two fixtures may touch, by their layers as they are now.
	[[nodiscard]] bool ShouldPair(const Collider2D& a, const Collider2D& b) const;

private:
	Physics2DWorld();
	Physics2DWorld(const Physics2DWorld&) = delete;
	Physics2DWorld& operator=(const Physics2DWorld&) = delete;

	void Step();
	void Reset();
	void RefreshBody(Rigidbody2D& body);
	void RefreshCollider(Collider2D& collider);
	void DropFixture(Collider2D& collider);
	void BuildFixture(Collider2D& collider, b2Body& body, const Vector2& scale);
	void WriteBack();
	void RefilterAll();
	void CollectContacts();
	void DeliverContacts();
	void Deliver(const ContactEvent2D& event, bool firstSide);
	[[nodiscard]] static bool IsLive(const Collider2D* collider);
	[[nodiscard]] static Vector2 StepStartVelocity(const Collider2D& collider);

	b2World m_World;
	Vector2 m_Gravity;
	std::vector<Collider2D*> m_Colliders;
	std::vector<Rigidbody2D*> m_Bodies;
	std::map<std::pair<int, int>, ContactPair2D> m_Touching;
	std::vector<ContactEvent2D> m_Events;
	LayerFilter2D m_Filter;
	LayerPairMatrix m_IgnoredLayers;

	Subscription m_StepHook;
	Subscription m_CallbackHook;
	Subscription m_ResetHook;
};
} // namespace Engine::Detail
