/*
 * Builds a playable runner scene out of primitive shapes on top of the sample game. Build
 * registers RunnerLevel as a template, builds the sample game, removes its camera and makes that
 * template the library's one level. Inside RunnerLevel the track comes first, because the coins
 * and the runner both read the joined path. The ground and the coin burst stand outside the level,
 * so they are made once per scene and not once per level.
 */
#include "devtools/runner_demo/RunnerDemoScene.h"

#include "game_template/runner/CoinBehaviour.h"
#include "game_template/runner/FinishLineBehaviour.h"
#include "game_template/runner/PathBuilder.h"
#include "game_template/runner/RunnerBehaviour.h"

#include "game_template/coin_widgets/CoinInstantiator.h"
#include "game_template/snippets/Library.h"

#include "devtools/sample_game_demo/SampleGameScenes.h"
#include "devtools/sample_ui/SampleUi.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace Quennel::RunnerTemplate {
using namespace Tarvo::Samples::SampleUi;
using Engine::Color;
using Engine::Vector3;

namespace {
const Color GOLD{0.98f, 0.8f, 0.2f, 1.0f};
const Color ROAD{0.35f, 0.36f, 0.4f, 1.0f};
// The track: three pieces the path builder joins, a bend between two straights.
const std::vector<std::vector<Vector3>> PIECES{{{0, 0, 0}, {0, 0, 7}, {0, 0, 13}, {0, 0, 20}},
                                               {{0, 0, 20}, {0, 0, 27}, {8, 0, 33}, {8, 0, 40}},
                                               {{8, 0, 40}, {8, 0, 47}, {8, 0, 53}, {8, 0, 62}}};

Engine::SceneObject& Child(const std::string& name, Engine::Transform& parent) {
	Engine::SceneObject& child = Engine::SceneObject::Create(name);
	child.transform().SetParent(&parent, false);
	return child;
}

Engine::SceneObject& Shape(Engine::Transform& parent, const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                           const Color& colour) {
	Engine::SceneObject& shape = Child(name, parent);
	shape.AddComponent<Engine::MeshFilter>().SetMesh(std::move(mesh));
	shape.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Coloured(colour));
	return shape;
}

// The pieces are made as children of the builder's own object, and all of them exist before the
// builder is asked to gather and join them. The returned path is a component of the Track object,
// so the reference is good only while the level lives.
Tarvo::Bezier::BezierPath& JoinedPath(Engine::Transform& level) {
	Engine::SceneObject& root = Child("Track", level);
	PathBuilder& builder = root.AddComponent<PathBuilder>();
	builder.m_BuiltPath = &root.AddComponent<Tarvo::Bezier::BezierPath>();
	for (std::size_t i = 0; i < PIECES.size(); ++i) {
		Tarvo::Bezier::BezierPath& piece =
		    Child("Piece" + std::to_string(i), root.transform()).AddComponent<Tarvo::Bezier::BezierPath>();
		// Each piece starts where the one before it ends, and the control points on both sides of
		// a joint lie on one line with it: z 13, 20 and 27 at x 0. That keeps the joined track
		// free of a kink.
		piece.Curve().Points() = PIECES[i];
		piece.Curve().SetNormals({Vector3::up, Vector3::up});
	}
	builder.GetEveryChildrenPaths();
	builder.BuildPath();
	Tarvo::Bezier::BezierPath& path = *builder.m_BuiltPath.Get();
	// The road: one flat slab per unit of track, turned along it.
	const std::vector<Vector3> points = path.Curve().CalculateEvenlySpacedPoints(1.0f, 10.0f);
	// Each slab spans two neighbouring points, so n points give n - 1 slabs. Writing i + 1 on the
	// left keeps the test right for an empty list, where size() - 1 would wrap. A slab is 1.3 long
	// for a spacing of about 1, so neighbours overlap and leave no gaps in the bend.
	for (std::size_t i = 0; i + 1 < points.size(); ++i) {
		Engine::Transform& slab =
		    Shape(root.transform(), "Road", Engine::PrimitiveMesh::Box({5.0f, 0.1f, 1.3f}), ROAD).transform();
		slab.SetPosition(Vector3::Lerp(points[i], points[i + 1], 0.5f));
		slab.SetRotation(Engine::Quaternion::LookRotation(points[i + 1] - points[i]));
	}
	return path;
}

