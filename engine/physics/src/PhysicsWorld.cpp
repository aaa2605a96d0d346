/*
 * Owns the single Bullet world and the lists of registered colliders, bodies and joints. Add gives
 * a component its backend state, the refresh at the start of a step brings that into the world,
 * and Remove takes it out along with the references others hold to it. Frame hooks drive the step
 * and the delivery of contacts. Both of Bullet's filter stages, broadphase and dispatcher, end in
 * ShouldPair, so one set of rules decides which objects meet.
 */
#include "PhysicsWorld.h"

#include "BulletConvert.h"
#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine::Detail {
namespace {
// False before the first Get() as well as after destruction. A plain bool has no destructor, so it
// can still be read by objects that die after the world.
bool s_Alive = false;
const Vector3 DEFAULT_GRAVITY{0.0f, -9.81f, 0.0f};
constexpr int ALL_FILTER = btBroadphaseProxy::AllFilter;
// The sweep's bounds: boxes beyond them are clamped to the border, which costs speed there but no contact.
constexpr float WORLD_EXTENT = 100000.0f;

} // namespace

// Turns a Bullet object back into its component by the tag set in Add. A body speaks for its
// compound, which holds no triggers. A collider's own object stands for a static collider or a
// trigger, so it does not count as dynamic even when its body is.
PhysicsWorld::PairSide PhysicsWorld::Describe(const btCollisionObject& object) {
	if (object.getUserIndex() == static_cast<int>(OwnerKind::Body)) {
		const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
		return {body->sceneObject().layer(), body, false, !body->isKinematic()};
	}
	const auto* collider = static_cast<const Collider*>(object.getUserPointer());
	return {collider->sceneObject().layer(), collider->m_State ? collider->m_State->filterBody : nullptr,
	        collider->isTrigger(), false};
}

// Bullet's own test goes first and rejects pairs that are both asleep or linked by a joint.
bool FilteringDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
	return btCollisionDispatcher::needsCollision(body0, body1) && PhysicsWorld::Get().ShouldPair(*body0, *body1);
}

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
	return PhysicsWorld::Get().ShouldPair(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
	                                      *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

PhysicsWorld& PhysicsWorld::Get() {
	static PhysicsWorld world;
	return world;
}

bool PhysicsWorld::IsAlive() {
	return s_Alive;
}

// The world gets raw pointers to the parts built before it. Members die in reverse order of
// declaration, so the world goes before the solver, broadphase and dispatcher it uses.
PhysicsWorld::PhysicsWorld()
    : m_Configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      m_Dispatcher(std::make_unique<FilteringDispatcher>(m_Configuration.get())),
      m_Broadphase(std::make_unique<bt32BitAxisSweep3>(btVector3(-WORLD_EXTENT, -WORLD_EXTENT, -WORLD_EXTENT),
                                                       btVector3(WORLD_EXTENT, WORLD_EXTENT, WORLD_EXTENT), MAX_PROXIES,
                                                       nullptr, true)),
      m_Solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_World(std::make_unique<btDiscreteDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(), m_Solver.get(),
                                                        m_Configuration.get())),
      m_Gravity(DEFAULT_GRAVITY) {
	// Each body carries its own gravity (useGravity), so the world's stays zero.
	m_World->setGravity(btVector3(0, 0, 0));
	// Boxes of resting objects stay as they are; standalone colliders wake for the step in which they moved.
	m_World->setForceUpdateAllAabbs(false);
	m_World->getPairCache()->setOverlapFilterCallback(&m_Filter);
	m_StepHook = FrameLoop::AddPhaseHook(FramePhase::PhysicsStep, [this] { Step(); });
	m_CallbackHook = FrameLoop::AddPhaseHook(FramePhase::PhysicsCallbacks, [this] { DeliverContacts(); });
	m_ResetHook = EngineState::AddResetHook([this] { Reset(); });
	// The built-in layer names exist from the first use on, not only after the first engine reset.
	ResetLayerNames();
	s_Alive = true;
}

// The Bullet objects belong to the components' states, so they are taken out, not deleted.
// Constraints go first because they refer to bodies. Counting down keeps the index valid while the
// array shrinks.
PhysicsWorld::~PhysicsWorld() {
	s_Alive = false;
	for (FixedJoint* joint : m_Joints) {
		RemoveJointConstraint(*joint->m_State);
	}
	for (int i = m_World->getNumCollisionObjects() - 1; i >= 0; --i) {
		m_World->removeCollisionObject(m_World->getCollisionObjectArray()[i]);
	}
}

