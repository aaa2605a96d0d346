/*
 * Mirrors the 2D components into a Box2D world and writes the results back to their transforms.
 * Each step first brings bodies and then colliders up to date, sets masses and gravity, runs
 * Box2D, copies the poses out and finally collects contacts for the later callback phase.
 * Per-component state records what was last built or written, so a step can tell an outside change
 * from its own. The component lists hold plain pointers, so a component must be removed before it
 * dies.
 */
#include "Physics2DWorld.h"

#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {
// A plain bool stays readable after the static world has been destroyed, which is when late
// component destructors ask for it.
bool s_Alive = false;
const Vector2 DEFAULT_GRAVITY{0.0f, -9.81f};
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

float AngleOf(const Transform& transform) {
	return transform.eulerAngles().z * Scalar::Deg2Rad;
}

b2Vec2 PositionOf(const Transform& transform) {
	const Vector3 position = transform.position();
	return {position.x, position.y};
}

/// A point of the collider's local space in the frame of the body it hangs on.
b2Vec2 InBodyFrame(const Collider2D& collider, const b2Body& body, const Vector2& point) {
	// Going through world space bakes the collider's own position, rotation and scale into the
	// shape. With an unturned body at (2, 0) and an unturned, unscaled child at (3, 0), the point
	// (0.5, 0) is (3.5, 0) in the world and (1.5, 0) on the body. The body must therefore already
	// be at its current pose.
	const Vector3 world = collider.transform().TransformPoint(Vector3(point.x, point.y, 0.0f));
	return body.GetLocalPoint(b2Vec2(world.x, world.y));
}

} // namespace

Physics2DWorld& Physics2DWorld::Get() {
	// Built on first use, and the constructor adds the phase hooks, so no 2D stepping happens
	// until something asks for the world.
	static Physics2DWorld world;
	return world;
}

bool Physics2DWorld::IsAlive() {
	return s_Alive;
}

Physics2DWorld::Physics2DWorld() : m_World(b2Vec2(0.0f, 0.0f)), m_Gravity(DEFAULT_GRAVITY) {
	m_StepHook = FrameLoop::AddPhaseHook(FramePhase::PhysicsStep, [this] { Step(); });
	m_CallbackHook = FrameLoop::AddPhaseHook(FramePhase::PhysicsCallbacks, [this] { DeliverContacts(); });
	m_ResetHook = EngineState::AddResetHook([this] { Reset(); });
	m_World.SetContactFilter(&m_Filter);
	s_Alive = true;
}

Physics2DWorld::~Physics2DWorld() {
	s_Alive = false;
}

void Physics2DWorld::Reset() {
	// Components stay registered through a reset. With the touching pairs forgotten, two colliders
	// that still overlap at the next step count as entering again.
	m_Touching.clear();
	m_Events.clear();
	m_Gravity = DEFAULT_GRAVITY;
	m_IgnoredLayers.Clear();
	RefilterAll();
}

void Physics2DWorld::Add(Collider2D& collider) {
	if (std::find(m_Colliders.begin(), m_Colliders.end(), &collider) == m_Colliders.end()) {
		// Only the empty state is made here; the fixture follows in the next step, when transform
		// and body are known.
		collider.m_State = std::make_unique<Collider2DState>();
		m_Colliders.push_back(&collider);
	}
}

