/*
 * Checks how paths are gathered from bricks into one chain and how a run of that chain is swapped
 * for another, first on plain lists and then with kinematic wagons travelling through a trigger
 * zone. The plain tests call LevelBuilder directly. The fixture lays three bricks, keeps their
 * built chain and a bulging branch, and its helpers add a switcher zone and wagons to that scene.
 * Its tests then step the loop, and the step counts decide how far a wagon has come when the chain
 * is looked at.
 */
#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBuilder.h"
#include "game_template/track_bricks/PathSwitcher.h"

#include "toolkit/bezier/BezierPath.h"
#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Quennel::Programming::ProceduralGeneration {
namespace {
using Engine::Handle;
using Engine::Vector3;
using Tarvo::Bezier::BezierPath;
using Tarvo::Bezier::PathFollower;
using PathList = LevelBrick::PathList;

// Builds a path of one cubic segment with its points in world space. The inner control points sit
// at one and two thirds of the line, both shifted by bulge, so a zero bulge gives a straight line.
// At its middle a cubic reaches three quarters of the inner points' offset: a bulge of 8 lifts the
// curve by 0.75 * 8 = 6.
Handle<BezierPath> Path(const std::string& name, const Vector3& start, const Vector3& end,
                        const Vector3& bulge = Vector3::zero) {
	BezierPath& path = Engine::SceneObject::Create(name).AddComponent<BezierPath>();
	const Vector3 third = (end - start) / 3.0f;
	path.Curve().Points() = {start, start + third + bulge, start + 2.0f * third + bulge, end};
	path.Curve().SetNormals({Vector3::up, Vector3::up});
	path.SetUseWorldSpace(true);
	return path;
}

TEST(LevelBuilderPaths, BuildPathGathersPresentPathsInBrickOrder) {
	Engine::Testing::TestLoop loop;
	LevelBuilder& builder = Engine::SceneObject::Create("Builder").AddComponent<LevelBuilder>();
	// The second brick has no paths and the third holds an empty handle between two real ones;
	// both must drop out without a gap, which leaves A, B, C, D.
	const std::vector<PathList> brickPaths{
	    {Path("A", Vector3::zero, Vector3(1, 0, 0)), Path("B", Vector3::zero, Vector3(1, 0, 0))},
	    {},
	    {Path("C", Vector3::zero, Vector3(1, 0, 0)), Handle<BezierPath>(), Path("D", Vector3::zero, Vector3(1, 0, 0))}};
	for (const PathList& paths : brickPaths) {
		LevelBrick& brick = Engine::SceneObject::Create("Brick").AddComponent<LevelBrick>();
		brick.SetPaths(paths);
		builder.LevelBricks().emplace_back(&brick);
	}
	builder.BuildPath();
	EXPECT_EQ(builder.Paths(), (PathList{brickPaths[0][0], brickPaths[0][1], brickPaths[2][0], brickPaths[2][2]}));
}

TEST(LevelBuilderPaths, SwitchPathReplacesTheRunInPlaceOrFailsBeforeAnyChange) {
	Engine::Testing::TestLoop loop;
	const Handle<BezierPath> a = Path("A", Vector3::zero, Vector3(1, 0, 0));
	const Handle<BezierPath> b = Path("B", Vector3::zero, Vector3(1, 0, 0));
	const Handle<BezierPath> c = Path("C", Vector3::zero, Vector3(1, 0, 0));
	const Handle<BezierPath> d = Path("D", Vector3::zero, Vector3(1, 0, 0));
	const Handle<BezierPath> x = Path("X", Vector3::zero, Vector3(1, 0, 0));
	PathList chain{a, b, c, d};
	// Swaps the run b, c for the single x, so the chain shrinks from four entries to three. The
	// returned reference must be the passed chain itself, edited in place.
	PathList& result = LevelBuilder::SwitchPath(chain, {b, c}, {x});
	EXPECT_EQ(&result, &chain);
	EXPECT_EQ(chain, (PathList{a, x, d}));

	struct Failure {
		const char* name;
		PathList oldPaths;
	};
	// The chain is a, x, d by now: b is no longer in it, and {d, a} matches at the last entry but
	// needs one more behind it. Each case must throw and leave the chain as it was.
	for (const Failure& failure : {Failure{"empty old paths", {}}, Failure{"first old path missing", {b}},
	                               Failure{"run longer than the rest", {d, a}}}) {
		SCOPED_TRACE(failure.name);
		EXPECT_THROW(LevelBuilder::SwitchPath(chain, failure.oldPaths, {c}), std::out_of_range);
		EXPECT_EQ(chain, (PathList{a, x, d}));
	}
}

/// Three bricks of straight track along x, 10 long each, with a switcher zone at x = 15 on the middle brick whose
/// second path bulges 6 up.
class PathSwitcherTest : public ::testing::Test {
protected:
	PathSwitcherTest() {
		LevelBuilder& builder = Engine::SceneObject::Create("Builder").AddComponent<LevelBuilder>();
		for (int i = 0; i < 3; ++i) {
			LevelBrick& brick = Engine::SceneObject::Create("Brick").AddComponent<LevelBrick>();
			// The tests look the builder up through this parent and compare it with the one the
			// switcher reports.
			brick.transform().SetParent(&builder.transform(), false);
			const float start = 10.0f * static_cast<float>(i);
			brick.SetPaths({Path("Rail" + std::to_string(i), Vector3(start, 0, 0), Vector3(start + 10, 0, 0))});
			m_Bricks.emplace_back(&brick);
		}
		builder.PlaceBricks(m_Bricks);
		builder.BuildPath();
		// A copy by value, so it still holds the unswitched chain for the tests to compare with.
		m_Chain = builder.Paths();
		// Shares both ends with the middle brick's rail, x = 10 and x = 20, so a chain stays
		// joined after the swap.
		m_Branch = Path("Branch", Vector3(10, 0, 0), Vector3(20, 0, 0), Vector3(0, 8, 0));
	}

