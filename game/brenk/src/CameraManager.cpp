/*
 * Moves the camera after the train and adapts its view to speed and length. FollowTarget advances
 * the smoothed target, eases the rig towards it and updates the speed trail. The wagon count sets
 * how far the camera sits from its pivot, through a tween that OnWagonCountChanged restarts unless
 * multiplier mode holds it. Other methods move the camera root between authored poses, shake on
 * landing and switch the camera on or off. Missing references turn the affected step into a no-op.
 */
#include "game/brenk/CameraManager.h"

#include "game/brenk/Library.h"

#include "AuthoredFields.h"
#include "LevelParts.h"
#include "TrainView.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/tween/TweenManager.h"
#include "foundations/extensions/NumberExtensions.h"

#include <cmath>

namespace Mirrowick::Brenk {
namespace {
// The speed that drives the camera: the camera wagon's; 0 without a train.
float CameraWagonSpeed() {
	return TrainView::WagonForwardSpeed(TrainView::CameraWagonIndex());
}

// Maps value from one range to another, with x as the start and y as the end of each range.
float Remap(const float value, const Engine::Vector2& from, const Engine::Vector2& to) {
	return NumberExtensions::Remap(value, from.x, from.y, to.x, to.y);
}
} // namespace

void CameraManager::FromJson(const Engine::Json& json, CameraManager& manager) {
	using namespace AuthoredFields;
	ReadVector2(json, "m_MinMaxFieldOfView", manager.m_MinMaxFieldOfView);
	ReadVector2(json, "m_MinMaxFollowSpeed", manager.m_MinMaxFollowSpeed);
	ReadVector2(json, "m_MinMaxEffectCount", manager.m_MinMaxEffectCount);
	ReadFloat(json, "m_CameraRootDuration", manager.m_CameraRootDuration);
	ReadFloat(json, "m_LandYShake", manager.m_LandYShake);
	ReadFloat(json, "m_LandShakeDuration", manager.m_LandShakeDuration);
	if (const Engine::Json* const shake = json.Find("m_ShakeParameters")) {
		ReadFloat(*shake, "Strength", manager.m_ShakeParameters.Strength);
		ReadFloat(*shake, "Duration", manager.m_ShakeParameters.Duration);
		ReadBool(*shake, "AdditiveShake", manager.m_ShakeParameters.AdditiveShake);
	}
	ReadVector2(json, "m_MinMaxDistanceFromTarget", manager.m_MinMaxDistanceFromTarget);
	ReadFloat(json, "m_DistancePerEntity", manager.m_DistancePerEntity);
	ReadFloat(json, "m_SetDistanceSpeed", manager.m_SetDistanceSpeed);
}

void CameraManager::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Camera);
	map.Remap(m_Shaker);
	map.Remap(m_TargetSmoothDamp);
	map.Remap(m_SpeedTrailEffect);
	map.Remap(m_PivotPoint);
	map.Remap(m_CameraRoot);
	map.Remap(m_CameraRootLevel);
	map.Remap(m_CameraRootEndLevel);
	map.Remap(m_CameraRootWin);
}

void CameraManager::Awake() {
	// The callback captures this, so the subscription held in m_WagonCountSubscription must not
	// outlive the manager.
	m_WagonCountSubscription =
	    TrainView::SubscribeWagonCountChanged([this](const int count) { OnWagonCountChanged(count); });
}

void CameraManager::Start() {
	m_CurrentFollowSpeed = m_MinMaxFollowSpeed.x;
	if (Mirrowick::Brenk::FollowSmoothDamp* const follow = m_TargetSmoothDamp.Get()) {
		// The offset is the one authored under the rig, recorded before the object leaves it.
		follow->RecordInitialPose();
		// The target leaves the rig but keeps its world pose. If it stayed a child, each move of
		// the rig would move the target it is following.
		follow->transform().SetParent(LevelParts::LevelRoot(), true);
		// Current and target pose start out equal, so the first Follow has no gap to close and the
		// camera does not drift at the start.
		m_TargetPosition = m_CurrentPosition = follow->transform().position();
		m_TargetRotation = m_CurrentRotation = follow->transform().rotation();
		transform().SetPositionAndRotation(m_CurrentPosition, m_CurrentRotation);
	}
	SetDistanceFromTarget(TrainView::WagonCount() - 1);
}

