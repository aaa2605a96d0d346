/*
 * Builds the models, the empty level template and the ready-laid level that the sample runs on.
 * Small helpers make children, boxes and rails; the brick functions combine them into a root with
 * a LevelBrick, its slabs and at least one path in the brick's own frame. MakeCreatorDemoCatalogue
 * hangs everything under one inactive root, lists the models by type, then instantiates a fixed
 * row of them into a second level and has its builder place them and build the path. The pointers
 * it returns refer to objects in the scene and own nothing.
 */
#include "CreatorDemoBricks.h"

#include "game_template/level_creator_demo/DEMO_Character.h"
#include "game_template/level_creator_demo/DEMO_CharacterFollower.h"
#include "game_template/level_creator_demo/DEMO_DoublePathSwitcher.h"
#include "game_template/level_creator_demo/DEMO_PathSwitcher.h"

#include "devtools/sample_ui/SampleUi.h"

#include "toolkit/bezier/BezierPath.h"
#include "toolkit/path_follower/PathFollower.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

#include <string>
#include <utility>

namespace Quennel::Demos::Detail {
namespace {
using Engine::Color;
using Engine::Vector3;
using Programming::ProceduralGeneration::FlipType;
using Programming::ProceduralGeneration::LevelBrick;
using Programming::ProceduralGeneration::LevelBuilder;
using Programming::ProceduralGeneration::LevelInfo;
using T = Programming::ProceduralGeneration::LevelBrickType;
using PathList = LevelBrick::PathList;

// The first six colour slabs and rocks by kind of brick; GOLD marks the coins and the character,
// and RAIL the path lines.
const Color GREEN{0.3f, 0.72f, 0.4f, 1.0f};
const Color RED{0.85f, 0.3f, 0.3f, 1.0f};
const Color STONE{0.55f, 0.56f, 0.6f, 1.0f};
const Color BLUE{0.3f, 0.48f, 0.85f, 1.0f};
const Color VIOLET{0.55f, 0.4f, 0.8f, 1.0f};
const Color SAND{0.8f, 0.7f, 0.45f, 1.0f};
const Color GOLD{0.98f, 0.8f, 0.2f, 1.0f};
const Color RAIL{0.15f, 0.15f, 0.18f, 1.0f};

Engine::SceneObject& Child(const std::string& name, Engine::Transform& parent) {
	Engine::SceneObject& child = Engine::SceneObject::Create(name);
	child.transform().SetParent(&parent, false);
	return child;
}

// The size goes into the mesh and the transform's scale stays untouched, so children of a block
// are not stretched and Character can later swap the mesh without undoing a scale. No collider is
// added: blocks are there to be seen, and the zones and the character bring their own.
Engine::SceneObject& Block(Engine::Transform& parent, const std::string& name, const Vector3& centre,
                           const Vector3& size, const Color& colour) {
	Engine::SceneObject& block = Child(name, parent);
	block.transform().SetLocalPosition(centre);
	block.AddComponent<Engine::MeshFilter>().SetMesh(Engine::PrimitiveMesh::Box(size));
	block.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Tarvo::Samples::SampleUi::Coloured(colour));
	return block;
}

/// A path in the brick's frame through the four points, drawn as a dark line just above the slab.
Engine::Handle<Tarvo::Bezier::BezierPath> Rail(Engine::Transform& brick, const std::string& name,
                                               std::vector<Vector3> points) {
	Engine::SceneObject& object = Child(name, brick);
	Tarvo::Bezier::BezierPath& path = object.AddComponent<Tarvo::Bezier::BezierPath>();
	// Points stay in the brick's frame, so a copy of the brick carries its rail along wherever it
	// is placed.
	path.SetUseWorldSpace(false);
	path.Curve().Points() = std::move(points);
	// Four points make one segment, with one normal for each of its two ends.
	path.Curve().SetNormals({Vector3::up, Vector3::up});
	// The line is sampled from the curve, so the points must be set before this call.
	std::vector<Vector3> line = path.Curve().CalculateEvenlySpacedPoints(0.5f, 10.0f);
	for (Vector3& point : line) {
		// A slab is 0.5 high and centred on y = 0, so its top is at 0.25; lifting the line by 0.32
		// leaves it 0.07 clear. Only the drawn copy is lifted, the path itself stays at y = 0.
		point.y += 0.32f;
	}
	Engine::LineRenderer& renderer = object.AddComponent<Engine::LineRenderer>();
	renderer.SetUseWorldSpace(false);
	renderer.SetPositions(std::move(line));
	renderer.SetWidthMultiplier(0.18f);
	renderer.SetStartColor(RAIL);
	renderer.SetEndColor(RAIL);
	return &path;
}

// The two middle points are pushed sideways by the bulge while both ends stay on x = 0, so a
// bulging rail starts and ends where the straight one does. A cubic curve reaches three quarters
// of the bulge at its middle: -3.4 takes the rail to x = -2.55.
std::vector<Vector3> Straight(const float length, const float bulge = 0.0f) {
	return {{0, 0, 0}, {bulge, 0, length * 0.3f}, {bulge, 0, length * 0.7f}, {0, 0, length}};
}

// The brick starts at its own origin and runs along +z. With length 10 the slab is centred at z =
// 5 and covers 0 to 10, and the end position is (0, 0, 10), the same point where Straight(10)
// ends. Slab, rail and end must share one length, or neighbouring bricks would not meet. The
// caller still has to add the paths.
LevelBrick& Brick(Engine::Transform& catalogue, const std::string& name, const T type, const float length,
                  const Color& colour, const float width = 5.0f) {
	Engine::SceneObject& root = Child(name, catalogue);
	LevelBrick& brick = root.AddComponent<LevelBrick>();
	brick.SetLevelBrickType(type);
	brick.SetEndBrickPosition({0.0f, 0.0f, length});
	Block(root.transform(), "Slab", {0.0f, 0.0f, length * 0.5f}, {width, 0.5f, length}, colour);
	return brick;
}

void StraightRail(LevelBrick& brick, const float length) {
	brick.SetPaths({Rail(brick.transform(), "Rail", Straight(length))});
}

/// The trigger zone across the brick near its start.
Engine::BoxCollider& Zone(LevelBrick& brick) {
	Engine::SceneObject& zone = Child("SwitchZone", brick.transform());
	// With the size below, the zone covers x from -3 to 3, y from -0.5 to 2.5 and z from 1 to 2,
	// so the character meets it soon after entering the brick.
	zone.transform().SetLocalPosition({0.0f, 1.0f, 1.5f});
	Engine::BoxCollider& collider = zone.AddComponent<Engine::BoxCollider>();
	collider.SetSize({6.0f, 3.0f, 1.0f});
	collider.SetIsTrigger(true);
	return collider;
}

// Variant 0 is 12 long and any other value gives 16, which puts the rocks at z = 6.6 or 8.8.
LevelBrick& Obstacles(Engine::Transform& catalogue, const int variant) {
	const float length = variant == 0 ? 12.0f : 16.0f;
	LevelBrick& brick = Brick(catalogue, "Obstacles_" + std::to_string(variant), T::ObstacleSmall, length, STONE);
	StraightRail(brick, length);
	std::vector<Engine::Handle<Engine::Transform>> blocks;
	for (int i = 0; i < 3; ++i) {
		// The rocks stand at x = -1.6, 0 and 1.6, each 1 wide, leaving gaps of 0.6. Their centre
		// at y = 0.75 rests them on the slab top at 0.25.
		const float x = 1.6f * static_cast<float>(i - 1);
		blocks.emplace_back(
		    &Block(brick.transform(), "Rock" + std::to_string(i), {x, 0.75f, length * 0.55f}, {1.0f, 1.0f, 1.0f}, RED)
		         .transform());
	}
	brick.SetTransformsToFlip(std::move(blocks));
	brick.SetFlipType(FlipType::Enable);
	return brick;
}

// The straight rail is the brick's own path and the left one is held by the switcher as the
// alternative. The slab is 7 wide instead of 5 because the left rail swings out to x = -2.55, past
// the edge of a normal slab at -2.5.
LevelBrick& Fork(Engine::Transform& catalogue) {
	LevelBrick& brick = Brick(catalogue, "Fork", T::DoublePathSimple, 14.0f, BLUE, 7.0f);
	StraightRail(brick, 14.0f);
	// The switcher sits on the zone's own object, beside the trigger collider it is given below.
	DEMO_PathSwitcher& switcher = Zone(brick).sceneObject().AddComponent<DEMO_PathSwitcher>();
	switcher.SetLevelBrick(&brick);
	switcher.SetSecondPaths({Rail(brick.transform(), "LeftRail", Straight(14.0f, -3.4f))});
	switcher.SetTriggerOnce(true);
	switcher.SetCollider(switcher.GetComponent<Engine::BoxCollider>());
	return brick;
}

// Like Fork, but with an alternative on either side of the straight rail. Here the second paths go
// right and the third left, whereas in Fork the second path is the left one.
LevelBrick& ThreeWays(Engine::Transform& catalogue) {
	LevelBrick& brick = Brick(catalogue, "ThreeWays", T::DoublePathJump, 14.0f, VIOLET, 7.0f);
	StraightRail(brick, 14.0f);
	DEMO_DoublePathSwitcher& switcher = Zone(brick).sceneObject().AddComponent<DEMO_DoublePathSwitcher>();
	switcher.SetLevelBrick(&brick);
	switcher.SetSecondPaths({Rail(brick.transform(), "RightRail", Straight(14.0f, 3.4f))});
	switcher.m_ThirdPaths = {Rail(brick.transform(), "LeftRail", Straight(14.0f, -3.4f))};
	switcher.SetTriggerOnce(true);
	switcher.SetCollider(switcher.GetComponent<Engine::BoxCollider>());
	return brick;
}

// The side is 1 for right and -1 for left; it mirrors x and the sign of the angle. A right turn
// ends at (8, 0, 8) turned by 90 degrees, a left one at (-8, 0, 8) turned by -90.
LevelBrick& Turn(Engine::Transform& catalogue, const float side) {
	constexpr float RADIUS = 8.0f;
	Engine::SceneObject& root = Child(side > 0 ? "TurnRight" : "TurnLeft", catalogue);
	LevelBrick& brick = root.AddComponent<LevelBrick>();
	brick.SetLevelBrickType(T::Turn90);
	brick.SetEndBrickPosition({side * RADIUS, 0.0f, RADIUS});
	brick.SetEndBrickRotation({0.0f, side * 90.0f, 0.0f});
	// The middle points lie 4.4 from their ends, 0.55 of the radius, which brings the cubic curve
	// very close to a quarter circle. For a right turn they are (0, 0, 4.4) and (3.6, 0, 8), so
	// the rail leaves along z and arrives along x.
	const std::vector<Vector3> arc{
	    {0, 0, 0}, {0, 0, RADIUS * 0.55f}, {side * RADIUS * 0.45f, 0, RADIUS}, {side * RADIUS, 0, RADIUS}};
	brick.SetPaths({Rail(root.transform(), "Rail", arc)});
	// The floor is laid along the rail just stored, so SetPaths has to come first. Slabs 1.4 deep
	// at a spacing of 1 overlap and leave no gaps in the bend.
	const std::vector<Vector3> along = brick.Paths()[0].Get()->Curve().CalculateEvenlySpacedPoints(1.0f, 10.0f);
	for (std::size_t i = 0; i < along.size(); ++i) {
		Block(root.transform(), "Slab" + std::to_string(i), along[i], {5.0f, 0.5f, 1.4f}, SAND)
		    .transform()
		    .SetLocalRotation(Engine::Quaternion::Euler(
		        {0.0f, side * 90.0f * static_cast<float>(i) / static_cast<float>(along.size() - 1), 0.0f}));
	}
	return brick;
}

LevelBrick& Coins(Engine::Transform& catalogue) {
	LevelBrick& brick = Brick(catalogue, "Coins", T::CurrencySmall, 10.0f, GREEN);
	StraightRail(brick, 10.0f);
	Engine::SceneObject& row = Child("CoinRow", brick.transform());
	row.transform().SetLocalPosition({0.0f, 0.0f, 5.0f});
	for (int i = 0; i < 3; ++i) {
		Engine::SceneObject& coin = Child("Coin" + std::to_string(i), row.transform());
		// The coins sit 1.6 to one side of the row, whose pivot is on the centre line, so half a
		// turn of the row about the vertical carries them to the other side. Along the brick they
		// lie at z = 2.5, 5 and 7.5.
		coin.transform().SetLocalPosition({1.6f, 0.9f, 2.5f * static_cast<float>(i - 1)});
		coin.AddComponent<Engine::MeshFilter>().SetMesh(Engine::PrimitiveMesh::Sphere(0.45f));
		coin.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Tarvo::Samples::SampleUi::Coloured(GOLD));
	}
	brick.SetTransformsToFlip({&row.transform()});
	brick.SetFlipType(FlipType::Rotate);
	return brick;
}

