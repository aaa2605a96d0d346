/*
 * Runs the demo character and both path switchers on a short straight track, in a loop of 0.02 s
 * frames. DemoTrack builds the scene anew for each test or case, and Zone puts a switcher on the
 * middle brick. The tests set the body offset or script the keys first, then step the loop, then
 * compare path lists, body position or animator speed.
 */
#include "game_template/level_creator_demo/DEMO_Character.h"
#include "game_template/level_creator_demo/DEMO_DoublePathSwitcher.h"
#include "game_template/level_creator_demo/DEMO_PathSwitcher.h"

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBuilder.h"

#include "toolkit/bezier/BezierPath.h"
#include "toolkit/path_follower/PathFollower.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Quennel::Demos {
namespace {
using Engine::Handle;
using Engine::Vector3;
using Programming::ProceduralGeneration::LevelBrick;
using Programming::ProceduralGeneration::LevelBuilder;
using Tarvo::Bezier::BezierPath;
using Tarvo::Bezier::PathFollower;
using PathList = LevelBrick::PathList;

// Makes a one-segment path with its handles at a third and two thirds of the way; bulge shifts
// only the handles along x. From z = 10 to 20 with a bulge of 4 the points are (0, 0, 10), (4, 0,
// 13.3), (4, 0, 16.7) and (0, 0, 20), so the ends still meet the neighbouring rails.
Handle<BezierPath> Path(const std::string& name, const Vector3& start, const Vector3& end, const float bulge = 0.0f) {
	BezierPath& path = Engine::SceneObject::Create(name).AddComponent<BezierPath>();
	const Vector3 third = (end - start) / 3.0f;
	path.Curve().Points() = {start, start + third + Vector3(bulge, 0, 0), start + 2.0f * third + Vector3(bulge, 0, 0),
	                         end};
	path.Curve().SetNormals({Vector3::up, Vector3::up});
	return path;
}

/// Three bricks of straight track along z, 10 long each, a character at the start whose follower runs at 10 per
/// second once it starts; the middle brick may carry a switch zone at z = 13.
struct DemoTrack {
	// The member initialisers have run by now, so the loop, the scripted input and both side paths
	// exist. The character's handles must be filled here, before the first step, because its Start
	// uses the builder and the follower.
	DemoTrack() {
		m_Builder = &Engine::SceneObject::Create("Builder").AddComponent<LevelBuilder>();
		LevelBuilder::BrickList bricks;
		for (int i = 0; i < 3; ++i) {
			LevelBrick& brick = Engine::SceneObject::Create("Brick").AddComponent<LevelBrick>();
			brick.transform().SetParent(&m_Builder->transform(), false);
			const float start = 10.0f * static_cast<float>(i);
			brick.SetPaths({Path("Rail" + std::to_string(i), {0, 0, start}, {0, 0, start + 10})});
			bricks.emplace_back(&brick);
		}
		m_Builder->PlaceBricks(bricks);
		m_Builder->BuildPath();
		m_Middle = bricks[1].Get();

		Engine::SceneObject& object = Engine::SceneObject::Create("Character");
		object.AddComponent<Engine::BoxCollider>();
		Engine::Rigidbody& body = object.AddComponent<Engine::Rigidbody>();
		body.SetIsKinematic(true);
		m_Follower = &object.AddComponent<PathFollower>();
		PathFollower::Settings settings;
		settings.PointSpace = 0.25f;
		settings.Update = PathFollower::UpdateType::PerPhysicsStep;
		settings.ForwardSpeed = 10.0f;
		settings.AccelerationSpeed = 100.0f;
		m_Follower->SetSettings(settings);
		m_Follower->SetRigidbody(&body);
		Engine::SceneObject& visible = Engine::SceneObject::Create("Body");
		visible.transform().SetParent(&object.transform(), false);
		m_Animator = &visible.AddComponent<Engine::Animator>();
		m_Animator->AddParameter({"Speed"});
		m_Character = &object.AddComponent<DEMO_Character>();
		m_Character->m_LevelBuilder = m_Builder;
		m_Character->m_PathFollower = m_Follower;
		m_Character->m_Animator = m_Animator;
		m_Character->m_Child = &visible.transform();
	}

	// The zone's position is set in world space after parenting. Its box is met by the collider on
	// the character's own object, which the body's x doesn't move, so a body at any offset passes
	// through the zone and only the switcher's choice differs.
	template <typename Switcher> Switcher& Zone() {
		Engine::SceneObject& zone = Engine::SceneObject::Create("Zone");
		zone.transform().SetParent(&m_Middle->transform(), false);
		zone.transform().SetPosition({0, 0, 13});
		Engine::BoxCollider& collider = zone.AddComponent<Engine::BoxCollider>();
		collider.SetSize({8, 2, 1});
		collider.SetIsTrigger(true);
		Switcher& switcher = zone.AddComponent<Switcher>();
		switcher.SetLevelBrick(m_Middle);
		// One path, to replace the single rail of the middle brick.
		switcher.SetSecondPaths({m_Right});
		switcher.SetTriggerOnce(true);
		switcher.SetCollider(&collider);
		return switcher;
	}

	void SetBodyX(const float x) const { m_Character->m_Child.Get()->SetLocalPosition({x, 0, 0}); }
	void SetSpeed(const float speed) const {
		PathFollower::Settings settings = m_Follower->GetSettings();
		settings.ForwardSpeed = speed;
		m_Follower->SetSettings(settings);
	}

