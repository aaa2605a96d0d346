/*
 * The 3D counterpart of the 2D forwarder, with the same six events over the 3D collider and
 * collision types. A contact goes from the engine's callback straight to the matching event, and
 * all subscribers get the same reference the callback received.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Tarvo::Widgets {
/// Forwards its object's 3D trigger and collision contacts as events, raised after the physics step.
class PhysicsDetection3D : public Engine::Behaviour {
public:
	// Trigger and collision contacts stay on separate events, so a listener for solid hits has to
	// subscribe to the Collision ones.
	Engine::Event<PhysicsDetection3D, Engine::Collider&> TriggerEnter;
	Engine::Event<PhysicsDetection3D, Engine::Collider&> TriggerStay;
	Engine::Event<PhysicsDetection3D, Engine::Collider&> TriggerExit;
	// The reference is passed on without a copy; a listener that needs contact data later should
	// take the values it wants during the call.
	Engine::Event<PhysicsDetection3D, const Engine::Collision&> CollisionEnter;
	Engine::Event<PhysicsDetection3D, const Engine::Collision&> CollisionStay;
	Engine::Event<PhysicsDetection3D, const Engine::Collision&> CollisionExit;

protected:
	void OnTriggerEnter(Engine::Collider& other) override { TriggerEnter.Raise(other); }
	void OnTriggerStay(Engine::Collider& other) override { TriggerStay.Raise(other); }
	void OnTriggerExit(Engine::Collider& other) override { TriggerExit.Raise(other); }
	void OnCollisionEnter(const Engine::Collision& collision) override { CollisionEnter.Raise(collision); }
	void OnCollisionStay(const Engine::Collision& collision) override { CollisionStay.Raise(collision); }
	void OnCollisionExit(const Engine::Collision& collision) override { CollisionExit.Raise(collision); }
};
} // namespace Tarvo::Widgets