/// The character: a follower on the builder's paths with a kinematic body for the switch zones, its body a child.
void Character(LevelInfo& level) {
	Engine::SceneObject& object = Child("Character", level.transform());
	object.AddComponent<Engine::BoxCollider>().SetSize({0.8f, 1.6f, 0.8f});
	Engine::Rigidbody& body = object.AddComponent<Engine::Rigidbody>();
	// The path follower moves the character, so the body must not answer to forces. The follower
	// gets this body and updates per physics step.
	body.SetIsKinematic(true);
	Tarvo::Bezier::PathFollower& follower = object.AddComponent<Tarvo::Bezier::PathFollower>();
	Tarvo::Bezier::PathFollower::Settings settings;
	settings.PointSpace = 0.25f;
	settings.Update = Tarvo::Bezier::PathFollower::UpdateType::PerPhysicsStep;
	settings.ForwardSpeed = 9.0f;
	follower.SetSettings(settings);
	follower.SetRigidbody(&body);
	Engine::SceneObject& visible = Block(object.transform(), "Body", {0.0f, 1.0f, 0.0f}, {0.8f, 1.6f, 0.8f}, GOLD);
	// Block made a box; the capsule replaces that mesh and keeps the gold material.
	visible.GetComponent<Engine::MeshFilter>()->SetMesh(Engine::PrimitiveMesh::Capsule(0.4f, 1.6f));
	Engine::Animator& animator = visible.AddComponent<Engine::Animator>();
	// The parameter is named from DEMO_Character's own constant, so the animator and the code that
	// drives it cannot drift apart.
	animator.AddParameter({std::string(DEMO_Character::ANIMATOR_SPEED_NAME)});
	DEMO_Character& character = object.AddComponent<DEMO_Character>();
	character.m_LevelBuilder = level.LevelBuilder;
	character.m_PathFollower = &follower;
	character.m_Animator = &animator;
	character.m_Child = &visible.transform();

	// The camera hangs under the level and not under the character: it goes with the level, while
	// its motion comes from the smoothed follower below. Depth is smoothed less than the other
	// axes, 0.15 against 0.3.
	Engine::SceneObject& camera = Child("Main Camera", level.transform());
	camera.transform().SetLocalPosition({0.0f, 7.0f, -10.0f});
	camera.transform().SetLocalEulerAngles({24.0f, 0.0f, 0.0f});
	Engine::Camera& lens = camera.AddComponent<Engine::Camera>();
	lens.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	lens.SetBackgroundColor({0.55f, 0.72f, 0.9f, 1.0f});
	DEMO_CharacterFollower& follow = camera.AddComponent<DEMO_CharacterFollower>();
	follow.m_Target = &object.transform();
	follow.m_MoveXSmoothing = 0.3f;
	follow.m_MoveYSmoothing = 0.3f;
	follow.m_MoveZSmoothing = 0.15f;
	follow.m_RotationSmoothing = 0.4f;
}

