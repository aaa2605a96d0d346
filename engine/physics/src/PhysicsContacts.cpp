/*
 * Turns Bullet's contact points into Enter, Stay and Exit events and hands them to behaviours.
 * CollectContacts groups the points by collider pair, compares the pairs with those of its
 * previous run in m_Touching and queues events. DeliverContacts then gives each event to both
 * sides through Deliver, which finds the listeners with GatherReceivers. Collecting finishes
 * before any callback runs, because the found points refer straight into Bullet's manifolds and
 * user code may change the world. Events therefore hold handles and copied contacts, and liveness
 * is checked again on delivery.
 */
#include "PhysicsWorld.h"

#include "BulletConvert.h"
#include "engine/core/Guarded.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine::Detail {
namespace {
// Bullet keeps points a little apart in its manifolds; only these count as touching.
constexpr float CONTACT_TOLERANCE = 0.005f;

} // namespace

// Accepts null, so the result of a handle whose collider is gone can be passed straight in.
bool PhysicsWorld::IsLive(const Collider* collider) {
	return collider != nullptr && collider->isActiveAndEnabled() && collider->m_State != nullptr &&
	       collider->m_State->live;
}

void PhysicsWorld::GatherReceivers(const Collider& collider) {
	ColliderState& state = *collider.m_State;
	const Rigidbody* body = state.filterBody;
	// The list is rebuilt only when the hierarchy version or the collider's body has changed,
	// which spares the component scan for pairs that stay in touch.
	if (state.receiversVersion != HierarchyVersion() || state.receiversBody != body) {
		state.receivers.clear();
		const auto gather = [&state](const SceneObject& object) {
			for (std::size_t i = 0; i < object.componentCount(); ++i) {
				if (auto* behaviour = dynamic_cast<Behaviour*>(&object.GetComponentAt(i))) {
					state.receivers.emplace_back(behaviour);
				}
			}
		};
		gather(collider.sceneObject());
		// When the body sits on the collider's own object, a second gather would make each
		// behaviour there hear the event twice.
		if (body != nullptr && &body->sceneObject() != &collider.sceneObject()) {
			gather(body->sceneObject());
		}
		state.receiversVersion = HierarchyVersion();
		state.receiversBody = body;
	}
	// A copy: a callback may destroy the collider and its state with it.
	m_Receivers.assign(state.receivers.begin(), state.receivers.end());
}

namespace {

// Works on its own copy, so the event's list stays as the first side sees it. Flipping the normal
// along with the colliders keeps it pointing towards thisCollider in both views.
std::vector<ContactPoint> SeenFromSecond(std::vector<ContactPoint> contacts) {
	for (ContactPoint& contact : contacts) {
		contact.normal = -contact.normal;
		std::swap(contact.thisCollider, contact.otherCollider);
	}
	return contacts;
}
} // namespace

Collider* PhysicsWorld::ResolveCollider(const btCollisionObject& object, const int childIndex) const {
	// The user index tells what the user pointer refers to, so it must be read before the cast. An
	// object that is not a collider's own is treated as a rigid body's compound.
	if (object.getUserIndex() == static_cast<int>(OwnerKind::Collider)) {
		return static_cast<Collider*>(object.getUserPointer());
	}
	const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
	const std::vector<Collider*>& children = body->m_State->builtChildren;
	if (children.empty()) {
		return nullptr;
	}
	// A concave child reports a triangle index instead of its place in the compound.
	return children[childIndex >= 0 && childIndex < static_cast<int>(children.size()) ? childIndex : 0];
}

// Uses the velocity saved at the start of the step, since the solver's result would already
// include the bounce. A collider without a body counts as standing still.
Vector3 PhysicsWorld::StepStartVelocity(const Collider& collider) {
	const Rigidbody* body = collider.m_State->filterBody;
	return body != nullptr && body->m_State != nullptr ? body->m_State->stepStartVelocity : Vector3::zero;
}