	// Declared first, so it is built before the other members and destroyed after them.
	Engine::Testing::TestLoop m_Loop{0.02f};
	Engine::ScriptedInput& m_Script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	LevelBuilder* m_Builder = nullptr;
	LevelBrick* m_Middle = nullptr;
	PathFollower* m_Follower = nullptr;
	Engine::Animator* m_Animator = nullptr;
	DEMO_Character* m_Character = nullptr;
	// Both side paths share their ends with the middle rail, so either can take its place in the
	// list without a gap.
	Handle<BezierPath> m_Right = Path("Right", {0, 0, 10}, {0, 0, 20}, 4.0f);
	Handle<BezierPath> m_Left = Path("Left", {0, 0, 10}, {0, 0, 20}, -4.0f);
};

TEST(DemoCharacter, RunsTheBuildersPathsAndReportsItsSpeedToTheAnimator) {
	DemoTrack track;
	// The first step runs the character's Start, which hands over the paths and activates the
	// follower.
	track.m_Loop.Step(1);
	EXPECT_EQ(track.m_Follower->Paths(), track.m_Builder->Paths());
	EXPECT_TRUE(track.m_Follower->IsActive());
	// 30 frames are 0.6 s, about 6 units at full speed, so the bound of 3 leaves room for speeding
	// up. At speed 10 the animator gets 10 / 20 = 0.5.
	track.m_Loop.Step(30);
	EXPECT_GT(track.m_Character->transform().position().z, 3.0f);
	EXPECT_FLOAT_EQ(track.m_Animator->GetFloat("Speed"), track.m_Follower->CurrentForwardSpeed() / 20.0f);
	EXPECT_FLOAT_EQ(track.m_Animator->GetFloat("Speed"), 0.5f);
}

TEST(DemoCharacter, QAndDShiftTheBodyAtItsLateralSpeedDWinsAndTheClampHolds) {
	DemoTrack track;
	// With the follower standing still, only the sideways motion is left to measure.
	track.SetSpeed(0.0f);
	track.m_Loop.Step(1);
	// The step above was frame 1, so a key pressed in frame 2 acts from the first frame of the
	// next Step.
	const int frame = 2;
	track.m_Script.KeyDown(frame, Engine::KeyCode::Q);
	track.m_Loop.Step(10); // 10 frames x 0.02 s x 5 to the left
	EXPECT_NEAR(track.m_Character->CurrentXLocalPosition(), -1.0f, 1e-4f);
	track.m_Script.KeyDown(frame + 10, Engine::KeyCode::D);
	track.m_Loop.Step(4); // both held: right
	EXPECT_NEAR(track.m_Character->CurrentXLocalPosition(), -0.6f, 1e-4f);
	track.m_Script.KeyUp(frame + 14, Engine::KeyCode::Q);
	// 60 frames of 0.1 would carry the body from -0.6 to 5.4, so the clamp must stop it at 2.
	track.m_Loop.Step(60);
	EXPECT_FLOAT_EQ(track.m_Character->CurrentXLocalPosition(), 2.0f);
	track.m_Script.KeyUp(frame + 74, Engine::KeyCode::D);
	track.m_Script.KeyDown(frame + 74, Engine::KeyCode::Q);
	// 100 frames of 0.1 to the left would end at -8 without the clamp.
	track.m_Loop.Step(100);
	EXPECT_FLOAT_EQ(track.m_Character->CurrentXLocalPosition(), -2.0f);
}

TEST(DemoPathSwitcher, SwitchesOnlyABodyLeftOfCentre) {
	// 0 is the boundary: a centred body must keep the builder's paths.
	const struct Case {
		float BodyX;
		bool Switched;
	} cases[] = {{-0.5f, true}, {0.0f, false}, {0.5f, false}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.BodyX);
		DemoTrack track;
		track.Zone<DEMO_PathSwitcher>();
		track.SetBodyX(c.BodyX);
		// 100 frames are 2 s, up to 20 units at speed 10: past the zone at z = 13, yet short of
		// the track's end at 30.
		track.m_Loop.Step(100);
		const PathList switched{track.m_Builder->Paths()[0], track.m_Right, track.m_Builder->Paths()[2]};
		EXPECT_EQ(track.m_Follower->Paths(), c.Switched ? switched : track.m_Builder->Paths());
	}
}

TEST(DemoDoublePathSwitcher, TakesTheRightOrLeftWayOutsideTheMiddleBandAndNeitherInside) {
	const struct Case {
		// The cases at 1 and -1 sit on the edges of the default band and must count as inside it.
		float BodyX;
		int Way; // 0 none, 1 second (right), 2 third (left)
	} cases[] = {{1.5f, 1}, {-1.5f, 2}, {1.0f, 0}, {-1.0f, 0}, {0.0f, 0}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.BodyX);
		DemoTrack track;
		DEMO_DoublePathSwitcher& switcher = track.Zone<DEMO_DoublePathSwitcher>();
		switcher.m_ThirdPaths = {track.m_Left};
		track.SetBodyX(c.BodyX);
		track.m_Loop.Step(100);
		PathList expected = track.m_Builder->Paths();
		if (c.Way != 0) {
			expected[1] = c.Way == 1 ? track.m_Right : track.m_Left;
		}
		// A way of 0 leaves expected equal to the builder's list, so this also checks that a body
		// in the band changes nothing.
		EXPECT_EQ(track.m_Follower->Paths(), expected);
		EXPECT_TRUE(switcher.Triggered()) << "marked even when passed in the middle";
	}
}
} // namespace
} // namespace Quennel::Demos