// Registered components and their Bullet objects stay; settings and remembered contacts go back to
// the start. m_WarnedFull is left alone, so the message about a full broadphase is not repeated
// after a reset.
void PhysicsWorld::Reset() {
	m_Touching.clear();
	m_Events.clear();
	m_Gravity = DEFAULT_GRAVITY;
	m_QueriesHitTriggers = true;
	m_IgnoredLayers.Clear();
	ResetLayerNames();
}

// A second Add leaves the existing state alone. The object enters the world at a later refresh;
// pointer and tag must be set by then, as the filter reads them while the object is being added.
void PhysicsWorld::Add(Collider& collider) {
	if (std::find(m_Colliders.begin(), m_Colliders.end(), &collider) != m_Colliders.end()) {
		return;
	}
	collider.m_State = std::make_unique<ColliderState>();
	collider.m_State->object.setUserPointer(&collider);
	collider.m_State->object.setUserIndex(static_cast<int>(OwnerKind::Collider));
	m_Colliders.push_back(&collider);
}

// Compound and world must let go of the shape and object while the state still exists. The state
// is not freed here, just marked not live.
void PhysicsWorld::Remove(Collider& collider) {
	const auto found = std::find(m_Colliders.begin(), m_Colliders.end(), &collider);
	if (found == m_Colliders.end()) {
		return;
	}
	m_Colliders.erase(found);
	ColliderState& state = *collider.m_State;
	DetachFromCompound(collider);
	if (state.inWorld) {
		m_World->removeCollisionObject(&state.object);
		state.inWorld = false;
	}
	ForgetPairs(collider);
	state.live = false;
}

void PhysicsWorld::Add(Rigidbody& body) {
	if (std::find(m_Bodies.begin(), m_Bodies.end(), &body) != m_Bodies.end()) {
		return;
	}
	body.m_State = std::make_unique<BodyState>();
	BodyState& state = *body.m_State;
	state.compound = std::make_unique<btCompoundShape>(true);
	// Zero mass is a placeholder until SetUpBody runs. There is no motion state, since PlaceBody
	// and WriteBack carry the poses by hand.
	const btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, state.compound.get());
	state.body = std::make_unique<btRigidBody>(info);
	state.body->setUserPointer(&body);
	state.body->setUserIndex(static_cast<int>(OwnerKind::Body));
	m_Bodies.push_back(&body);
}

// Constraints go before the body, because they refer to its Bullet object.
void PhysicsWorld::Remove(Rigidbody& body) {
	const auto found = std::find(m_Bodies.begin(), m_Bodies.end(), &body);
	if (found == m_Bodies.end()) {
		return;
	}
	m_Bodies.erase(found);
	for (FixedJoint* joint : m_Joints) {
		if (joint->m_State->bodyA == &body || joint->m_State->bodyB == &body) {
			RemoveJointConstraint(*joint->m_State);
		}
	}
	BodyState& state = *body.m_State;
	if (state.inWorld) {
		m_World->removeRigidBody(state.body.get());
		state.inWorld = false;
	}
	// Colliders must forget the body here, or DetachFromCompound would reach through the old
	// pointer at a later refresh.
	for (Collider* collider : m_Colliders) {
		if (collider->m_State->body == &body) {
			collider->m_State->body = nullptr;
		}
		if (collider->m_State->filterBody == &body) {
			collider->m_State->filterBody = nullptr;
		}
	}
	state.live = false;
}

void PhysicsWorld::Add(FixedJoint& joint) {
	if (std::find(m_Joints.begin(), m_Joints.end(), &joint) == m_Joints.end()) {
		joint.m_State = std::make_unique<JointState>();
		m_Joints.push_back(&joint);
	}
}

void PhysicsWorld::Remove(FixedJoint& joint) {
	const auto found = std::find(m_Joints.begin(), m_Joints.end(), &joint);
	if (found != m_Joints.end()) {
		m_Joints.erase(found);
		RemoveJointConstraint(*joint.m_State);
	}
}

// Can be repeated without effect: RefreshJoint calls it in each step for a joint that has nothing
// to hold.
void PhysicsWorld::RemoveJointConstraint(JointState& state) {
	if (state.constraint != nullptr) {
		m_World->removeConstraint(state.constraint.get());
		state.constraint.reset();
	}
	state.bodyA = nullptr;
	state.bodyB = nullptr;
}

// The collider may be on either side of a pair, so both ids are compared.
void PhysicsWorld::ForgetPairs(const Collider& collider) {
	const int id = collider.GetInstanceID();
	std::erase_if(m_Touching, [id](const ContactPair& pair) { return pair.key.first == id || pair.key.second == id; });
}