void PhysicsWorld::CollectContacts() {
	m_FoundPoints.clear();
	for (int i = 0; i < m_Dispatcher->getNumManifolds(); ++i) {
		const btPersistentManifold& manifold = *m_Dispatcher->getManifoldByIndexInternal(i);
		// A manifold can still be there when its objects should no longer pair; skipping it makes
		// the pair count as not touching.
		if (!ShouldPair(*manifold.getBody0(), *manifold.getBody1())) {
			continue;
		}
		for (int j = 0; j < manifold.getNumContacts(); ++j) {
			const btManifoldPoint& point = manifold.getContactPoint(j);
			if (point.getDistance() > CONTACT_TOLERANCE) {
				continue;
			}
			Collider* collider0 = ResolveCollider(*manifold.getBody0(), point.m_index0);
			Collider* collider1 = ResolveCollider(*manifold.getBody1(), point.m_index1);
			// Has to come before the ids are read, since a body without built children resolves to
			// null.
			if (!IsLive(collider0) || !IsLive(collider1) || collider0 == collider1) {
				continue;
			}
			// Bullet may list the two objects in either order, so the lower instance id always
			// goes first. Ids 12 and 7 give the key (7, 12) with firstIsZero false, and the same
			// pair is recognised at the next step.
			const bool firstIsZero = collider0->GetInstanceID() < collider1->GetInstanceID();
			Collider* first = firstIsZero ? collider0 : collider1;
			Collider* second = firstIsZero ? collider1 : collider0;
			m_FoundPoints.push_back(FoundPoint{{first->GetInstanceID(), second->GetInstanceID()},
			                                   static_cast<int>(m_FoundPoints.size()),
			                                   first,
			                                   second,
			                                   firstIsZero,
			                                   &point});
		}
	}
	// By pair, and within a pair in the order the manifolds gave the points.
	std::sort(m_FoundPoints.begin(), m_FoundPoints.end(), [](const FoundPoint& a, const FoundPoint& b) {
		// std::sort is not stable, so the running number is needed to keep points of one pair in
		// order.
		return a.key != b.key ? a.key < b.key : a.order < b.order;
	});
	m_Found.clear();
	for (const FoundPoint& found : m_FoundPoints) {
		// Sorting has put equal keys side by side, so a change of key starts a new pair, and
		// points from several manifolds of the same two colliders merge into one. m_Found comes
		// out sorted by key.
		if (m_Found.empty() || m_Found.back().key != found.key) {
			ContactPair& pair = m_Found.emplace_back();
			pair.key = found.key;
			pair.first = found.first;
			pair.second = found.second;
			pair.trigger = found.first->isTrigger() || found.second->isTrigger();
			pair.firstVelocity = StepStartVelocity(*found.first);
			pair.secondVelocity = StepStartVelocity(*found.second);
		}
		ContactPair& pair = m_Found.back();
		// Trigger callbacks take no contact points.
		if (pair.trigger) {
			continue;
		}
		const btManifoldPoint& point = *found.point;
		// Bullet's normal points from body 1 towards body 0.
		const Vector3 normal = FromBullet(point.m_normalWorldOnB);
		// The contact lies midway between the two surface points: heights of 0 and -0.02 give
		// -0.01. The normal is turned where needed so that it points from the second collider to
		// the first.
		pair.contacts.push_back(
		    ContactPoint{FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
		                 found.firstIsZero ? normal : -normal, point.getDistance(), pair.first, pair.second});
	}
	const auto byKey = [](const ContactPair& pair, const std::pair<int, int>& key) { return pair.key < key; };
	const auto contains = [&byKey](const std::vector<ContactPair>& pairs, const std::pair<int, int>& key) {
		// The binary search needs sorted lists; m_Touching qualifies because it is the m_Found of
		// the previous run.
		const auto found = std::lower_bound(pairs.begin(), pairs.end(), key, byKey);
		return found != pairs.end() && found->key == key;
	};
	for (ContactPair& pair : m_Found) {
		const ContactPhase phase = contains(m_Touching, pair.key) ? ContactPhase::Stay : ContactPhase::Enter;
		ContactEvent& event = m_Events.emplace_back(ContactEvent{phase, pair});
		event.pair.contacts = std::move(pair.contacts);
		// The points go with the event, so the pair kept in m_Touching has none and a later Exit
		// carries an empty contact list.
		pair.contacts.clear();
	}
	for (ContactPair& pair : m_Touching) {
		// A pair that lost a collider, or had one disabled, ends without an Exit. Otherwise the
		// event copies the old pair, with the velocities of the last step in which it touched.
		if (!contains(m_Found, pair.key) && IsLive(pair.first.Get()) && IsLive(pair.second.Get())) {
			m_Events.push_back(ContactEvent{ContactPhase::Exit, pair});
		}
	}
	m_Touching.swap(m_Found);
}