void Physics2DWorld::Remove(Collider2D& collider) {
	const auto found = std::find(m_Colliders.begin(), m_Colliders.end(), &collider);
	// Both OnDestroy and the destructor call this, so finding nothing is a normal case.
	if (found == m_Colliders.end()) {
		return;
	}
	m_Colliders.erase(found);
	DropFixture(collider);
	const int id = collider.GetInstanceID();
	// Forgetting the pairs here keeps a removed collider from being compared in the next step.
	std::erase_if(m_Touching, [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
}

void Physics2DWorld::Add(Rigidbody2D& body) {
	if (std::find(m_Bodies.begin(), m_Bodies.end(), &body) == m_Bodies.end()) {
		body.m_State = std::make_unique<Body2DState>();
		m_Bodies.push_back(&body);
	}
}

void Physics2DWorld::Remove(Rigidbody2D& body) {
	const auto found = std::find(m_Bodies.begin(), m_Bodies.end(), &body);
	if (found == m_Bodies.end()) {
		return;
	}
	m_Bodies.erase(found);
	// Destroying a Box2D body frees its fixtures as well, so the colliders must let go of theirs
	// first or they would keep dangling pointers. Those still enabled are rebuilt in the next
	// step, on another parent body or on one of their own.
	for (Collider2D* collider : m_Colliders) {
		if (collider->m_State->body == &body) {
			DropFixture(*collider);
		}
	}
	if (body.m_State->body != nullptr) {
		m_World.DestroyBody(body.m_State->body);
		body.m_State->body = nullptr;
	}
}

void Physics2DWorld::DropFixture(Collider2D& collider) {
	Collider2DState& state = *collider.m_State;
	if (state.ownBody != nullptr) {
		// The collider's own body carries nothing else, so destroying it takes all of its fixtures
		// along.
		m_World.DestroyBody(state.ownBody);
		state.ownBody = nullptr;
	} else if (state.fixture != nullptr) {
		b2Body& body = *state.fixture->GetBody();
		for (b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr;) {
			// Read before the fixture may be destroyed, since its link goes with it. The whole
			// list is walked because state.fixture names only the last fixture built, while an
			// edge collider can have many, and other colliders may share the body.
			b2Fixture* next = fixture->GetNext();
			if (ColliderOf(*fixture) == &collider) {
				body.DestroyFixture(fixture);
			}
			fixture = next;
		}
	}
	state.fixture = nullptr;
	state.body = nullptr;
	state.live = false;
}

void Physics2DWorld::Step() {
	// Bodies come before colliders because fixtures are built in the frame of a body that must
	// exist and be in place.
	for (Rigidbody2D* body : m_Bodies) {
		RefreshBody(*body);
	}
	for (Collider2D* collider : m_Colliders) {
		RefreshCollider(*collider);
	}
	for (Rigidbody2D* body : m_Bodies) {
		if (body->m_State->live) {
			// Recomputes mass from the fixtures, undoing the scaled values of the last step, which
			// would otherwise be scaled again. At density 1 a 2 by 1 box weighs 2; for an authored
			// mass of 5 the factor is 2.5, and the inertia grows by as much.
			body->m_State->body->ResetMassData();
			b2MassData mass;
			body->m_State->body->GetMassData(&mass);
			// The body's mass is authored; the fixtures' areas only place its centre and spread its inertia.
			const float factor = mass.mass > 0.0f ? body->mass() / mass.mass : 0.0f;
			// Without any fixture area there is no inertia to scale, so a tenth of the mass stands
			// in for it.
			mass.I = factor > 0.0f ? mass.I * factor : body->mass() * 0.1f;
			mass.mass = body->mass();
			body->m_State->body->SetMassData(&mass);
			const b2Vec2 velocity = body->m_State->body->GetLinearVelocity();
			// Taken after set velocities are applied and before the solver runs, because solving a
			// contact changes the very speed at which the two met.
			body->m_State->stepStartVelocity = Vector2(velocity.x, velocity.y);
		}
	}
	m_World.SetGravity(b2Vec2(m_Gravity.x, m_Gravity.y));
	m_World.Step(Time::FixedDeltaTime(), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
	WriteBack();
	CollectContacts();
}

void Physics2DWorld::RefreshBody(Rigidbody2D& body) {
	Body2DState& state = *body.m_State;
	state.live = body.sceneObject().activeInHierarchy();
	if (state.body == nullptr) {
		b2BodyDef definition;
		definition.position = PositionOf(body.transform());
		definition.angle = AngleOf(body.transform());
		definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
		state.body = m_World.CreateBody(&definition);
		// Recording the starting pose as written keeps the comparison below from seeing a move on
		// the first step.
		state.writtenPosition = definition.position;
		state.writtenAngle = definition.angle;
	}
	b2Body& backend = *state.body;
	backend.SetEnabled(state.live);
	// Indexed by the value of RigidbodyType2D, so the order must match that enum.
	constexpr b2BodyType TYPES[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
	backend.SetType(TYPES[static_cast<int>(body.bodyType())]);
	backend.SetGravityScale(body.gravityScale());
	const b2Vec2 position = PositionOf(body.transform());
	const float angle = AngleOf(body.transform());
	// The exact comparison works because WriteBack stores the pose as read back from the
	// transform. Any difference means that something else wrote to the transform, and the body is
	// moved there.
	if (position != state.writtenPosition || angle != state.writtenAngle) {
		backend.SetTransform(position, angle);
	}
	// Set before the impulses, so that they add to the new velocity instead of being overwritten
	// by it.
	if (body.m_VelocitySet) {
		backend.SetLinearVelocity(b2Vec2(body.m_VelocitySet->x, body.m_VelocitySet->y));
	}
	if (body.bodyType() == RigidbodyType2D::Dynamic) {
		backend.ApplyForceToCenter(b2Vec2(body.m_PendingForce.x, body.m_PendingForce.y), true);
		backend.ApplyLinearImpulseToCenter(b2Vec2(body.m_PendingImpulse.x, body.m_PendingImpulse.y), true);
	}
	body.m_VelocitySet.reset();
	// Cleared for every body type, so forces given to a kinematic body do not pile up and burst
	// out when it turns dynamic.
	body.m_PendingForce = body.m_PendingImpulse = Vector2();
}

void Physics2DWorld::RefreshCollider(Collider2D& collider) {
	Collider2DState& state = *collider.m_State;
	const bool live = collider.isActiveAndEnabled();
	Rigidbody2D* body = live ? collider.GetComponentInParent<Rigidbody2D>() : nullptr;
	// A body component the world has not set up yet counts as none. The collider stands on a body
	// of its own until then, and the change of body later makes it stale.
	if (body != nullptr && (body->m_State == nullptr || body->m_State->body == nullptr)) {
		body = nullptr;
	}
	const Vector3 lossy = collider.transform().lossyScale();
	const Vector2 scale{lossy.x, lossy.y};
	const bool stale = !state.live || state.body != body || state.builtVersion != collider.m_ShapeVersion ||
	                   !(state.builtScale == scale) || state.builtTrigger != collider.isTrigger();
	if (!live || stale) {
		const int id = collider.GetInstanceID();
		// Only a disabled collider forgets its pairs. One that is merely rebuilt, say after a
		// resize, keeps them and goes on with stay callbacks if it still touches.
		if (!live) {
			std::erase_if(m_Touching,
			              [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
		}
		DropFixture(collider);
	}
	if (!live) {
		return;
	}
	if (body == nullptr) {
		if (state.ownBody == nullptr) {
			b2BodyDef definition;
			// A default Box2D body is static, which suits a collider that no Rigidbody2D moves.
			state.ownBody = m_World.CreateBody(&definition);
		}
		// Done in each step so the collider follows its transform, and before BuildFixture, which
		// measures the shape against this pose.
		state.ownBody->SetTransform(PositionOf(collider.transform()), AngleOf(collider.transform()));
	}
	// A new layer needs no new shape, only another pass through the filter. Freshly built fixtures
	// are filtered anyway.
	if (!stale && state.fixture != nullptr && state.builtLayer != collider.sceneObject().layer()) {
		for (b2Fixture* fixture = state.fixture->GetBody()->GetFixtureList(); fixture != nullptr;
		     fixture = fixture->GetNext()) {
			fixture->Refilter();
		}
	}
	state.builtLayer = collider.sceneObject().layer();
	if (stale) {
		BuildFixture(collider, body != nullptr ? *body->m_State->body : *state.ownBody, scale);
		state.body = body;
		state.builtVersion = collider.m_ShapeVersion;
		state.builtScale = scale;
		state.builtTrigger = collider.isTrigger();
		// Set even if the shape yielded no fixture, as with an edge of one point, so it is not
		// rebuilt in every step.
		state.live = true;
	}
}

void Physics2DWorld::BuildFixture(Collider2D& collider, b2Body& body, const Vector2& scale) {
	Collider2DState& state = *collider.m_State;
	b2FixtureDef definition;
	definition.isSensor = collider.isTrigger();
	definition.density = 1.0f;
	definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
	const Vector2 offset = collider.offset();
	const auto add = [&](const b2Shape& shape) {
		definition.shape = &shape;
		// CreateFixture copies the shape, so the callers' local shapes may go out of scope.
		state.fixture = body.CreateFixture(&definition);
	};
	if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
		const Vector2 half{box->size().x * 0.5f, box->size().y * 0.5f};
		const b2Vec2 corners[] = {InBodyFrame(collider, body, {offset.x - half.x, offset.y - half.y}),
		                          InBodyFrame(collider, body, {offset.x + half.x, offset.y - half.y}),
		                          InBodyFrame(collider, body, {offset.x + half.x, offset.y + half.y}),
		                          InBodyFrame(collider, body, {offset.x - half.x, offset.y + half.y})};
		b2PolygonShape polygon;
		if (b2DistanceSquared(corners[0], corners[2]) > b2_linearSlop * b2_linearSlop) {
			// Set builds the convex hull of the corners, so a mirrored scale that reverses their
			// order does no harm.
			polygon.Set(corners, 4);
			add(polygon);
		}
	} else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
		b2CircleShape shape;
		shape.m_p = InBodyFrame(collider, body, offset);
		// A circle cannot become an ellipse: radius 0.5 under scale (2, -3) gives 1.5.
		shape.m_radius = circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
		add(shape);
	} else if (const auto* edge = dynamic_cast<const EdgeCollider2D*>(&collider)) {
		const std::vector<Vector2>& points = edge->points();
		// Starting at 1 joins each point to the one before it, so four points make three segments
		// and a single point makes none.
		for (std::size_t i = 1; i < points.size(); ++i) {
			const b2Vec2 from = InBodyFrame(collider, body, points[i - 1] + offset);
			const b2Vec2 to = InBodyFrame(collider, body, points[i] + offset);
			// Points that nearly coincide would give an edge without a usable direction, so that
			// segment is left out.
			if (b2DistanceSquared(from, to) > b2_linearSlop * b2_linearSlop) {
				b2EdgeShape shape;
				shape.SetTwoSided(from, to);
				add(shape);
			}
		}
	}
}

void Physics2DWorld::WriteBack() {
	for (Rigidbody2D* body : m_Bodies) {
		Body2DState& state = *body->m_State;
		if (!state.live) {
			continue;
		}
		const b2Body& backend = *state.body;
		body->m_Velocity = Vector2(backend.GetLinearVelocity().x, backend.GetLinearVelocity().y);
		Transform& transform = body->transform();
		const Vector3 position = transform.position();
		const Vector3 angles = transform.eulerAngles();
		// The simulation knows only X, Y and the turn about Z; depth and the other two angles are
		// carried over from the transform.
		transform.SetPositionAndRotation(Vector3(backend.GetPosition().x, backend.GetPosition().y, position.z),
		                                 Quaternion::Euler(angles.x, angles.y, backend.GetAngle() * Scalar::Rad2Deg));
		// Read back instead of copied from Box2D, because the trip through degrees and a
		// quaternion can round the angle, and the next RefreshBody would take that for an outside
		// move.
		state.writtenPosition = PositionOf(transform);
		state.writtenAngle = AngleOf(transform);
	}
}
} // namespace Engine::Detail