void PhysicsWorld::DetachFromCompound(Collider& collider) {
	ColliderState& state = *collider.m_State;
	if (state.body == nullptr) {
		return;
	}
	BodyState& body = *state.body->m_State;
	// Searches by shape pointer, so this must run while state.shape is still the one that was
	// added.
	if (state.shape != nullptr) {
		body.compound->removeChildShape(state.shape.get());
	}
	// Forces a rebuild (and a fresh set of contact manifolds, whose child indices are now stale).
	body.builtChildren.clear();
	state.body = nullptr;
}

ColliderState& PhysicsWorld::StateOf(const Collider& collider) {
	return *collider.m_State;
}

// The offset is already scaled and just needs turning: offset (1, 0, 0) on an object at (5, 0, 0)
// turned 180 degrees about y lands at (4, 0, 0).
btTransform PhysicsWorld::ColliderWorldTransform(const Collider& collider) {
	const Transform& transform = collider.transform();
	const Quaternion rotation = transform.rotation();
	const Vector3 offset = collider.m_State ? collider.m_State->offset : Vector3::zero;
	return ToBullet(transform.position() + rotation * offset, rotation);
}

// Objects of the same body do not meet, so a body's own triggers ignore it. A trigger pair needs a
// body on at least one side, and a kinematic one will do; a solid pair needs a dynamic side. Thus
// a kinematic body sets off a bare trigger but passes through a static wall.
bool PhysicsWorld::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
	const PairSide first = Describe(a);
	const PairSide second = Describe(b);
	if (first.body != nullptr && first.body == second.body) {
		return false;
	}
	if (IgnoresLayerCollision(first.layer, second.layer)) {
		return false;
	}
	if (first.trigger || second.trigger) {
		return first.body != nullptr || second.body != nullptr;
	}
	return first.dynamic || second.dynamic;
}

// Pairs are filtered when an overlap begins, so existing ones would outlast the new setting
// without the re-add.
void PhysicsWorld::SetIgnoreLayerCollision(const int layer1, const int layer2, const bool ignore) {
	m_IgnoredLayers.Set(layer1, layer2, ignore);
	ReaddAll();
}

bool PhysicsWorld::IgnoresLayerCollision(const int layer1, const int layer2) const {
	return m_IgnoredLayers.Ignores(layer1, layer2);
}

void PhysicsWorld::Readd(btCollisionObject& object) {
	// Re-adding drops the object's pairs and finds its overlaps afresh under the current filter.
	if (btRigidBody* body = btRigidBody::upcast(&object)) {
		m_World->removeRigidBody(body);
		m_World->addRigidBody(body, ALL_FILTER, ALL_FILTER);
	} else {
		m_World->removeCollisionObject(&object);
		m_World->addCollisionObject(&object, ALL_FILTER, ALL_FILTER);
	}
}

void PhysicsWorld::ReaddAll() {
	// Works from a copy, because removing and adding reorders the world's own array.
	std::vector<btCollisionObject*> objects;
	for (int i = 0; i < m_World->getNumCollisionObjects(); ++i) {
		objects.push_back(m_World->getCollisionObjectArray()[i]);
	}
	for (btCollisionObject* object : objects) {
		Readd(*object);
	}
}

bool PhysicsWorld::HasRoomInBroadphase() {
	// Callers take an object out before asking, so one being re-added does not count against
	// itself. At 32767 objects one more is let in; at 32768 none.
	if (m_World->getNumCollisionObjects() < static_cast<int>(MAX_PROXIES)) {
		return true;
	}
	// The sweep holds a fixed number of objects; one more would overwrite its end marker.
	if (!m_WarnedFull) {
		m_WarnedFull = true;
		Log::Write(LogType::Error, "[Physics] More than " + std::to_string(MAX_PROXIES) +
		                               " colliders and bodies; the others take no part in the simulation");
	}
	return false;
}

// Targets must be in the transforms before colliders are placed, child lists filled before bodies
// build their compounds, and bodies in the world before joints connect them. Pinning precedes the
// write-back, which would otherwise store the solver's lagging pose.
void PhysicsWorld::Step() {
	const float deltaTime = Time::FixedDeltaTime();
	for (Rigidbody* body : m_Bodies) {
		ApplyMoveTargets(*body);
	}
	RefreshColliders();
	for (Rigidbody* body : m_Bodies) {
		RefreshBody(*body, deltaTime);
	}
	for (FixedJoint* joint : m_Joints) {
		RefreshJoint(*joint, deltaTime);
	}
	// With zero substeps Bullet advances once by exactly deltaTime, without splitting or
	// accumulating time itself.
	m_World->stepSimulation(deltaTime, 0);
	PinJointedBodies();
	WriteBack();
	CollectContacts();
}
} // namespace Engine::Detail
