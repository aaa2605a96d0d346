#pragma once

#include "game/brenk/ObjectKillerBehaviour.h"
#include "game/brenk/ObstacleEjection.h"
#include "game/brenk/ObstacleType.h"
#include "game/brenk/WagonPlace.h"

#include "toolkit/tween_animators/TweenAnimator.h"
#include "toolkit/widgets/FloatingTextSpawner.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
class MultiplierPart;
class WagonModel;

/// A passenger: waits on the track, jumps into the seat the train gives it, rides jointed to its wagon as a rag doll,
/// is thrown out when its wagon is knocked off, and on the run-out jumps onto a multiplier pad that pays coins.
class StickmanBehaviour : public Engine::Behaviour {
public:
	static constexpr const char* WIN_TRIGGER = "Win";
	static constexpr const char* EJECTED_LAYER_NAME = "EjectedPassenger";

	static void FromJson(const Engine::Json& json, StickmanBehaviour& component);

	/// Boards: after delay seconds (0: the next tween update) it jumps into place on wagon. Nothing happens when the
	/// passenger, the wagon or the seat is gone by then.
	void UpdateTransform(WagonModel& wagon, const WagonPlace& place, float delay);
	/// Thrown out of a knocked-off wagon: loose, on the ejected layer, impulse of type x multiplier, destroyed
	/// m_DelayToKill seconds later.
	void EjectStickman(ObstacleType type, float multiplier);
	/// The run-out jump onto target's passenger spot; isRight tells the side of the train the passenger sat on.
	void EjectOnMultiplier(MultiplierPart& target, bool isRight);
	void ForceIdleMovement(bool value);
	/// Already in its seat on wagon (authored there): jointed to it at once, as after a boarding jump.
	void SitIn(WagonModel& wagon);
	void SetAnimator(bool value);
	void RemoveAnimator();
	[[nodiscard]] bool IsStartCharacter() const { return m_StartCharacter; }

	/// Steps of the run-out jump.
	void CharacterEarnCurrency(int amount);
	void SpawnCurrencyUI(int amount);
	void PassengerJumpOnMultiplier();
	void Character_OnReachedMultiplierPlatform();
	void RemoveRagdoll();

	/// The text shown over a passenger that reached a pad paying amount.
	[[nodiscard]] static std::string CurrencyText(int amount);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	bool m_StartCharacter = false;
	float m_JumpPower = 1.5f;
	float m_JumpDuration = 0.4f;
	ObstacleEjection m_RockObstacleEjection;
	ObstacleEjection m_GateObstacleEjection;
	std::string m_EjectedLayerName = EJECTED_LAYER_NAME;
	bool m_IsAlreadyHere = false;
	float m_JumpEndPower = 3.0f;
	float m_JumpEndDuration = 1.0f;
	Engine::Handle<Engine::Rigidbody> m_MainRigidbody;
	Engine::Handle<Engine::FixedJoint> m_MainJoint;
	std::vector<Engine::Handle<Engine::Rigidbody>> m_Rigidbodies;
	std::vector<Engine::Handle<Engine::SceneObject>> m_Legs;
	Engine::Handle<Engine::Animator> m_Animator;
	Engine::Handle<ObjectKillerBehaviour> m_ObjectKillerBehaviour;
	Engine::Handle<Tarvo::Widgets::FloatingTextSpawner> m_FloatingTextTransform;
	Engine::Handle<Tarvo::TweenAnimators::TweenAnimator> m_IdleForceMovement;
	Engine::Handle<Engine::Rigidbody> m_PlaceJoint;
	Engine::Handle<MultiplierPart> m_TargetMultiplierPart;
	bool m_IsRight = false;

protected:
	void Awake() override;

private:
	void MakeJump(WagonModel& wagon, Engine::Transform& seat);
	void OnStickmanJumpOnWagon();
	/// Jointed to m_PlaceJoint, legs hidden, the rag doll loose; under the train at the end of the frame.
	void RideWithPlaceJoint();
	void MoveToEjectedLayer();
	/// The cheer of a jump into a seat or onto a pad.
	void PlayJoy() const;
	void ReleaseFromWagon();
	/// The animated figure (the animator's object), or the passenger itself without an animator.
	[[nodiscard]] Engine::Transform& FigureTransform();
	Engine::Routine ParentToTrainAtEndOfFrame();
};
} // namespace Mirrowick::Brenk