	PathSwitcher& MakeSwitcher(const bool triggerOnce) {
		Engine::SceneObject& zone = Engine::SceneObject::Create("Switch");
		zone.transform().SetParent(&m_Bricks[1].Get()->transform(), false);
		// A world position, set after parenting, so the brick's own place does not shift the zone.
		// With a size of 2 it spans x = 14 to 16.
		zone.transform().SetPosition(Vector3(15, 0, 0));
		Engine::BoxCollider& collider = zone.AddComponent<Engine::BoxCollider>();
		collider.SetSize(Vector3(2, 2, 2));
		collider.SetIsTrigger(true);
		PathSwitcher& switcher = zone.AddComponent<PathSwitcher>();
		switcher.SetLevelBrick(m_Bricks[1]);
		switcher.SetSecondPaths({m_Branch});
		switcher.SetTriggerOnce(triggerOnce);
		switcher.SetCollider(&collider);
		return switcher;
	}

	/// A kinematic wagon running the chain from x = start at 10 per second, one move per physics step.
	PathFollower& MakeFollower(const PathList& chain, const float start) {
		Engine::SceneObject& wagon = Engine::SceneObject::Create("Wagon");
		wagon.AddComponent<Engine::BoxCollider>();
		Engine::Rigidbody& body = wagon.AddComponent<Engine::Rigidbody>();
		body.SetIsKinematic(true);
		PathFollower& follower = wagon.AddComponent<PathFollower>();
		PathFollower::Settings settings;
		// The wagon must not start by itself: Active() sets it going below, once its paths and
		// start distance are set.
		settings.ActiveAtStart = false;
		settings.PointSpace = 0.25f;
		settings.Update = PathFollower::UpdateType::PerPhysicsStep;
		follower.SetSettings(settings);
		follower.SetRigidbody(&body);
		follower.SetPaths(chain, true);
		follower.Initialization();
		follower.SetDistanceTravelled(start);
		follower.SetPositionAndRotation();
		follower.Active();
		follower.SetForwardSpeed(10.0f, true);
		return follower;
	}

