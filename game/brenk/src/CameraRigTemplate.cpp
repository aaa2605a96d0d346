/*
 * Assembles the camera rig in code as a tree of scene objects and hands the manager on its root
 * references to the parts. Create fills in the manager's ranges first, because AddCamera reads one
 * of them to place the pivot. The chain runs rig, pivot, camera root, camera, while the smoothing
 * object and the reference poses hang directly off the rig.
 */
#include "CameraRigTemplate.h"

#include "game/brenk/CameraManager.h"
#include "game/brenk/FollowSmoothDamp.h"

#include "toolkit/widgets/Shaker.h"

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace Mirrowick::Brenk::CameraRigTemplate {
namespace {
// The pose is written after parenting, so position and angles are local to the parent and follow
// it when the rig is placed.
Engine::SceneObject& Child(Engine::SceneObject& parent, const std::string& name, const Engine::Vector3& position,
                           const Engine::Vector3& eulerAngles = Engine::Vector3::zero) {
	Engine::SceneObject& child = Engine::SceneObject::Create(name);
	child.transform().SetParent(&parent.transform(), false);
	child.transform().SetLocalPosition(position);
	child.transform().SetLocalEulerAngles(eulerAngles);
	return child;
}

// The camera root's pose while playing: far enough behind the lead wagon that a one-wagon train on the menu sits
// above the bottom banner. The other two poses look at the run-out from higher up and at the winning train from its
// side.
const Engine::Vector3 LEVEL_ROOT_POSITION{0.0f, 9.0f, -3.0f};
const Engine::Vector3 LEVEL_ROOT_ANGLES{36.0f, 0.0f, 0.0f};

void AddSmoothFollow(Engine::SceneObject& rig, CameraManager& manager) {
	Engine::SceneObject& smoothFollow = Child(rig, "SmoothFollow", {0.0f, 1.0f, 0.0f});
	FollowSmoothDamp& follow = smoothFollow.AddComponent<FollowSmoothDamp>();
	follow.m_MoveXSmoothing = 0.25f;
	follow.m_MoveYSmoothing = 0.4f;
	follow.m_MoveZSmoothing = 0.05f;
	follow.m_RotationSmoothing = 0.3f;
	// The marker starts exactly on the smoothing object, with no offset of its own.
	follow.m_FollowerTarget = Child(smoothFollow, "FollowerTarget", Engine::Vector3::zero).transform();
	manager.m_TargetSmoothDamp = follow;
}

void AddCamera(Engine::SceneObject& rig, CameraManager& manager) {
	// The near end of the distance range is the start: with x at -6 the pivot sits 6 units behind
	// the rig's origin.
	Engine::SceneObject& pivot = Child(rig, "Pivot", {0.0f, 0.0f, manager.m_MinMaxDistanceFromTarget.x});
	Engine::SceneObject& cameraRoot = Child(pivot, "CameraRoot", LEVEL_ROOT_POSITION, LEVEL_ROOT_ANGLES);
	Engine::SceneObject& cameraObject = Child(cameraRoot, "Camera", Engine::Vector3::zero);
	Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
	// Create does not set the field of view range, so the value used here is the manager's own
	// default.
	camera.SetFieldOfView(manager.m_MinMaxFieldOfView.x);
	camera.SetFarClipPlane(600.0f);
	camera.SetBackgroundColor({0.55f, 0.78f, 0.95f, 1.0f});
	manager.m_Camera = camera;
	manager.m_Shaker = cameraObject.AddComponent<Tarvo::Widgets::Shaker>();

	// As a child of the camera the trail moves and turns with it. It sits 12 units ahead and is
	// turned by 180 degrees, so it faces back towards the lens.
	Engine::SceneObject& trail = Child(cameraObject, "SpeedTrail", {0.0f, 0.0f, 12.0f}, {0.0f, 180.0f, 0.0f});
	Engine::ParticleSystem& particles = trail.AddComponent<Engine::ParticleSystem>();
	// Keeps the trail silent until something starts it explicitly.
	particles.main().playOnAwake = false;
	particles.main().startLifetime = 0.4f;
	particles.main().startSpeed = 30.0f;
	particles.main().startSize = 0.08f;
	particles.main().shapeAngle = 40.0f;
	particles.main().rateOverTime = 80.0f;
	particles.main().startColor = {1.0f, 1.0f, 1.0f, 0.6f};
	manager.m_SpeedTrailEffect = particles;

	manager.m_PivotPoint = pivot.transform();
	manager.m_CameraRoot = cameraRoot.transform();
	// These poses are children of the rig, not of the pivot. The level pose has the same local
	// values as the camera root but not the same place: with the pivot at z -6 the camera root
	// starts at z -9 in rig space, while this pose is at z -3. Comparisons between them therefore
	// hold for local values only.
	manager.m_CameraRootLevel = Child(rig, "CameraRootLevel", LEVEL_ROOT_POSITION, LEVEL_ROOT_ANGLES).transform();
	manager.m_CameraRootEndLevel =
	    Child(rig, "CameraRootEndLevel", {0.0f, 10.0f, -3.0f}, {32.0f, 0.0f, 0.0f}).transform();
	manager.m_CameraRootWin = Child(rig, "CameraRootWin", {6.0f, 4.0f, 10.0f}, {12.0f, -130.0f, 0.0f}).transform();
}
} // namespace

Engine::SceneObject& Create() {
	Engine::SceneObject& rig = Engine::SceneObject::Create("CameraRig");
	CameraManager& manager = rig.AddComponent<CameraManager>();
	manager.m_MinMaxFollowSpeed = {4.0f, 12.0f};
	manager.m_MinMaxEffectCount = {10.0f, 60.0f};
	// Must be set before AddCamera, which takes the pivot's starting depth from x.
	manager.m_MinMaxDistanceFromTarget = {-6.0f, -12.0f};
	manager.m_ShakeParameters.Strength = 30.0f;
	manager.m_ShakeParameters.Duration = 0.3f;
	AddSmoothFollow(rig, manager);
	AddCamera(rig, manager);
	return rig;
}
} // namespace Mirrowick::Brenk::CameraRigTemplate
