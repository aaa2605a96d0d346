#pragma once

#include "game/brenk/ObstacleType.h"
#include "game/brenk/WagonPlace.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Mirrowick::Brenk {
class MultiplierPart;
class StickmanBehaviour;

/// A wagon's look: the body tilting sideways about its left or right wheel line, following the tilt of the wagon
/// ahead (a steering tilt runs back along the train as a wave), the rail sparks under the side it leans on, its
/// seats, and the grow and shrink animations. Tilts once per physics step.
class WagonView : public Engine::Behaviour {
public:
	/// Degrees: below this tilt both sides spark on landing; HasRotation beyond it.
	static constexpr float ROTATION_TOLERANCE = 4.0f;

	static void FromJson(const Engine::Json& json, WagonView& component);

	/// Follows neighbour (none for the lead), resets the tilt, and grows from nothing over m_SpawnDuration seconds
	/// after appearDelay seconds.
	void Initialization(WagonView* neighbour, float appearDelay);
	void ManageWagonView(WagonView* neighbour) { m_NeighborWagonView = neighbour; }
	/// The tilt asked for (degrees); only the lead wagon, which has no neighbour, follows it.
	void MakeRotation(float value) { m_TargetAngle = value; }
	/// The pivot of the current side is put back in use and the target tilt becomes value.
	void LaunchResetRotation(float value);
	/// Untilted on the left pivot, with the left sparks playing.
	void ResetRotation();

	/// The first free seat in seat order, or nullptr when every seat is taken.
	[[nodiscard]] WagonPlace* CheckPlaceAvailable();
	/// Records stickman on place when place is one of this wagon's seats; otherwise nothing.
	void TakePlace(StickmanBehaviour* stickman, WagonPlace& place) { ManagePlace(stickman, place); }
	void ManagePlace(StickmanBehaviour* stickman, WagonPlace& place);
	void RemovePlace(WagonPlace& place) { ManagePlace(nullptr, place); }
	/// The first seat with a passenger, or nullptr.
	[[nodiscard]] WagonPlace* GetOccupiedPlace();
	[[nodiscard]] int CheckPlaceCountOccupied() const;
	/// The seated passengers, in seat order.
	[[nodiscard]] std::vector<StickmanBehaviour*> GetStickManInWagonPlaces() const;
	/// Destroys the first seated passenger and frees its seat; warns and does nothing when no one is seated.
	void RemovePassenger();
	/// Destroys every seated passenger and frees every seat.
	void CheatClearWagonPlace();

	/// Throws every seated passenger out, in seat order.
	void Ejection(ObstacleType type, float multiplier);
	/// The run-out: passengers of odd seats jump to right, those of even seats to left.
	void EjectOnMultiplierPart(MultiplierPart& right, MultiplierPart& left);
	/// Shrinks to nothing over m_DespawnDuration seconds and switches the sparks off.
	void DespawnWagon();
	/// Both spark objects deactivated.
	void DisableFx();
	void Jumping();
	/// Sparks burst under the side(s) it lands on for m_EmissionDuration seconds.
	void Landing();

	[[nodiscard]] float SpawnDuration() const { return m_SpawnDuration; }
	[[nodiscard]] std::vector<WagonPlace>& Places() { return m_Places; }
	[[nodiscard]] const std::vector<WagonPlace>& Places() const { return m_Places; }
	[[nodiscard]] int PlacesCount() const { return static_cast<int>(m_Places.size()); }
	[[nodiscard]] float CurrentAngle() const { return m_CurrentAngle; }
	[[nodiscard]] bool HasRotation() const {
		return m_CurrentAngle > ROTATION_TOLERANCE || m_CurrentAngle < -ROTATION_TOLERANCE;
	}
	[[nodiscard]] bool IsLeftRotation() const { return m_LeftRotation; }
	[[nodiscard]] Engine::Transform* RotateTransform() const { return m_RotateTransform.Get(); }

	/// One tilt step of deltaTime seconds; the physics step calls it.
	void UpdateRotation(float deltaTime);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::Transform> m_RotateLeftTransform;
	Engine::Handle<Engine::Transform> m_RotateRightTransform;
	Engine::Handle<Engine::ParticleSystem> m_SparkLeftFX;
	Engine::Handle<Engine::ParticleSystem> m_SparkRightFX;
	Engine::Handle<Engine::Transform> m_Mesh;
	std::vector<WagonPlace> m_Places;
	Engine::Handle<Engine::Transform> m_MeshRoot;
	float m_ChangeAngleSpeed = 5.0f;
	float m_SpawnDuration = 0.5f;
	float m_DespawnDuration = 0.5f;
	float m_EmissionDuration = 0.3f;
	int32_t m_ParticleCountMax = 20;
	Engine::AnimationCurve m_SpawnCurve;
	Engine::AnimationCurve m_DespawnCuve;
	Engine::Handle<WagonView> m_NeighborWagonView;
	Engine::Handle<Engine::Transform> m_RotateTransform;
	Engine::Handle<Engine::ParticleSystem> m_CurrentSparkFX;
	float m_CurrentAngle = 0.0f;
	float m_TargetAngle = 0.0f;
	bool m_LeftRotation = true;
	bool m_LockFX = false;
	bool m_IsGrounded = true;

protected:
	void FixedUpdate() override;

private:
	static void ReadPlaces(const Engine::Json& json, WagonView& component);
	void SwitchPivot();
	void ScaleMeshRoot(float from, float to, float seconds, float delay, const Engine::AnimationCurve& curve);
	void EndLandingBurst();

	Engine::Tween m_ScaleTween;
	Engine::Tween m_LandingTween;
	bool m_WarnedNoPassenger = false;
};
} // namespace Mirrowick::Brenk