// The pawn and the camera are both children of the runner object. The camera does not hang from
// the pawn, so it follows the run along the track but not the pawn's sideways shift.
RunnerBehaviour& Runner(Engine::Transform& level, Tarvo::Bezier::BezierPath& path) {
	Engine::SceneObject& object = Child("Runner", level);
	Engine::SceneObject& pawn = Shape(object.transform(), "Pawn", Engine::PrimitiveMesh::Capsule(0.4f, 1.6f), GOLD);
	// Half the height of 1.6, so the capsule stands on the track instead of sinking into it.
	pawn.transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
	pawn.AddComponent<Engine::BoxCollider>().SetSize({0.8f, 1.6f, 0.8f});
	// Kinematic, so the pawn is moved by code and not by gravity or collisions.
	pawn.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
	Engine::Animator& animator = pawn.AddComponent<Engine::Animator>();
	animator.AddParameter({"Speed"});
	Engine::SceneObject& camera = Child("Main Camera", object.transform());
	camera.transform().SetLocalPosition({0.0f, 6.0f, -8.0f});
	camera.transform().SetLocalEulerAngles({26.0f, 0.0f, 0.0f});
	Engine::Camera& lens = camera.AddComponent<Engine::Camera>();
	lens.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	lens.SetBackgroundColor({0.55f, 0.75f, 0.92f, 1.0f});

	RunnerBehaviour& runner = object.AddComponent<RunnerBehaviour>();
	runner.SetControlType(ControlType::TRANSLATION_CONTROL);
	runner.SetSpeed(8.0f);
	runner.SetPath(&path);
	// The road is 5 wide, 2.5 to each side. A shift of 2 plus the pawn's half width of 0.4 reaches
	// 2.4, so the pawn stays on the road.
	runner.SetTranslationClampedValue({-2.0f, 2.0f});
	runner.SetRunnerPawn(&pawn.transform());
	runner.SetAnimator(&animator);
	return runner;
}

void Coin(Engine::Transform& level, const Vector3& at) {
	Engine::SceneObject& object = Child("Coin", level);
	// Raised by half the zone's height of 1.6, so the zone reaches from the track up to 1.6, the
	// same span as the pawn's collider.
	object.transform().SetPosition(at + Vector3(0.0f, 0.8f, 0.0f));
	Engine::BoxCollider& zone = object.AddComponent<Engine::BoxCollider>();
	zone.SetSize({1.0f, 1.6f, 1.0f});
	// A trigger reports the pawn's touch without blocking its way.
	zone.SetIsTrigger(true);
	Engine::SceneObject& mesh = Shape(object.transform(), "Mesh", Engine::PrimitiveMesh::Cylinder(0.45f, 0.12f), GOLD);
	mesh.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
	Engine::ParticleSystem& sparkles = Child("Sparkles", object.transform()).AddComponent<Engine::ParticleSystem>();
	// Silent until something plays it. One play then lasts 0.3 seconds at 40 particles a second,
	// about 12 sparkles.
	sparkles.main().playOnAwake = false;
	sparkles.main().loop = false;
	sparkles.main().duration = 0.3f;
	sparkles.main().rateOverTime = 40.0f;
	sparkles.main().startLifetime = 0.6f;
	sparkles.main().startSize = 0.25f;
	sparkles.main().startColor = GOLD;
	CoinBehaviour& coin = object.AddComponent<CoinBehaviour>();
	coin.m_Mesh = &mesh;
	coin.m_DestroyParticle = &sparkles;
	coin.m_CoinValue = 5;
}

/// Coins every 6 units from 8 on, alternately left and right of the track.
void Coins(Engine::Transform& level, const Tarvo::Bezier::BezierPath& path) {
	// Points lie 0.5 apart, so index 16 is 8 units along and a step of 12 is 6 units. Changing the
	// spacing means changing both numbers.
	const std::vector<Vector3> points = path.Curve().CalculateEvenlySpacedPoints(0.5f, 10.0f);
	// A coin's zone at 1.5 covers 1.0 to 2.0 from the middle. A pawn running in the middle reaches
	// only 0.4 and misses it, while the allowed shift of 2 brings every coin within reach.
	float side = -1.5f;
	for (std::size_t i = 16; i + 1 < points.size() - 8; i += 12) {
		// Up crossed with the direction of travel points right: (0, 1, 0) and (0, 0, 0.5) give
		// (0.5, 0, 0), normalised to (1, 0, 0). The first coin therefore lands near x -1.5, z 8,
		// and in the bend the offset turns with the track.
		const Vector3 right = Vector3::Cross(Vector3::up, points[i + 1] - points[i]).normalized();
		Coin(level, points[i] + right * side);
		side = -side;
	}
}

