#include "Physics2DWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Engine::Detail {
namespace {
std::vector<Handle<Behaviour>> Receivers(const Collider2D& collider) {
	std::vector<Handle<Behaviour>> receivers;
	for (Behaviour* behaviour : collider.sceneObject().GetComponents<Behaviour>()) {
		receivers.emplace_back(behaviour);
	}
	const Rigidbody2D* body = collider.attachedRigidbody();
	if (body != nullptr && &body->sceneObject() != &collider.sceneObject()) {
		for (Behaviour* behaviour : body->sceneObject().GetComponents<Behaviour>()) {
			receivers.emplace_back(behaviour);
		}
	}
	return receivers;
}
} // namespace

bool Physics2DWorld::IsLive(const Collider2D* collider) {
	return collider != nullptr && collider->isActiveAndEnabled() && collider->m_State != nullptr &&
	       collider->m_State->live;
}

void Physics2DWorld::CollectTriggers() {
	std::map<std::pair<int, int>, TriggerPair2D> touching;
	for (b2Contact* contact = m_World.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
		if (!contact->IsTouching() || !(contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())) {
			continue;
		}
		Collider2D* a = ColliderOf(*contact->GetFixtureA());
		Collider2D* b = ColliderOf(*contact->GetFixtureB());
		if (!IsLive(a) || !IsLive(b) || a == b) {
			continue;
		}
		if (b->GetInstanceID() < a->GetInstanceID()) {
			std::swap(a, b);
		}
		touching.emplace(std::pair{a->GetInstanceID(), b->GetInstanceID()}, TriggerPair2D{a, b});
	}
	for (const auto& [key, pair] : touching) {
		m_Events.emplace_back(m_Touching.contains(key) ? TriggerPhase2D::Stay : TriggerPhase2D::Enter, pair);
	}
	for (const auto& [key, pair] : m_Touching) {
		if (!touching.contains(key) && IsLive(pair.first.Get()) && IsLive(pair.second.Get())) {
			m_Events.emplace_back(TriggerPhase2D::Exit, pair);
		}
	}
	m_Touching = std::move(touching);
}

void Physics2DWorld::DeliverTriggers() {
	const std::vector<std::pair<TriggerPhase2D, TriggerPair2D>> events = std::move(m_Events);
	m_Events.clear();
	for (const auto& [phase, pair] : events) {
		for (const bool firstSide : {true, false}) {
			const Handle<Collider2D> self = firstSide ? pair.first : pair.second;
			const Handle<Collider2D> other = firstSide ? pair.second : pair.first;
			if (!IsLive(self.Get()) || !IsLive(other.Get())) {
				continue;
			}
			// Disabled behaviours hear triggers too, so one can enable itself on them.
			for (const Handle<Behaviour>& receiver : Receivers(*self.Get())) {
				Behaviour* behaviour = receiver.Get();
				Collider2D* otherCollider = other.Get();
				if (behaviour == nullptr || !IsLive(self.Get()) || !IsLive(otherCollider)) {
					continue;
				}
				switch (phase) {
				case TriggerPhase2D::Enter: behaviour->OnTriggerEnter2D(*otherCollider); break;
				case TriggerPhase2D::Stay: behaviour->OnTriggerStay2D(*otherCollider); break;
				case TriggerPhase2D::Exit: behaviour->OnTriggerExit2D(*otherCollider); break;
				}
			}
		}
	}
}
} // namespace Engine::Detail
