/*
 * Assembles the sample scenes from primitives, with no assets loaded from disk. Each builder lays
 * out the stage, creates its object inactive, adds and wires the components, and activates the
 * object last, so that they wake fully configured. The pool scenes put the demo component on the
 * pool's own object, which means one activation starts both. Register wraps the builders as scene
 * callbacks and drops their return values.
 */
#include "devtools/package_demos/PackageDemoScenes.h"

#include "devtools/package_demos/BezierCurveDemo.h"
#include "devtools/package_demos/DEMO_ObjectPool.h"

#include "devtools/sample_ui/SampleUi.h"

#include "foundations/pooling/ObjectPool.h"
#include "toolkit/bezier/BezierPath.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"

#include <memory>
#include <string>

namespace Tarvo::Samples {
using namespace SampleUi;

namespace {
// A camera facing the plane z = 1 from the front, with a light, and the sample's one line of help.
void Stage(const std::string_view help) {
	Engine::Camera& camera = Engine::SceneObject::Create("Main Camera").AddComponent<Engine::Camera>();
	// From z = -14 the plane z = 1 is 15 units away.
	camera.transform().SetPosition({0.0f, 0.0f, -14.0f});
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor(BACKGROUND);
	Engine::SceneObject& light = Engine::SceneObject::Create("Light");
	light.AddComponent<Engine::Light>();
	light.transform().SetEulerAngles({40.0f, -30.0f, 0.0f});
	Label(MakeCanvas().transform(), "Help", At(0.0f, 310.0f, 380.0f, 40.0f), help, 22.0f);
}

// An inactive pool over template, filled when it wakes.
Pooling::ObjectPool& MakePool(Engine::SceneObject& pooled, const int count) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Pool");
	// Switched off before the pool component is added, since the template and count are assigned
	// afterwards and must be there when it wakes. The caller has to activate the object.
	object.SetActive(false);
	Pooling::ObjectPool& pool = object.AddComponent<Pooling::ObjectPool>();
	pool.m_PooledObject = &pooled;
	pool.m_InitialCount = count;
	return pool;
}
} // namespace

PackageDemoScenes::ObjectPoolParts PackageDemoScenes::BuildObjectPool() {
	Stage("Space: take a cube for a second");
	Engine::SceneObject& cube = Engine::SceneObject::Create("Cube");
	// The template itself stays out of the scene; what the player sees comes from the pool.
	cube.SetActive(false);
	cube.AddComponent<Engine::MeshFilter>().SetMesh(Engine::PrimitiveMesh::Box());
	cube.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Coloured(ACCENT));
	ObjectPoolParts parts;
	parts.Pool = &MakePool(cube, 8);
	parts.Demo = &parts.Pool->sceneObject().AddComponent<Pooling::Demo::DEMO_ObjectPool>();
	parts.Demo->m_Pool = parts.Pool;
	// Activation comes after m_Pool is set, so the demo's first update already has a pool to take
	// from.
	parts.Pool->sceneObject().SetActive(true);
	return parts;
}

PackageDemoScenes::ParticlePoolParts PackageDemoScenes::BuildParticlePool() {
	Stage("Space: a burst of sparks");
	Engine::SceneObject& sparks = Engine::SceneObject::Create("Sparks");
	sparks.SetActive(false);
	Engine::ParticleSystem& particles = sparks.AddComponent<Engine::ParticleSystem>();
	particles.main().duration = 0.5f;
	// The effect has to end by itself, because a stopped effect is what goes back to the pool.
	// Emission lasts 0.5 seconds and a particle lives 0.6, so a burst is over after about 1.1
	// seconds.
	particles.main().loop = false;
	particles.main().startLifetime = 0.6f;
	particles.main().startSpeed = 4.0f;
	particles.main().startSize = 0.25f;
	particles.main().startColor = {1.0f, 0.8f, 0.3f, 1.0f};
	sparks.AddComponent<Pooling::PooledParticle>();
	ParticlePoolParts parts;
	parts.Pool = &MakePool(sparks, 4);
	parts.Demo = &parts.Pool->sceneObject().AddComponent<Pooling::Demo::DEMO_ParticlePool>();
	parts.Demo->m_Pool = parts.Pool;
	parts.Pool->sceneObject().SetActive(true);
	return parts;
}

Bezier::BezierPath& PackageDemoScenes::BuildBezierCurve() {
	Stage("Spheres along the path");
	Engine::SceneObject& object = Engine::SceneObject::Create("Path");
	object.SetActive(false);
	Bezier::BezierPath& path = object.AddComponent<Bezier::BezierPath>();
	// One S-shaped segment across the view.
	path.Curve().Points() = {{-4.0f, -4.0f, 1.0f}, {-4.0f, 5.0f, 1.0f}, {4.0f, -5.0f, 1.0f}, {4.0f, 4.0f, 1.0f}};
	// Both normals point toward negative z, the side on which the camera stands.
	path.Curve().SetNormals({Engine::Vector3::back, Engine::Vector3::back});
	Bezier::Demo::BezierCurveDemo& demo = object.AddComponent<Bezier::Demo::BezierCurveDemo>();
	// Overrides the default of 0.1, giving fewer and larger spheres; the resolution keeps its
	// default of 10.
	demo.m_Spacing = 0.4f;
	object.SetActive(true);
	return path;
}

void PackageDemoScenes::Register() {
	Engine::SceneManager::RegisterScene(std::string(OBJECT_POOL), [] { static_cast<void>(BuildObjectPool()); });
	Engine::SceneManager::RegisterScene(std::string(PARTICLE_POOL), [] { static_cast<void>(BuildParticlePool()); });
	Engine::SceneManager::RegisterScene(std::string(BEZIER_CURVE), [] { static_cast<void>(BuildBezierCurve()); });
}
} // namespace Tarvo::Samples