void CameraManager::FollowTarget() {
	// The target moves even without a train; only the rig's easing and the trail need at least one
	// wagon.
	if (Mirrowick::Brenk::FollowSmoothDamp* const follow = m_TargetSmoothDamp.Get()) {
		follow->FollowTarget();
	}
	if (TrainView::WagonCount() > 0) {
		Follow();
		UpdateSpeedTrail();
	}
}

void CameraManager::Follow() {
	// Uses the fixed time step, so the easing speed is right only when this is driven by the fixed
	// update.
	const float step = Engine::Time::FixedDeltaTime();
	// Without a library the last follow speed stays in use, which is the minimum set in Start
	// until a first remap.
	if (const Library* const library = Library::Instance()) {
		m_CurrentFollowSpeed = Remap(CameraWagonSpeed(), library->MinMaxForwardSpeed, m_MinMaxFollowSpeed);
	}
	// Covers a share of the remaining gap: speed 5 with a step of 0.02 closes a tenth of it. The
	// clamp keeps a large product from carrying the camera past the target.
	m_CurrentPosition = Engine::Vector3::Lerp(m_CurrentPosition, m_TargetPosition,
	                                          Engine::Scalar::Clamp01(m_CurrentFollowSpeed * step));
	transform().SetPosition(m_CurrentPosition);
	m_CurrentRotation = Engine::Quaternion::Slerp(m_CurrentRotation, m_TargetRotation, m_CurrentFollowSpeed * step);
	transform().SetRotation(m_CurrentRotation);
	// The target is sampled after the rig has moved, so each call eases towards the pose recorded
	// by the call before.
	if (const Mirrowick::Brenk::FollowSmoothDamp* const follow = m_TargetSmoothDamp.Get()) {
		m_TargetPosition = follow->transform().position();
		m_TargetRotation = follow->transform().rotation();
	}
}

void CameraManager::UpdateSpeedTrail() {
	Engine::ParticleSystem* const trail = m_SpeedTrailEffect.Get();
	const Library* const library = Library::Instance();
	if (trail == nullptr || library == nullptr) {
		return;
	}
	const float speed = TrainView::WagonForwardSpeed(0);
	const Engine::Vector2 range = library->MinMaxEffectSpeed;
	// The flag makes Play and Stop run only when the speed crosses the threshold, not on each
	// call. A speed exactly at range.x changes nothing.
	if (!m_IsActiveEffect && speed > range.x) {
		trail->Play(true);
		m_IsActiveEffect = true;
	} else if (m_IsActiveEffect && speed < range.x) {
		trail->Stop(true);
		m_IsActiveEffect = false;
	}
	if (m_IsActiveEffect) {
		// The particle limit follows the speed while the trail is active; the cast drops the
		// fraction.
		trail->main().maxParticles = static_cast<int>(Remap(speed, range, m_MinMaxEffectCount));
	}
}

void CameraManager::SetFieldOfView() {
	Engine::Camera* const camera = m_Camera.Get();
	const Library* const library = Library::Instance();
	if (camera == nullptr || library == nullptr || TrainView::WagonCount() <= 0) {
		return;
	}
	// The clamp holds the angle inside the authored range when the speed leaves the library's
	// range; it needs x to be no larger than y.
	const float fieldOfView =
	    Engine::Scalar::Clamp(Remap(CameraWagonSpeed(), library->MinMaxForwardSpeed, m_MinMaxFieldOfView),
	                          m_MinMaxFieldOfView.x, m_MinMaxFieldOfView.y);
	camera->SetFieldOfView(fieldOfView);
}

