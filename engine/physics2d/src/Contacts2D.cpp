/*
 * Turns Box2D's contacts into enter, stay and exit callbacks and decides by layer which colliders
 * may meet. CollectContacts runs at the end of a step, compares the pairs touching now with
 * m_Touching from the step before, and queues events. DeliverContacts empties that queue later, in
 * the callback phase, telling both sides of each pair. Since callbacks may disable or destroy what
 * later events refer to, colliders and receivers are held by handle and checked again before each
 * call.
 */
#include "Physics2DWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <exception>
#include <string>

namespace Engine::Detail {
namespace {
// Collects the behaviours on the collider's object and then those on its body's object, if that is
// another one; without that test a body on the same object would hear everything twice. Handles
// are returned because one receiver's callback may destroy the next.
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

// Takes the points by value, so the event keeps the first side's view while the copy is turned
// round: normal (0, 1) becomes (0, -1) and the two colliders change places.
std::vector<ContactPoint2D> SeenFromSecond(std::vector<ContactPoint2D> contacts) {
	for (ContactPoint2D& contact : contacts) {
		contact.normal = Vector2(-contact.normal.x, -contact.normal.y);
		std::swap(contact.collider, contact.otherCollider);
	}
	return contacts;
}

const char* CallbackName(const ContactEvent2D& event) {
	// Indexed by the trigger flag and then by the phase's number, so the columns must keep the
	// order of ContactPhase2D.
	static constexpr const char* NAMES[2][3] = {
	    {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"},
	    {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"},
	};
	return NAMES[event.pair.trigger ? 1 : 0][static_cast<int>(event.phase)];
}

void Notify(Behaviour& behaviour, const ContactEvent2D& event, Collider2D& self, Collider2D& other,
            const std::vector<ContactPoint2D>& contacts, const Vector2& relativeVelocity) {
	if (event.pair.trigger) {
		switch (event.phase) {
		case ContactPhase2D::Enter: behaviour.OnTriggerEnter2D(other); break;
		case ContactPhase2D::Stay: behaviour.OnTriggerStay2D(other); break;
		case ContactPhase2D::Exit: behaviour.OnTriggerExit2D(other); break;
		}
		return;
	}
	const Collision2D collision(other, self, contacts, relativeVelocity);
	switch (event.phase) {
	case ContactPhase2D::Enter: behaviour.OnCollisionEnter2D(collision); break;
	case ContactPhase2D::Stay: behaviour.OnCollisionStay2D(collision); break;
	case ContactPhase2D::Exit: behaviour.OnCollisionExit2D(collision); break;
	}
}

// Box2D's manifold normal points from fixture A to fixture B; the first side wants it pointing towards itself.
void AddPoints(b2Contact& contact, const bool firstIsA, ContactPair2D& pair) {
	b2WorldManifold manifold;
	contact.GetWorldManifold(&manifold);
	const float sign = firstIsA ? -1.0f : 1.0f;
	// Box2D computes no manifold points for sensors, so a trigger pair passes through here without
	// gaining any.
	for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
		pair.contacts.push_back(ContactPoint2D{Vector2(manifold.points[i].x, manifold.points[i].y),
		                                       Vector2(sign * manifold.normal.x, sign * manifold.normal.y),
		                                       manifold.separations[i], pair.first, pair.second});
	}
}
} // namespace

bool LayerFilter2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
	const Collider2D* a = ColliderOf(*fixtureA);
	const Collider2D* b = ColliderOf(*fixtureB);
	// Only the layers decide here, as this override replaces Box2D's own category and group test.
	// A fixture without a collider meets everything.
	return a == nullptr || b == nullptr || Physics2DWorld::Get().ShouldPair(*a, *b);
}

bool Physics2DWorld::ShouldPair(const Collider2D& a, const Collider2D& b) const {
	return !IgnoresLayerCollision(a.sceneObject().layer(), b.sceneObject().layer());
}

void Physics2DWorld::SetIgnoreLayerCollision(const int layer1, const int layer2, const bool ignore) {
	m_IgnoredLayers.Set(layer1, layer2, ignore);
	// Pairs already in contact were filtered under the old rule, so they have to be asked about
	// again.
	RefilterAll();
}

bool Physics2DWorld::IgnoresLayerCollision(const int layer1, const int layer2) const {
	return m_IgnoredLayers.Ignores(layer1, layer2);
}

void Physics2DWorld::RefilterAll() {
	// Box2D asks the filter again only for fixtures flagged this way; their contacts go at the next step.
	for (b2Body* body = m_World.GetBodyList(); body != nullptr; body = body->GetNext()) {
		for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
			fixture->Refilter();
		}
	}
}

bool Physics2DWorld::IsLive(const Collider2D* collider) {
	// The state's live flag is set when a step has built the collider and cleared by DropFixture,
	// so a collider enabled since the last step does not count yet, while a disabled one stops
	// counting at once.
	return collider != nullptr && collider->isActiveAndEnabled() && collider->m_State != nullptr &&
	       collider->m_State->live;
}

