/*
 * Lets other objects listen to one object's 2D contacts without a component class of their own.
 * The engine calls the protected handlers, and each raises the event of its own name with the
 * argument it got. Nothing is filtered, queued or stored, so subscribers run inside the physics
 * callback.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"

namespace Tarvo::Widgets {
/// Forwards its object's 2D trigger and collision contacts as events, raised after the physics step.
class PhysicsDetection2D : public Engine::Behaviour {
public:
	Engine::Event<PhysicsDetection2D, Engine::Collider2D&> TriggerEnter;
	Engine::Event<PhysicsDetection2D, Engine::Collider2D&> TriggerStay;
	Engine::Event<PhysicsDetection2D, Engine::Collider2D&> TriggerExit;
	// Collision data arrives as a const reference, so a listener reads it, while the trigger
	// events hand over a collider it may change.
	Engine::Event<PhysicsDetection2D, const Engine::Collision2D&> CollisionEnter;
	Engine::Event<PhysicsDetection2D, const Engine::Collision2D&> CollisionStay;
	Engine::Event<PhysicsDetection2D, const Engine::Collision2D&> CollisionExit;

protected:
	void OnTriggerEnter2D(Engine::Collider2D& other) override { TriggerEnter.Raise(other); }
	void OnTriggerStay2D(Engine::Collider2D& other) override { TriggerStay.Raise(other); }
	void OnTriggerExit2D(Engine::Collider2D& other) override { TriggerExit.Raise(other); }
	void OnCollisionEnter2D(const Engine::Collision2D& collision) override { CollisionEnter.Raise(collision); }
	void OnCollisionStay2D(const Engine::Collision2D& collision) override { CollisionStay.Raise(collision); }
	void OnCollisionExit2D(const Engine::Collision2D& collision) override { CollisionExit.Raise(collision); }
};
} // namespace Tarvo::Widgets
