#pragma once

#include "game/brenk/FollowSmoothDamp.h"

#include "toolkit/widgets/Shaker.h"

#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "foundations/core/SingletonComponent.h"

#include <memory>
#include <string_view>

namespace Mirrowick::Brenk {
/// The camera rig's controller: chases the smooth-follow object once per physics step at a rate growing with the
/// train's speed, widens the field of view with the speed, backs off as wagons are added, plays the speed trail,
/// bumps on landings and turns its camera root to the level, run-out and win poses.
class CameraManager : public Tarvo::Core::Singletons::SingletonComponent<CameraManager> {
public:
	static constexpr std::string_view DISTANCE_FROM_TARGET_ANIMATION_ID = "DistanceFromTarget";

	/// Reads the authored values; the rig's objects are set by its template.
	static void FromJson(const Engine::Json& json, CameraManager& manager);

	/// One physics step: steps the smooth-follow, then, while the train has a wagon, follows and updates the trail.
	void FollowTarget();
	/// Late in the frame: the field of view from the speed, clamped to m_MinMaxFieldOfView; nothing on an empty
	/// train.
	void SetFieldOfView();
	/// Tweens the pivot's local depth to the depth for a train of index + 1 wagons.
	void SetDistanceFromTarget(int index);
	/// In multiplier mode wagon-count changes leave the depth; leaving it applies the current count.
	void SetMultiplierParameters(bool inMultiplier);
	/// Turns the camera root to the run-out pose, or back to the level's.
	void SetCameraRoot(bool endLevel);
	void SetWinCameraRoot();
	/// Tweens the camera root to root's local pose over m_CameraRootDuration seconds; nothing for a null root.
	void MoveAndRotateCameraRoot(const Engine::Transform* root);
	/// The landing shake and bump.
	void TriggerOnLandShaking();
	/// The camera component on or off at once.
	void Show();
	void Hide();

	[[nodiscard]] Tarvo::Widgets::Shaker* Shaker() const { return m_Shaker.Get(); }
	[[nodiscard]] Engine::Camera* Camera() const { return m_Camera.Get(); }
	[[nodiscard]] Mirrowick::Brenk::FollowSmoothDamp* FollowSmoothDamp() const { return m_TargetSmoothDamp.Get(); }
	[[nodiscard]] float CurrentFollowSpeed() const { return m_CurrentFollowSpeed; }
	[[nodiscard]] bool IsActiveEffect() const { return m_IsActiveEffect; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Vector2 m_MinMaxFieldOfView{50.0f, 80.0f};
	Engine::Vector2 m_MinMaxFollowSpeed{0.0f, 0.0f};
	Engine::Vector2 m_MinMaxEffectCount{0.0f, 0.0f};
	float m_CameraRootDuration = 1.0f;
	float m_LandYShake = -1.0f;
	float m_LandShakeDuration = 0.5f;
	Engine::AnimationCurve m_LandShakeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
	Tarvo::Widgets::ShakeParameters m_ShakeParameters;
	Engine::Vector2 m_MinMaxDistanceFromTarget{0.0f, 4.0f};
	float m_DistancePerEntity = 0.75f;
	float m_SetDistanceSpeed = 10.0f;
	Engine::AnimationCurve m_SetDistanceCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
	Engine::Handle<Engine::Camera> m_Camera;
	Engine::Handle<Tarvo::Widgets::Shaker> m_Shaker;
	Engine::Handle<Mirrowick::Brenk::FollowSmoothDamp> m_TargetSmoothDamp;
	Engine::Handle<Engine::ParticleSystem> m_SpeedTrailEffect;
	Engine::Handle<Engine::Transform> m_PivotPoint;
	Engine::Handle<Engine::Transform> m_CameraRoot;
	Engine::Handle<Engine::Transform> m_CameraRootLevel;
	Engine::Handle<Engine::Transform> m_CameraRootEndLevel;
	Engine::Handle<Engine::Transform> m_CameraRootWin;

protected:
	void Awake() override;
	void Start() override;

private:
	void Follow();
	void UpdateSpeedTrail();
	void OnWagonCountChanged(int count);

	Engine::Vector3 m_TargetPosition;
	Engine::Vector3 m_CurrentPosition;
	Engine::Quaternion m_TargetRotation = Engine::Quaternion::identity;
	Engine::Quaternion m_CurrentRotation = Engine::Quaternion::identity;
	float m_CurrentFollowSpeed = 0.0f;
	bool m_IsActiveEffect = false;
	bool m_IsInMultiplier = false;
	Engine::ComponentSubscription m_WagonCountSubscription;
};
} // namespace Mirrowick::Brenk
