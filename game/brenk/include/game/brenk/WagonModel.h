#pragma once

#include "game/brenk/ObjectKillerBehaviour.h"
#include "game/brenk/ObstacleEjection.h"
#include "game/brenk/ObstacleType.h"
#include "game/brenk/WagonPlace.h"
#include "game/brenk/WagonView.h"

#include "toolkit/path_follower/PathFollower.h"
#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Mirrowick::Brenk {
class StickmanBehaviour;

/// One car of the train: its follower and place in the train, its colliders, the ejection when an obstacle knocks it
/// off, the run-out despawn, jumps and landings. The character manager owns the order; only the lead's follower moves.
class WagonModel : public Engine::Behaviour {
public:
	static void FromJson(const Engine::Json& json, WagonModel& component);

	/// Starts the view (neighbour, grow after appearDelay seconds); the colliders may come on once the grow is over.
	void Initialization(Mirrowick::Brenk::WagonView* neighbour, float appearDelay);
	void ManageWagonView(Mirrowick::Brenk::WagonView* neighbour);
	/// The wagon's place in the train; its colliders follow at once (when they may already be on).
	void SetWagonIndex(int index);
	/// Colliders on when they may be and the index is within the Library's WagonDetectionIndex, off otherwise.
	void CheckEnableCollider();
	void EnableCollider(bool enable);
	/// The follower's distance := distance - spacing x index (the lead's distance in, this wagon's out).
	void SetPathPosition(float distance);
	void MakeRotation(float value);
	void LaunchResetRotation(float value);

	[[nodiscard]] WagonPlace* CheckPlaceAvailable();
	void TakePlace(StickmanBehaviour& stickman, WagonPlace& place);
	[[nodiscard]] int GetPlacesCount() const;
	/// Destroys the first seated passenger; warns and does nothing when no one is seated.
	void RemovePassenger();

	/// Off the rails for good: thrown with the impulse of type, its passengers ejected after m_PassengerEjectionDelay
	/// seconds, the object destroyed m_DelayToKill seconds after that.
	void Ejection(ObstacleType type);
	/// The run-out: shrinks to nothing, colliders off for good; follower, passengers and object stay.
	void DespawnWagon();
	void TriggerShield();
	void Jumping();
	void Landing();

	[[nodiscard]] Tarvo::Bezier::PathFollower* PathFollower() const { return m_PathFollower.Get(); }
	[[nodiscard]] Mirrowick::Brenk::WagonView* WagonView() const { return m_WagonView.Get(); }
	[[nodiscard]] Engine::Rigidbody* Rigidbody() const { return m_Rigidbody.Get(); }
	[[nodiscard]] bool CanTrigger() const { return m_CanTrigger; }
	[[nodiscard]] bool IsGrounded() const { return m_IsGrounded; }
	[[nodiscard]] int WagonIndex() const { return m_WagonIndex; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	float m_WagonSpacing = 1.125f;
	ObstacleEjection m_RockObstacleEjection;
	ObstacleEjection m_GateObstacleEjection;
	float m_PassengerEjectionDelay = 0.5f;
	Engine::Handle<Tarvo::TweenAnimators::TweenAnimator> m_ShieldAnimation;
	Engine::Handle<Engine::ParticleSystem> m_ShieldFX;
	Engine::Handle<Tarvo::Bezier::PathFollower> m_PathFollower;
	Engine::Handle<Mirrowick::Brenk::WagonView> m_WagonView;
	Engine::Handle<Engine::Rigidbody> m_Rigidbody;
	Engine::Handle<Engine::Collider> m_MainCollider;
	Engine::Handle<Engine::Collider> m_SecondCollider;
	Engine::Handle<ObjectKillerBehaviour> m_ObjectKillerBehaviour;
	bool m_CanTrigger = true;
	bool m_IsGrounded = true;
	int32_t m_WagonIndex = -1;
	bool m_CanEnableCollider = false;

protected:
	void Awake() override;
	/// Passengers authored under their seats (recorded on them when it woke) are jointed to the wagon.
	void Start() override;

private:
	void RecordAuthoredPassengers();
	Engine::Routine EnableColliderAfter(float seconds);
	Engine::Routine EjectPassengersAfter(float seconds, ObstacleType type);

	std::vector<Engine::Handle<StickmanBehaviour>> m_AuthoredPassengers;
};
} // namespace Mirrowick::Brenk