void FinishLine(Engine::Transform& level, const Vector3& at) {
	Engine::SceneObject& line = Child("FinishLine", level);
	line.transform().SetPosition(at);
	Engine::BoxCollider& zone = line.AddComponent<Engine::BoxCollider>();
	// Wider than the road's 5 units, so the pawn cannot run past it. The gate is never turned; it
	// fits because the last piece runs straight along z.
	zone.SetSize({6.0f, 4.0f, 1.0f});
	zone.SetIsTrigger(true);
	Shape(line.transform(), "Banner", Engine::PrimitiveMesh::Box({5.6f, 0.4f, 0.4f}), Color::white)
	    .transform()
	    .SetLocalPosition({0.0f, 3.0f, 0.0f});
	for (const float x : {-2.8f, 2.8f}) {
		Shape(line.transform(), "Post", Engine::PrimitiveMesh::Box({0.3f, 3.0f, 0.3f}), Color::white)
		    .transform()
		    .SetLocalPosition({x, 1.5f, 0.0f});
	}
	Engine::SceneObject& confetti = Child("FX_Confettis", line.transform());
	confetti.transform().SetLocalPosition({0.0f, 3.0f, 0.0f});
	confetti.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
	Engine::ParticleSystem& burst = confetti.AddComponent<Engine::ParticleSystem>();
	burst.main().rateOverTime = 80.0f;
	burst.main().startLifetime = 1.5f;
	burst.main().startSize = 0.3f;
	burst.main().gravityModifier = 0.4f;
	burst.main().shapeAngle = 50.0f;
	burst.main().startColor = {0.95f, 0.35f, 0.6f, 1.0f};
	// Inactive from the start, so no confetti falls at the line while the level is only being
	// built.
	confetti.SetActive(false);
	line.AddComponent<FinishLineBehaviour>().FX_Confettis = &confetti;
}

/// The burst of a collected coin, flying to the sample game's coin picture.
void CoinBurst() {
	Engine::Transform& canvas = MakeCanvas().transform();
	// Unseen, over the sample game's coin picture: the burst flies there.
	Engine::Image& icon = Box(canvas, "CoinTarget", At(-170.0f, 320.0f, 30.0f, 30.0f), Color{0.0f, 0.0f, 0.0f, 0.0f});
	Engine::SceneObject& templates = Child("Templates", canvas);
	// The parent is switched off and not the coin itself, so the template stays unseen while its
	// own active flag stays on.
	templates.SetActive(false);
	GameTemplate::UIWidget::CoinInstantiator& burst =
	    canvas.sceneObject().AddComponent<GameTemplate::UIWidget::CoinInstantiator>();
	// The target repeats the place BuildCoins gives its CoinIcon, (-170, 320) at 30 by 30. Moving
	// one means moving the other.
	burst.m_UIHolder = &icon.sceneObject();
	burst.m_Template = &Box(templates.transform(), "FlyingCoin", At(0.0f, 0.0f, 24.0f, 24.0f), GOLD).sceneObject();
	burst.m_DisplayEveryObject = true;
	burst.m_ExplosionRadius = 60;
}

/// The level the sample game's level manager builds at every menu: the track, its coins, the finish and the runner
/// with its camera.
Engine::SceneObject& RunnerLevel() {
	Engine::SceneObject& level = Engine::SceneObject::Create(std::string(RunnerDemoScene::LEVEL));
	Tarvo::Bezier::BezierPath& path = JoinedPath(level.transform());
	Coins(level.transform(), path);
	// One unit before the end of the path: (8, 0, 62) becomes (8, 0, 61), so the runner meets the
	// zone before the track runs out.
	FinishLine(level.transform(), PIECES.back().back() - Vector3(0.0f, 0.0f, 1.0f));
	static_cast<void>(Runner(level.transform(), path));
	return level;
}
} // namespace

GameTemplate::Snippets::Demo::SampleGameScenes::GameParts RunnerDemoScene::Build() {
	Engine::Templates::Register(std::string(LEVEL), RunnerLevel);
	GameTemplate::Snippets::Demo::SampleGameScenes::GameParts parts =
	    GameTemplate::Snippets::Demo::SampleGameScenes::BuildSampleGame();
	// The runner brings its own camera.
	if (Engine::Camera* const stage = Engine::Object::FindFirstOfType<Engine::Camera>()) {
		Engine::Object::DestroyImmediate(&stage->sceneObject());
	}
	// Assigning replaces the whole list, so it has to follow BuildSampleGame for the runner level
	// to be the only one left.
	GameTemplate::Snippets::Library::Instance()->m_Levels = {std::string(LEVEL)};
	// Centred at (4, 30), the plane covers x -36 to 44 and z -30 to 90, the whole track with room
	// around it. At -0.05 it lies level with the underside of the 0.1 thick road slabs, so the two
	// surfaces do not flicker into each other.
	Shape(Engine::SceneObject::Create("World").transform(), "Ground", Engine::PrimitiveMesh::Plane({80.0f, 120.0f}),
	      {0.42f, 0.7f, 0.42f, 1.0f})
	    .transform()
	    .SetPosition({4.0f, -0.05f, 30.0f});
	CoinBurst();
	return parts;
}

void RunnerDemoScene::Register() {
	Engine::SceneManager::RegisterScene(std::string(NAME), [] { static_cast<void>(Build()); });
}
} // namespace Quennel::RunnerTemplate