LevelInfo& EmptyLevel(Engine::Transform& parent, const std::string& name) {
	Engine::SceneObject& root = Child(name, parent);
	LevelInfo& level = root.AddComponent<LevelInfo>();
	level.LevelBuilder = &Child("Builder", root.transform()).AddComponent<LevelBuilder>();
	level.StartPoint = &Child("StartPoint", root.transform()).transform();
	// This comes last because Character copies level.LevelBuilder into the character; called
	// earlier, it would pass on an empty handle.
	Character(level);
	return level;
}
} // namespace

CreatorDemoCatalogue MakeCreatorDemoCatalogue() {
	Engine::SceneObject& catalogueRoot = Engine::SceneObject::Create("Catalogue");
	// Switched off before anything is hung beneath it, so models, characters and cameras in the
	// catalogue do not run or draw from there.
	catalogueRoot.SetActive(false);
	Engine::Transform& catalogue = catalogueRoot.transform();
	LevelBrick& start = Brick(catalogue, "Start", T::Start, 10.0f, GREEN);
	StraightRail(start, 10.0f);
	LevelBrick& end = Brick(catalogue, "End", T::End, 10.0f, RED);
	StraightRail(end, 10.0f);
	// The posts reach from x = 2.4 to 2.8 on either side and up to y = 3. The top bar is 5.6 wide,
	// flush with their outer faces, and starts at y = 2.9, so it overlaps them slightly.
	Block(end.transform(), "GateLeft", {-2.6f, 1.5f, 6.0f}, {0.4f, 3.0f, 0.4f}, Engine::Color{1, 1, 1, 1});
	Block(end.transform(), "GateRight", {2.6f, 1.5f, 6.0f}, {0.4f, 3.0f, 0.4f}, Engine::Color{1, 1, 1, 1});
	Block(end.transform(), "GateTop", {0.0f, 3.1f, 6.0f}, {5.6f, 0.4f, 0.4f}, Engine::Color{1, 1, 1, 1});
	LevelBrick& obstaclesA = Obstacles(catalogue, 0);
	LevelBrick& obstaclesB = Obstacles(catalogue, 1);
	LevelBrick& fork = Fork(catalogue);
	LevelBrick& threeWays = ThreeWays(catalogue);
	LevelBrick& right = Turn(catalogue, 1.0f);
	LevelBrick& left = Turn(catalogue, -1.0f);
	LevelBrick& coins = Coins(catalogue);

	CreatorDemoCatalogue result;
	// The type in each entry matches the one set on its models. Obstacles and turns list two
	// models each, the other types one.
	result.Entries = {
	    {T::Start, 1, -1, {&start}},
	    {T::End, 1, -1, {&end}},
	    {T::ObstacleSmall, 2, -1, {&obstaclesA, &obstaclesB}},
	    {T::DoublePathSimple, 1, -1, {&fork}},
	    {T::DoublePathJump, 1, 2, {&threeWays}},
	    {T::Turn90, 0, 3, {&right, &left}},
	    {T::CurrencySmall, 1, 0, {&coins}},
	};
	result.LevelTemplate = &EmptyLevel(catalogue, "LevelTemplate");
	LevelInfo& handMade = EmptyLevel(catalogue, "HandMadeLevel");
	LevelBuilder& builder = *handMade.LevelBuilder.Get();
	LevelBuilder::BrickList bricks;
	// Each step makes a copy under the builder, so the coins model can appear twice and the
	// catalogue stays unchanged. The nine bricks hold one right and one left turn, whose angles
	// cancel out.
	for (LevelBrick* model : {&start, &coins, &fork, &right, &obstaclesA, &threeWays, &left, &coins, &end}) {
		bricks.emplace_back(Engine::Object::Instantiate(*model, &builder.transform()));
	}
	// Rails are stored relative to their bricks, so the bricks go to their places before the path
	// is built.
	builder.PlaceBricks(bricks);
	builder.BuildPath();
	result.HandMadeLevel = &handMade;
	return result;
}
} // namespace Quennel::Demos::Detail