void PhysicsWorld::DeliverContacts() {
	// Swapped, not moved, so both lists keep their room for the next step.
	m_Delivering.clear();
	// Events queued while callbacks run land in m_Events and cannot disturb the list being walked.
	m_Delivering.swap(m_Events);
	for (const ContactEvent& event : m_Delivering) {
		Deliver(event, true);
		Deliver(event, false);
	}
	m_Delivering.clear();
}

void PhysicsWorld::Deliver(const ContactEvent& event, const bool firstSide) {
	const Handle<Collider> self = firstSide ? event.pair.first : event.pair.second;
	const Handle<Collider> other = firstSide ? event.pair.second : event.pair.first;
	// Callbacks for earlier events, or for the first side of this one, may have destroyed or
	// disabled either collider.
	if (!IsLive(self.Get()) || !IsLive(other.Get())) {
		return;
	}
	const Vector3 selfVelocity = firstSide ? event.pair.firstVelocity : event.pair.secondVelocity;
	const Vector3 otherVelocity = firstSide ? event.pair.secondVelocity : event.pair.firstVelocity;
	// Like the engine this stands in for, disabled behaviours hear contacts too, so one can enable itself on them.
	GatherReceivers(*self.Get());
	// A collision's points are seen from the receiving side; triggers take none.
	std::vector<ContactPoint> contacts;
	if (!event.pair.trigger) {
		contacts = firstSide ? event.pair.contacts : SeenFromSecond(event.pair.contacts);
	}
	for (const Handle<Behaviour>& receiver : m_Receivers) {
		Behaviour* behaviour = receiver.Get();
		Collider* otherCollider = other.Get();
		// Checked again for each receiver, because the one before it may have destroyed this
		// behaviour or ended either collider.
		if (behaviour == nullptr || !IsLive(self.Get()) || !IsLive(otherCollider)) {
			continue;
		}
		// One throwing callback must not cost the other receivers and pairs their events of this step.
		if (event.pair.trigger) {
			RunGuardedFor([&] { return GuardedOrigin("[Physics] trigger callback of", receiver); },
			              [&] {
				              switch (event.phase) {
				              case ContactPhase::Enter: behaviour->OnTriggerEnter(*otherCollider); break;
				              case ContactPhase::Stay: behaviour->OnTriggerStay(*otherCollider); break;
				              case ContactPhase::Exit: behaviour->OnTriggerExit(*otherCollider); break;
				              }
			              });
			continue;
		}
		// The velocity of the other collider as seen from the receiver: one falling at (0, -5, 0)
		// onto a static floor gets (0, 5, 0), and the floor's side gets (0, -5, 0).
		const Collision collision(*otherCollider, contacts, otherVelocity - selfVelocity);
		RunGuardedFor([&] { return GuardedOrigin("[Physics] collision callback of", receiver); },
		              [&] {
			              switch (event.phase) {
			              case ContactPhase::Enter: behaviour->OnCollisionEnter(collision); break;
			              case ContactPhase::Stay: behaviour->OnCollisionStay(collision); break;
			              case ContactPhase::Exit: behaviour->OnCollisionExit(collision); break;
			              }
		              });
	}
}
} // namespace Engine::Detail
