/*
 * Makes the camera, rail and building components known to the authored-object loader and registers
 * three templates built in code. The components are registered under the names authored data uses
 * for them. The templates are registered as factory functions, which build the camera rig, the
 * rail-mesh holder and the sleeper link.
 */
#include "game/brenk/CameraAndRailTypes.h"

#include "game/brenk/BezierPathSpawner.h"
#include "game/brenk/Building.h"
#include "game/brenk/BuildingPathDetection.h"
#include "game/brenk/BuildingPlacer.h"
#include "game/brenk/CameraManager.h"
#include "game/brenk/CameraPathFollower.h"
#include "game/brenk/CameraTransition.h"
#include "game/brenk/FastLevelBuilder.h"
#include "game/brenk/FollowSmoothDamp.h"
#include "game/brenk/PathLinker.h"
#include "game/brenk/RailMeshGenerator.h"

#include "CameraRigTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Shader.h"
#include "engine/resources/AuthoredObjects.h"

#include <memory>

namespace Mirrowick::Brenk {
namespace {
// Each call makes a new material, so changing the colour of one part does not affect another.
std::shared_ptr<Engine::Material> LitMaterial(const Engine::Color& color) {
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
	material->SetColor(color);
	return material;
}

// The rail-mesh holder: the main tube (sub-mesh 0) in steel, the side tubes (sub-mesh 1) darker.
Engine::SceneObject& CreatePathMeshHolder() {
	Engine::SceneObject& holder = Engine::SceneObject::Create("PathMesh");
	// The filter gets no mesh here; the holder only brings the components and materials a
	// generated mesh needs.
	holder.AddComponent<Engine::MeshFilter>();
	holder.AddComponent<Engine::MeshRenderer>().SetSharedMaterials(
	    {LitMaterial({0.62f, 0.64f, 0.68f, 1.0f}), LitMaterial({0.36f, 0.30f, 0.26f, 1.0f})});
	return holder;
}

// A sleeper across the rails under the path, laid along it every fourth link sample.
Engine::SceneObject& CreateRailsLinker() {
	Engine::SceneObject& link = Engine::SceneObject::Create("RailsLinker");
	Engine::SceneObject& sleeper = Engine::SceneObject::Create("Sleeper");
	// The false keeps the sleeper's local pose as it is instead of preserving its world pose.
	sleeper.transform().SetParent(&link.transform(), false);
	// The offset sits on the child, so the link itself can be placed exactly on a path sample. The
	// box is 0.12 high, which puts the sleeper's top 0.39 below the path.
	sleeper.transform().SetLocalPosition({0.0f, -0.45f, 0.0f});
	sleeper.AddComponent<Engine::MeshFilter>().SetSharedMesh(Engine::PrimitiveMesh::Box({1.5f, 0.12f, 0.3f}));
	sleeper.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(LitMaterial({0.45f, 0.32f, 0.22f, 1.0f}));
	return link;
}
} // namespace

// Called from RegisterAuthoredTypes after the content types, so that the templates registered here
// take precedence over content of the same name.
void RegisterCameraAndRailTypes() {
	using Engine::AuthoredObjects;
	// The string is the key that authored data refers to, separate from the C++ class name;
	// changing it breaks data that uses the old one.
	AuthoredObjects::RegisterComponent<CameraManager>("CameraManager");
	AuthoredObjects::RegisterComponent<FollowSmoothDamp>("FollowSmoothDamp");
	AuthoredObjects::RegisterComponent<CameraPathFollower>("CameraPathFollower");
	AuthoredObjects::RegisterComponent<CameraTransition>("CameraTransition");
	AuthoredObjects::RegisterComponent<RailMeshGenerator>("RailMeshGenerator");
	AuthoredObjects::RegisterComponent<BezierPathSpawner>("BezierPathSpawner");
	AuthoredObjects::RegisterComponent<Building>("Building");
	AuthoredObjects::RegisterComponent<BuildingPlacer>("BuildingPlacer");
	AuthoredObjects::RegisterComponent<BuildingPathDetection>("BuildingPathDetection");
	AuthoredObjects::RegisterComponent<PathLinker>("PathLinker");
	AuthoredObjects::RegisterComponent<FastLevelBuilder>("FastLevelBuilder");
	// The function itself is handed over, not its result, so registration creates no scene
	// objects.
	Engine::Templates::Register("CameraRig", CameraRigTemplate::Create);
	Engine::Templates::Register("PathMesh", CreatePathMeshHolder);
	Engine::Templates::Register("RailsLinker", CreateRailsLinker);
}
} // namespace Mirrowick::Brenk
