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

bool PhysicsWorld::IsLive(const Collider* collider) {
	return collider != nullptr && collider->isActiveAndEnabled() && collider->m_State != nullptr &&
	       collider->m_State->live;
}

std::vector<Handle<Behaviour>> PhysicsWorld::Receivers(const Collider& collider) {
	std::vector<Handle<Behaviour>> receivers;
	for (Behaviour* behaviour : collider.sceneObject().GetComponents<Behaviour>()) {
		receivers.emplace_back(behaviour);
	}
	const Rigidbody* body = collider.m_State->filterBody;
	if (body != nullptr && &body->sceneObject() != &collider.sceneObject()) {
		for (Behaviour* behaviour : body->sceneObject().GetComponents<Behaviour>()) {
			receivers.emplace_back(behaviour);
		}
	}
	return receivers;
}

namespace {

std::vector<ContactPoint> SeenFromSecond(std::vector<ContactPoint> contacts) {
	for (ContactPoint& contact : contacts) {
		contact.normal = -contact.normal;
		std::swap(contact.thisCollider, contact.otherCollider);
	}
	return contacts;
}
} // namespace

Collider* PhysicsWorld::ResolveCollider(const btCollisionObject& object, const int childIndex) const {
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

Vector3 PhysicsWorld::StepStartVelocity(const Collider& collider) {
	const Rigidbody* body = collider.m_State->filterBody;
	return body != nullptr && body->m_State != nullptr ? body->m_State->stepStartVelocity : Vector3::zero;
}

void PhysicsWorld::CollectContacts() {
	std::map<std::pair<int, int>, ContactPair> touching;
	for (int i = 0; i < m_Dispatcher->getNumManifolds(); ++i) {
		const btPersistentManifold& manifold = *m_Dispatcher->getManifoldByIndexInternal(i);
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
			if (!IsLive(collider0) || !IsLive(collider1) || collider0 == collider1) {
				continue;
			}
			const bool firstIsZero = collider0->GetInstanceID() < collider1->GetInstanceID();
			Collider& first = firstIsZero ? *collider0 : *collider1;
			Collider& second = firstIsZero ? *collider1 : *collider0;
			ContactPair& pair = touching[{first.GetInstanceID(), second.GetInstanceID()}];
			if (!pair.first) {
				pair.first = &first;
				pair.second = &second;
				pair.trigger = first.isTrigger() || second.isTrigger();
				pair.firstVelocity = StepStartVelocity(first);
				pair.secondVelocity = StepStartVelocity(second);
			}
			// Bullet's normal points from body 1 towards body 0.
			const Vector3 normal = FromBullet(point.m_normalWorldOnB);
			pair.contacts.push_back(
			    ContactPoint{FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
			                 firstIsZero ? normal : -normal, point.getDistance(), pair.first, pair.second});
		}
	}
	for (auto& [key, pair] : touching) {
		const ContactPhase phase = m_Touching.contains(key) ? ContactPhase::Stay : ContactPhase::Enter;
		m_Events.push_back(ContactEvent{phase, pair});
	}
	for (auto& [key, pair] : m_Touching) {
		if (!touching.contains(key) && IsLive(pair.first.Get()) && IsLive(pair.second.Get())) {
			pair.contacts.clear();
			m_Events.push_back(ContactEvent{ContactPhase::Exit, std::move(pair)});
		}
	}
	m_Touching = std::move(touching);
}

void PhysicsWorld::DeliverContacts() {
	const std::vector<ContactEvent> events = std::move(m_Events);
	m_Events.clear();
	for (const ContactEvent& event : events) {
		Deliver(event, true);
		Deliver(event, false);
	}
}

void PhysicsWorld::Deliver(const ContactEvent& event, const bool firstSide) {
	const Handle<Collider> self = firstSide ? event.pair.first : event.pair.second;
	const Handle<Collider> other = firstSide ? event.pair.second : event.pair.first;
	if (!IsLive(self.Get()) || !IsLive(other.Get())) {
		return;
	}
	std::vector<ContactPoint> contacts = firstSide ? event.pair.contacts : SeenFromSecond(event.pair.contacts);
	const Vector3 selfVelocity = firstSide ? event.pair.firstVelocity : event.pair.secondVelocity;
	const Vector3 otherVelocity = firstSide ? event.pair.secondVelocity : event.pair.firstVelocity;
	// Like the engine this stands in for, disabled behaviours hear contacts too, so one can enable itself on them.
	for (const Handle<Behaviour>& receiver : Receivers(*self.Get())) {
		Behaviour* behaviour = receiver.Get();
		Collider* otherCollider = other.Get();
		if (behaviour == nullptr || !IsLive(self.Get()) || !IsLive(otherCollider)) {
			continue;
		}
		// One throwing callback must not cost the other receivers and pairs their events of this step.
		if (event.pair.trigger) {
			RunGuarded("[Physics] trigger callback:", [&] {
				switch (event.phase) {
				case ContactPhase::Enter: behaviour->OnTriggerEnter(*otherCollider); break;
				case ContactPhase::Stay: behaviour->OnTriggerStay(*otherCollider); break;
				case ContactPhase::Exit: behaviour->OnTriggerExit(*otherCollider); break;
				}
			});
			continue;
		}
		const Collision collision(*otherCollider, contacts, otherVelocity - selfVelocity);
		RunGuarded("[Physics] collision callback:", [&] {
			switch (event.phase) {
			case ContactPhase::Enter: behaviour->OnCollisionEnter(collision); break;
			case ContactPhase::Stay: behaviour->OnCollisionStay(collision); break;
			case ContactPhase::Exit: behaviour->OnCollisionExit(collision); break;
			}
		});
	}
}
} // namespace Engine::Detail