// Pulls the camera back for a longer train, where index is that of the last wagon.
void CameraManager::SetDistanceFromTarget(const int index) {
	// Ends the earlier distance tween first, as two would otherwise drive the same axis at once.
	Engine::TweenManager::Default().Kill(DISTANCE_FROM_TARGET_ANIMATION_ID);
	Engine::Transform* const pivot = m_PivotPoint.Get();
	if (pivot == nullptr) {
		return;
	}
	// Here x is the larger limit and y the smaller. With x = -10, y = -20 and 0.5 per entity,
	// index 4 gives -12 and index 30 gives -25, raised to -20. Index -1, for no wagons, gives
	// -9.5, lowered to -10.
	float end = m_MinMaxDistanceFromTarget.x - m_DistancePerEntity * static_cast<float>(index);
	if (end < m_MinMaxDistanceFromTarget.y) {
		end = m_MinMaxDistanceFromTarget.y;
	} else if (end > m_MinMaxDistanceFromTarget.x) {
		end = m_MinMaxDistanceFromTarget.x;
	}
	// The duration grows with the distance, so the average speed stays the same: 2 units at speed
	// 4 take 0.5 seconds. The speed must not be zero.
	const float seconds = std::abs(pivot->localPosition().z - end) / m_SetDistanceSpeed;
	Engine::Tweens::LocalMoveAxis(*pivot, Engine::Axis::Z, end, seconds)
	    .SetEase(m_SetDistanceCurve)
	    .SetId(DISTANCE_FROM_TARGET_ANIMATION_ID);
}

void CameraManager::OnWagonCountChanged(const int count) {
	if (!m_IsInMultiplier) {
		SetDistanceFromTarget(count - 1);
	}
}

void CameraManager::SetMultiplierParameters(const bool inMultiplier) {
	m_IsInMultiplier = inMultiplier;
	// Count changes were ignored during multiplier mode, so leaving it catches up with the current
	// train length.
	if (!inMultiplier) {
		SetDistanceFromTarget(TrainView::WagonCount() - 1);
	}
}

void CameraManager::SetCameraRoot(const bool endLevel) {
	MoveAndRotateCameraRoot(endLevel ? m_CameraRootEndLevel.Get() : m_CameraRootLevel.Get());
}

void CameraManager::SetWinCameraRoot() {
	MoveAndRotateCameraRoot(m_CameraRootWin.Get());
}

void CameraManager::MoveAndRotateCameraRoot(const Engine::Transform* const root) {
	Engine::Transform* const cameraRoot = m_CameraRoot.Get();
	if (root == nullptr || cameraRoot == nullptr) {
		return;
	}
	// Local values are copied, so the camera root lands on the marker only if both sit in the same
	// parent space.
	static_cast<void>(Engine::Tweens::LocalMove(*cameraRoot, root->localPosition(), m_CameraRootDuration));
	static_cast<void>(Engine::Tweens::LocalRotate(*cameraRoot, root->localEulerAngles(), m_CameraRootDuration,
	                                              Engine::RotateMode::Fast));
}

void CameraManager::TriggerOnLandShaking() {
	if (Tarvo::Widgets::Shaker* const shaker = m_Shaker.Get()) {
		shaker->Shake(m_ShakeParameters);
	}
	if (Engine::Camera* const camera = m_Camera.Get()) {
		// m_LandYShake is the local y the tween heads for, not an added offset, and the curve
		// shapes the way there.
		Engine::Tweens::LocalMoveAxis(camera->transform(), Engine::Axis::Y, m_LandYShake, m_LandShakeDuration)
		    .SetEase(m_LandShakeCurve);
	}
}

void CameraManager::Show() {
	if (Engine::Camera* const camera = m_Camera.Get()) {
		camera->SetEnabled(true);
	}
}

void CameraManager::Hide() {
	if (Engine::Camera* const camera = m_Camera.Get()) {
		camera->SetEnabled(false);
	}
}
} // namespace Mirrowick::Brenk