Vector2 Physics2DWorld::StepStartVelocity(const Collider2D& collider) {
	const Rigidbody2D* body = collider.m_State->body;
	// A collider without a body counts as standing still. The collider's own state must exist,
	// which CollectContacts makes sure of through IsLive.
	return body != nullptr && body->m_State != nullptr ? body->m_State->stepStartVelocity : Vector2();
}

void Physics2DWorld::CollectContacts() {
	std::map<std::pair<int, int>, ContactPair2D> touching;
	for (b2Contact* contact = m_World.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
		// Box2D lists a contact as soon as the bounding boxes overlap, before the shapes
		// themselves meet.
		if (!contact->IsTouching() || !contact->IsEnabled()) {
			continue;
		}
		Collider2D* a = ColliderOf(*contact->GetFixtureA());
		Collider2D* b = ColliderOf(*contact->GetFixtureB());
		// A layer changed since the fixtures were filtered counts at once.
		if (!IsLive(a) || !IsLive(b) || a == b || !ShouldPair(*a, *b)) {
			continue;
		}
		// Ordering by instance ID gives a pair the same key whichever fixture Box2D calls A:
		// colliders 7 and 3 are stored as (3, 7) in every step. Otherwise a lasting contact could
		// look like an exit and a new enter.
		const bool firstIsA = a->GetInstanceID() < b->GetInstanceID();
		Collider2D& first = firstIsA ? *a : *b;
		Collider2D& second = firstIsA ? *b : *a;
		ContactPair2D& pair = touching[{first.GetInstanceID(), second.GetInstanceID()}];
		// An edge collider has one fixture per segment, so a pair can have several contacts. The
		// first one fills in the pair and the others only add points; this must come before
		// AddPoints, which copies both handles.
		if (!pair.first) {
			pair.first = &first;
			pair.second = &second;
			pair.trigger = first.isTrigger() || second.isTrigger();
			pair.firstVelocity = StepStartVelocity(first);
			pair.secondVelocity = StepStartVelocity(second);
		}
		AddPoints(*contact, firstIsA, pair);
	}
	for (auto& [key, pair] : touching) {
		// The event gets its own copy of the pair, because the map is kept as m_Touching for the
		// next step's comparison.
		m_Events.push_back(
		    ContactEvent2D{m_Touching.contains(key) ? ContactPhase2D::Stay : ContactPhase2D::Enter, pair});
	}
	for (auto& [key, pair] : m_Touching) {
		// A pair that ended because one side was disabled or destroyed fails IsLive and gets no
		// exit.
		if (!touching.contains(key) && IsLive(pair.first.Get()) && IsLive(pair.second.Get())) {
			pair.contacts.clear();
			m_Events.push_back(ContactEvent2D{ContactPhase2D::Exit, std::move(pair)});
		}
	}
	m_Touching = std::move(touching);
}

void Physics2DWorld::DeliverContacts() {
	// The queue is moved out first, so a callback that leads to m_Events being changed does not
	// disturb this loop.
	const std::vector<ContactEvent2D> events = std::move(m_Events);
	m_Events.clear();
	for (const ContactEvent2D& event : events) {
		Deliver(event, true);
		Deliver(event, false);
	}
}

void Physics2DWorld::Deliver(const ContactEvent2D& event, const bool firstSide) {
	const Handle<Collider2D> self = firstSide ? event.pair.first : event.pair.second;
	const Handle<Collider2D> other = firstSide ? event.pair.second : event.pair.first;
	// Both sides were live when the event was queued, but an earlier callback may have changed
	// that.
	if (!IsLive(self.Get()) || !IsLive(other.Get())) {
		return;
	}
	const std::vector<ContactPoint2D> contacts = firstSide ? event.pair.contacts : SeenFromSecond(event.pair.contacts);
	const Vector2 selfVelocity = firstSide ? event.pair.firstVelocity : event.pair.secondVelocity;
	const Vector2 otherVelocity = firstSide ? event.pair.secondVelocity : event.pair.firstVelocity;
	// Disabled behaviours hear contacts too, so one can enable itself on them.
	for (const Handle<Behaviour>& receiver : Receivers(*self.Get())) {
		// Looked up anew for each receiver, since the one before may have destroyed this behaviour
		// or either collider.
		Behaviour* behaviour = receiver.Get();
		Collider2D* selfCollider = self.Get();
		Collider2D* otherCollider = other.Get();
		if (behaviour == nullptr || !IsLive(selfCollider) || !IsLive(otherCollider)) {
			continue;
		}
		// One receiver's failure must not cost the others their callbacks.
		try {
			// The velocity is the other's minus one's own: for a crate falling at -9.4 onto a
			// bodiless floor, the crate is told +9.4 and the floor -9.4.
			Notify(*behaviour, event, *selfCollider, *otherCollider, contacts, otherVelocity - selfVelocity);
		} catch (const std::exception& exception) {
			// The callback may have destroyed its own behaviour before throwing, so the handle is
			// asked again instead of using the earlier pointer.
			const Behaviour* failed = receiver.Get();
			Log::Write(LogType::Exception, std::string("[Physics2D] ") + CallbackName(event) + " of " +
			                                   (failed != nullptr ? failed->name() : "a destroyed object") + ": " +
			                                   exception.what());
		}
	}
}
} // namespace Engine::Detail