	// Steps of 0.02 s, which at a speed of 10 make the 0.2 per step the tests count in. Being the
	// first member, the loop exists before the constructor body creates scene objects and outlives
	// the other members.
	Engine::Testing::TestLoop m_Loop{0.02f};
	LevelBuilder::BrickList m_Bricks;
	PathList m_Chain;
	Handle<BezierPath> m_Branch;
};

TEST_F(PathSwitcherTest, AFollowerEnteringTheZoneRunsOnTheSecondPath) {
	PathSwitcher& switcher = MakeSwitcher(true);
	PathFollower& follower = MakeFollower(m_Chain, 0.0f);
	// 0.2 per step: the wagon reaches the zone near x = 13.5, and the branch's top near x = 15.
	m_Loop.Step(72);
	EXPECT_TRUE(switcher.Triggered());
	EXPECT_EQ(switcher.GetLevelBuilder(), m_Bricks[0].Get()->transform().parent()->GetComponent<LevelBuilder>());
	EXPECT_EQ(follower.Paths(), (PathList{m_Chain[0], m_Branch, m_Chain[2]}));
	EXPECT_FALSE(switcher.GetComponent<Engine::BoxCollider>()->enabled());
	// 80 steps in all, 16 units of travel. The straight rail would keep y at 0, so a height above
	// 4 shows that the branch really carries the wagon, beyond being listed in its chain.
	m_Loop.Step(8);
	EXPECT_GT(follower.transform().position().y, 4.0f);
}

// The crate already sits at x = 15, so it uses up the zone's single entry although it has no
// follower to switch. The collider is then off when the wagon comes by.
TEST_F(PathSwitcherTest, ATriggerOnceZoneFirstEnteredByABodyWithoutFollowerNeverSwitches) {
	PathSwitcher& switcher = MakeSwitcher(true);
	Engine::SceneObject& crate = Engine::SceneObject::Create("Crate");
	crate.transform().SetPosition(Vector3(15, 0, 0));
	crate.AddComponent<Engine::BoxCollider>();
	crate.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
	m_Loop.Step(3);
	EXPECT_FALSE(switcher.GetComponent<Engine::BoxCollider>()->enabled());

	PathFollower& follower = MakeFollower(m_Chain, 0.0f);
	// 90 steps are 18 units, which takes the wagon past the zone's far edge at x = 16.
	m_Loop.Step(90);
	EXPECT_FALSE(switcher.Triggered());
	EXPECT_EQ(follower.Paths(), m_Chain);
}

TEST_F(PathSwitcherTest, ARepeatedEntryWarnsOnceAndKeepsTheChain) {
	Engine::Testing::LogCapture log;
	const PathSwitcher& switcher = MakeSwitcher(false);
	PathFollower& first = MakeFollower(m_Chain, 0.0f);
	m_Loop.Step(80);
	ASSERT_EQ(first.Paths(), (PathList{m_Chain[0], m_Branch, m_Chain[2]}));

	// The second wagon's chain runs straight through the zone without the middle brick's run.
	const PathList switched{m_Chain[0], Path("Bypass", Vector3(10, 0, 0), Vector3(20, 0, 0)), m_Chain[2]};
	PathFollower& second = MakeFollower(switched, 0.0f);
	m_Loop.Step(80);
	EXPECT_TRUE(switcher.Triggered());
	EXPECT_EQ(second.Paths(), switched);
	// The capture runs from the start of the test, so the one warning allowed covers the entries
	// of both wagons.
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[PathSwitcher]"), 1);
}
} // namespace
} // namespace Quennel::Programming::ProceduralGeneration
