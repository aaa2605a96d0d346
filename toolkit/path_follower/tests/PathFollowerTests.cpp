/*
 * Drives path followers along straight paths whose positions can be worked out by hand, and checks
 * speed, distance, pose, trigger events and error logs. The fixture builds the paths and a
 * follower that is sampled at once but starts inactive, so a test usually calls Initialization and
 * Active before it moves anything. Movement comes either from ManualUpdate with a chosen time step
 * or from the test loop, whose frames last 0.02 s unless a test changes them. The clock and the
 * tween manager are global, so a test that changes a clock setting has to put it back.
 */
#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing/VectorExpectations.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Tarvo::Bezier {
namespace {
using Engine::Handle;
using Engine::Vector3;
using Engine::Testing::ExpectNear;
using UpdateType = PathFollower::UpdateType;

constexpr float TOLERANCE = 1e-3f;
// Does not divide 10, so a path of length 10 ends on a sample short of its end anchor.
constexpr float SPACING = 0.3f;

/// Writes down the trigger entries and exits its object hears, with the frame each came in.
class TriggerLog final : public Engine::Behaviour {
public:
	std::vector<std::pair<std::string, int>> Entries;

	void OnTriggerEnter(Engine::Collider& other) override { Add("enter " + other.name()); }
	void OnTriggerExit(Engine::Collider& other) override { Add("exit " + other.name()); }

private:
	// The frame is read when the event arrives, so a test can check the order of events and also
	// their exact timing.
	void Add(std::string what) { Entries.emplace_back(std::move(what), Engine::Time::FrameCount()); }
};

class PathFollowerTest : public ::testing::Test {
protected:
	/// A straight path from start to end, parameter at even speed, normals straight up.
	static Handle<BezierPath> StraightPath(const Vector3& start, const Vector3& end, const bool useWorldSpace = true) {
		BezierPath& path = Engine::SceneObject::Create("Path").AddComponent<BezierPath>();
		// Inner control points at one and two thirds make the cubic Bezier linear in its
		// parameter: from 0 to 10 they lie at 3.33 and 6.67, and parameter 0.5 gives 5.
		const Vector3 third = (end - start) / 3.0f;
		path.Curve().Points() = {start, start + third, start + 2.0f * third, end};
		// One normal for each of the two anchors.
		path.Curve().SetNormals({Vector3::up, Vector3::up});
		path.SetUseWorldSpace(useWorldSpace);
		return path;
	}

	static PathFollower& MakeFollower(const std::vector<Handle<BezierPath>>& paths,
	                                  const UpdateType update = UpdateType::ManualUpdate) {
		PathFollower& follower = Engine::SceneObject::Create("Follower").AddComponent<PathFollower>();
		PathFollower::Settings settings;
		// Keeps the follower still until the test calls Active, so loop frames run beforehand do
		// not change its distance.
		settings.ActiveAtStart = false;
		settings.PointSpace = SPACING;
		settings.Update = update;
		follower.SetSettings(settings);
		// The true flag samples the paths right away with the spacing set above, so the settings
		// have to be in place first.
		follower.SetPaths(paths, true);
		return follower;
	}

	/// The bonus speed, read as the distance one second at zero speed adds; the distance is put back.
	static float Bonus(PathFollower& follower) {
		// Works only on an active follower whose current and target speeds are zero; otherwise the
		// speed ramp would be counted as bonus.
		const float before = follower.DistanceTravelled();
		follower.ManualUpdate(1.0f);
		const float bonus = follower.DistanceTravelled() - before;
		follower.SetDistanceTravelled(before);
		return bonus;
	}

	Engine::Testing::TestLoop m_Loop{0.02f};
};

TEST_F(PathFollowerTest, SpeedRampsLinearlyAndLandsOnTheTarget) {
	PathFollower& follower = MakeFollower({StraightPath(Vector3::zero, Vector3(1000, 0, 0))});
	follower.Initialization();
	follower.Active();
	follower.ManualUpdate(0.02f);
	// Speed is raised before the distance is added: 5 x 0.02 = 0.1, and then 0.1 x 0.02 = 0.002.
	EXPECT_NEAR(follower.CurrentForwardSpeed(), 0.1f, 1e-6f);
	EXPECT_NEAR(follower.DistanceTravelled(), 0.002f, 1e-6f);
	ExpectNear(follower.transform().position(), Vector3(0.002f, 0, 0), TOLERANCE);
	// Starts at 1 because one update has already run; 100 updates of 0.1 make the full 10.
	for (int i = 1; i < 100; ++i) {
		follower.ManualUpdate(0.02f);
	}
	// Exact equality on purpose: the ramp must end on the target itself, not on a sum of rounded
	// steps.
	EXPECT_EQ(follower.CurrentForwardSpeed(), 10.0f);

	// With false only the target changes, and the speed falls by 0.1 per update: from 10 to 4 in
	// 60 updates.
	follower.SetForwardSpeed(4.0f, false);
	follower.ManualUpdate(0.02f);
	EXPECT_NEAR(follower.CurrentForwardSpeed(), 9.9f, 1e-5f);
	for (int i = 1; i < 60; ++i) {
		follower.ManualUpdate(0.02f);
	}
	EXPECT_EQ(follower.CurrentForwardSpeed(), 4.0f);
	// One update more shows that the speed stays on the target and does not swing past it.
	follower.ManualUpdate(0.02f);
	EXPECT_EQ(follower.CurrentForwardSpeed(), 4.0f);

	follower.SetForwardSpeed(7.5f, true);
	EXPECT_EQ(follower.CurrentForwardSpeed(), 7.5f);
}

TEST_F(PathFollowerTest, JoinedPathsShareTheJointAndStopAtTheEndOfTheChain) {
	// Path 0 runs along +x, path 1 turns to +z at the joint (10, 0, 0).
	PathFollower& follower = MakeFollower(
	    {StraightPath(Vector3::zero, Vector3(10, 0, 0)), StraightPath(Vector3(10, 0, 0), Vector3(10, 0, 10))});
	follower.Initialization();
	follower.Active();
	const struct Case {
		const char* Name;
		float Distance;
		Vector3 Position;
		Vector3 Forward;
	} cases[] = {
	    {"inside path 0", 5.0f, Vector3(5, 0, 0), Vector3(1, 0, 0)},
	    {"at the joint, facing along path 1", 10.0f, Vector3(10, 0, 0), Vector3(0, 0, 1)},
	    {"inside path 1", 14.0f, Vector3(10, 0, 4), Vector3(0, 0, 1)},
	    {"behind the start, facing as at 0", -2.0f, Vector3(0, 0, 0), Vector3(1, 0, 0)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Setting the distance alone does not pose the object; SetPositionAndRotation applies it,
		// without any time passing.
		follower.SetDistanceTravelled(c.Distance);
		follower.SetPositionAndRotation();
		ExpectNear(follower.transform().position(), c.Position, TOLERANCE);
		ExpectNear(follower.transform().forward(), c.Forward, TOLERANCE);
		EXPECT_TRUE(follower.IsActive());
	}

	// Poses the follower near the end first, so that it has a rotation along +z to keep once it
	// runs past the last sample.
	follower.SetDistanceTravelled(19.0f);
	follower.SetPositionAndRotation();
	follower.SetForwardSpeed(5.0f, true);
	follower.SetDistanceTravelled(20.0f);
	// Past the total (10 + 9.9): the follower stops itself and keeps its last rotation.
	follower.ManualUpdate(0.02f);
	EXPECT_FALSE(follower.IsActive());
	EXPECT_EQ(follower.CurrentForwardSpeed(), 0.0f);
	EXPECT_EQ(follower.TargetForwardSpeed(), 0.0f);
	// Path 1's last sample: 33 spacings of 0.3.
	ExpectNear(follower.transform().position(), Vector3(10, 0, 9.9f), TOLERANCE);
	ExpectNear(follower.transform().forward(), Vector3(0, 0, 1), TOLERANCE);
	// The update that stopped the follower still added 5 x 0.02 = 0.1 to the distance; this one
	// adds nothing, because the follower is inactive.
	follower.ManualUpdate(0.02f);
	EXPECT_NEAR(follower.DistanceTravelled(), 20.1f, 1e-5f);
}

TEST_F(PathFollowerTest, LocalPathKeepsTheJointPointInItsCache) {
	const Handle<BezierPath> first = StraightPath(Vector3::zero, Vector3(10, 0, 0), false);
	const Handle<BezierPath> second = StraightPath(Vector3(10, 0, 0), Vector3(20, 0, 0), false);
	PathFollower& follower = MakeFollower({first, second});
	// Samples at 0, 0.3 and so on up to 9.9 make 34 points, and the joint at 10 is the 35th.
	// Finding it here shows that the follower's joint point went into the path's shared data, not
	// into a private copy.
	const std::shared_ptr<BezierPath::PointsData> cached = first.Get()->CalculateEvenlySpacedPoints(SPACING, 20.0f);
	ASSERT_EQ(cached->Points.size(), 35u);
	ExpectNear(cached->Points.back(), Vector3(10, 0, 0), TOLERANCE);
	EXPECT_EQ(cached->Normals.size(), 35u);
	// Sampled again, the cache already ends on the joint and nothing more is appended.
	follower.InitializePath();
	EXPECT_EQ(follower.GetPathsPoints()[0].size(), 35u);
}

TEST_F(PathFollowerTest, SinglePathKeepsGoingPastItsEnd) {
	PathFollower& follower = MakeFollower({StraightPath(Vector3::zero, Vector3(10, 0, 0))});
	follower.Initialization();
	follower.Active();
	follower.SetForwardSpeed(10.0f, true);
	follower.SetDistanceTravelled(9.95f);
	// Ten updates of 10 x 0.02 = 0.2 add 2 to 9.95. The distance runs on to 11.95 while the
	// position stays on the last sample at 9.9, unlike a chain, which stops its follower.
	for (int i = 0; i < 10; ++i) {
		follower.ManualUpdate(0.02f);
	}
	EXPECT_TRUE(follower.IsActive());
	EXPECT_NEAR(follower.DistanceTravelled(), 11.95f, 1e-4f);
	ExpectNear(follower.transform().position(), Vector3(9.9f, 0, 0), TOLERANCE);
}

TEST_F(PathFollowerTest, RotationEasesTowardTheTargetByRotationSpeedTimesDelta) {
	// A straight path has the same forward direction everywhere, so the distance covered during an
	// update does not affect the expected angle.
	PathFollower& follower = MakeFollower({StraightPath(Vector3::zero, Vector3(0, 0, 100))});
	follower.Initialization();
	follower.Active();
	const struct Case {
		const char* Name;
		float DeltaTime;
		float RemainingAngle;
	} cases[] = {
	    {"a fifth of the turn at 10 x 0.02", 0.02f, 72.0f},
	    {"snaps once 10 x dt reaches 1", 0.1f, 0.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Turns the object back to +x for each case, a full 90 degrees off the path. With 0.02 s,
		// 10 x 0.02 = 0.2 of that is covered and 72 degrees remain.
		follower.transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
		follower.ManualUpdate(c.DeltaTime);
		EXPECT_NEAR(Vector3::Angle(follower.transform().forward(), Vector3(0, 0, 1)), c.RemainingAngle, 0.05f);
	}
}

TEST_F(PathFollowerTest, EachUpdateKindAdvancesOnItsOwnClock) {
	// Powers of two are exact in binary floating point, so the sums below hold without rounding,
	// and two physics steps fit evenly into one frame.
	Engine::Time::SetFixedDeltaTime(1.0f / 32.0f);
	m_Loop.SetDeltaTime(1.0f / 16.0f);
	const struct Case {
		const char* Name;
		UpdateType Update;
		float Distance;
	} cases[] = {
	    // Frames of 1/16 s from speed 0 at acceleration 5: speeds 5/16 .. 25/16, summed times 1/16.
	    {"per frame", UpdateType::PerFrame, 0.29296875f},
	    {"late in frame", UpdateType::LateInFrame, 0.29296875f},
	    // Two steps of 1/32 s per frame, none in frame 1 before Start: speeds 5/32 .. 40/32 times 1/32.
	    {"per physics step", UpdateType::PerPhysicsStep, 0.17578125f},
	    {"manual only", UpdateType::ManualUpdate, 0.0f},
	};
	std::vector<PathFollower*> followers;
	for (const Case& c : cases) {
		PathFollower& follower = MakeFollower({StraightPath(Vector3::zero, Vector3(100, 0, 0))}, c.Update);
		PathFollower::Settings settings = follower.GetSettings();
		// Activation is left to the component here; the test calls neither Initialization nor
		// Active, so the loop has to bring both about.
		settings.ActiveAtStart = true;
		follower.SetSettings(settings);
		followers.push_back(&follower);
	}
	m_Loop.Step(5);
	for (std::size_t i = 0; i < followers.size(); ++i) {
		SCOPED_TRACE(cases[i].Name);
		EXPECT_NEAR(followers[i]->DistanceTravelled(), cases[i].Distance, 1e-5f);
		ExpectNear(followers[i]->transform().position(), Vector3(cases[i].Distance, 0, 0), TOLERANCE);
	}
	// ManualUpdate has no effect on a follower that advances per frame, so its distance stays as
	// it was.
	followers[0]->ManualUpdate(0.5f);
	EXPECT_NEAR(followers[0]->DistanceTravelled(), 0.29296875f, 1e-5f);
	// From rest, half a second gives speed 5 x 0.5 = 2.5 and distance 2.5 x 0.5 = 1.25.
	followers[3]->ManualUpdate(0.5f);
	EXPECT_NEAR(followers[3]->DistanceTravelled(), 1.25f, 1e-5f);
	followers[3]->Stop();
	followers[3]->ManualUpdate(0.5f);
	EXPECT_NEAR(followers[3]->DistanceTravelled(), 1.25f, 1e-5f);
	// The fixed step is global and would carry over into later tests, whose expected frames rely
	// on 0.02.
	Engine::Time::SetFixedDeltaTime(0.02f);
}

TEST_F(PathFollowerTest, SlowDownsRestartInsteadOfAddingUp) {
	PathFollower& follower = MakeFollower({StraightPath(Vector3::zero, Vector3(1000, 0, 0))});
	PathFollower::Settings settings = follower.GetSettings();
	// With no forward speed, the distance changes by the bonus alone, which is what Bonus needs.
	settings.ForwardSpeed = 0.0f;
	follower.SetSettings(settings);
	follower.Initialization();
	follower.Active();
	// Far from both ends, so the negative bonus does not carry the follower off the path.
	follower.SetDistanceTravelled(500.0f);

	follower.DecreaseForwardSpeed(3.0f, false);
	EXPECT_NEAR(Bonus(follower), -3.0f, 1e-5f);
	// 25 frames are 0.5 s, so the first slow-down is still pending when the second call replaces
	// it.
	m_Loop.Step(25);
	follower.DecreaseForwardSpeed(3.0f, false);
	EXPECT_NEAR(Bonus(follower), -3.0f, 1e-5f);
	// 0.9 s after the second call and 1.4 s after the first, the full bonus still holds, because
	// the delay began anew.
	m_Loop.Step(45);
	EXPECT_NEAR(Bonus(follower), -3.0f, 1e-5f);
	// Half-way through the return: the default OutQuad ease has covered three quarters.
	m_Loop.Step(30);
	// A quarter of -3 is left, which is -0.75; the wide tolerance allows for where the frames fall
	// on the curve.
	EXPECT_NEAR(Bonus(follower), -0.75f, 0.15f);
	m_Loop.Step(30);
	EXPECT_NEAR(Bonus(follower), 0.0f, 1e-5f);
}

TEST_F(PathFollowerTest, SlowDownTweenDiesWithItsFollower) {
	PathFollower& follower = MakeFollower({StraightPath(Vector3::zero, Vector3(10, 0, 0))});
	// The follower needs no Initialization or Active for this, since the call itself starts the
	// tween.
	follower.DecreaseForwardSpeed(3.0f, false);
	Engine::Object::Destroy(&follower.sceneObject());
	m_Loop.Step(150);
	// Counts the tweens of the whole default manager, so one left over from elsewhere would fail
	// the check too.
	EXPECT_EQ(Engine::TweenManager::Default().ActiveCount(), 0);
}

TEST_F(PathFollowerTest, UnsampledOrBrokenChainIsReportedOnceAndNothingMoves) {
	Engine::Testing::LogCapture log;
	// Built by hand because MakeFollower would sample paths at once.
	PathFollower& unsampled = Engine::SceneObject::Create("Unsampled").AddComponent<PathFollower>();
	PathFollower::Settings settings;
	settings.ActiveAtStart = false;
	settings.Update = UpdateType::ManualUpdate;
	unsampled.SetSettings(settings);
	unsampled.Active();
	unsampled.SetForwardSpeed(5.0f, true);
	// Two updates and one direct pose all meet the missing samples, yet a single error is
	// expected.
	unsampled.ManualUpdate(0.1f);
	unsampled.ManualUpdate(0.1f);
	unsampled.SetPositionAndRotation();
	EXPECT_EQ(unsampled.DistanceTravelled(), 0.0f);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[PathFollower] Unsampled has no sampled path"), 1);

	const Handle<BezierPath> gone = StraightPath(Vector3::zero, Vector3(10, 0, 0));
	// Destroyed at once, so the handle is already dead when the follower tries to sample it.
	Engine::Object::DestroyImmediate(&gone.Get()->sceneObject());
	PathFollower& broken = MakeFollower({StraightPath(Vector3::zero, Vector3(10, 0, 0)), gone});
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[PathFollower] Cannot sample the paths of Follower"), 1);
	broken.Active();
	broken.SetForwardSpeed(5.0f, true);
	// The first path is intact, but one dead link spoils the whole chain: without that, 5 x 0.1
	// would have moved the follower 0.5.
	broken.ManualUpdate(0.1f);
	EXPECT_EQ(broken.DistanceTravelled(), 0.0f);

	const Handle<BezierPath> empty = StraightPath(Vector3::zero, Vector3(10, 0, 0));
	// A live path without control points cannot be sampled either; the total of 2 below includes
	// the error from the dead path.
	empty.Get()->Curve().Points().clear();
	MakeFollower({empty});
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[PathFollower] Cannot sample"), 2);
}

TEST_F(PathFollowerTest, SetPathsWithoutSamplingKeepsTheOldSamples) {
	PathFollower& follower = MakeFollower({StraightPath(Vector3::zero, Vector3(10, 0, 0))});
	// With false the new path is stored but not sampled, so distance 2 still lands on the old path
	// along +x until InitializePath runs.
	follower.SetPaths({StraightPath(Vector3(0, 5, 0), Vector3(0, 5, 10))}, false);
	follower.SetDistanceTravelled(2.0f);
	follower.SetPositionAndRotation();
	ExpectNear(follower.transform().position(), Vector3(2, 0, 0), TOLERANCE);
	follower.InitializePath();
	follower.SetPositionAndRotation();
	ExpectNear(follower.transform().position(), Vector3(0, 5, 2), TOLERANCE);

	// AddPaths samples by itself: with no further call, distance 15 lies 5 into the added path.
	follower.AddPaths({StraightPath(Vector3(0, 5, 10), Vector3(0, 5, 20))});
	follower.SetDistanceTravelled(15.0f);
	follower.SetPositionAndRotation();
	ExpectNear(follower.transform().position(), Vector3(0, 5, 15), TOLERANCE);
}

TEST_F(PathFollowerTest, CopiedSpeedsLeaveDistanceBonusAndActivity) {
	PathFollower& lead = MakeFollower({StraightPath(Vector3::zero, Vector3(100, 0, 0))});
	lead.Initialization();
	lead.Active();
	lead.SetForwardSpeed(6.0f, true);
	// The order matters: the instant call sets the current speed to 6, then this one moves only
	// the target, so the two values differ and a mix-up would show.
	lead.SetForwardSpeed(8.0f, false);
	lead.SetAccelerationSpeed(2.0f);
	lead.SetDistanceTravelled(30.0f);
	PathFollower& next = MakeFollower({StraightPath(Vector3::zero, Vector3(100, 0, 0))});
	// Gives the receiving follower a bonus the leader lacks, so the copy would be caught if it
	// overwrote it.
	next.DecreaseForwardSpeed(1.0f, false);
	next.CopyPathFollowerSpeed(lead);
	EXPECT_EQ(next.CurrentForwardSpeed(), 6.0f);
	EXPECT_EQ(next.TargetForwardSpeed(), 8.0f);
	EXPECT_EQ(next.CurrentAccelerationSpeed(), 2.0f);
	EXPECT_EQ(next.DistanceTravelled(), 0.0f);
	EXPECT_FALSE(next.IsActive());
	next.Active();
	// One second: speed 6 + 2 = 8, plus the bonus of -1 still in its delay.
	next.ManualUpdate(1.0f);
	EXPECT_NEAR(next.DistanceTravelled(), 7.0f, 1e-5f);
}

TEST_F(PathFollowerTest, AKinematicBodyOnThePathEntersATriggerOnTheTrackOnceAndLeavesOnce) {
	Engine::SceneObject& zoneObject = Engine::SceneObject::Create("Zone");
	zoneObject.transform().SetPosition(Vector3(10, 0, 0));
	Engine::BoxCollider& zone = zoneObject.AddComponent<Engine::BoxCollider>();
	zone.SetSize(Vector3(2, 2, 2));
	zone.SetIsTrigger(true);
	const TriggerLog& zoneLog = zoneObject.AddComponent<TriggerLog>();

	PathFollower& follower = MakeFollower({StraightPath(Vector3::zero, Vector3(20, 0, 0))}, UpdateType::PerPhysicsStep);
	follower.sceneObject().AddComponent<Engine::BoxCollider>();
	Engine::Rigidbody& body = follower.sceneObject().AddComponent<Engine::Rigidbody>();
	// Kinematic, so the follower moves the body and physics forces do not.
	body.SetIsKinematic(true);
	const TriggerLog& wagonLog = follower.sceneObject().AddComponent<TriggerLog>();
	follower.SetRigidbody(&body);
	follower.Initialization();
	// Places and turns the object before the first step, so the box does not sweep round while it
	// nears the zone.
	follower.SetPositionAndRotation();
	follower.Active();
	follower.SetForwardSpeed(10.0f, true);

	m_Loop.Step(80);
	// No fixed update before Start in frame 1, then 0.2 per step: x = 0.2 (frame - 1). The unit box overlaps the
	// zone while 8.5 < x < 11.5, from frame 44 (x 8.6) to frame 58 (x 11.4).
	EXPECT_EQ(zoneLog.Entries,
	          (std::vector<std::pair<std::string, int>>{{"enter Follower", 44}, {"exit Follower", 59}}));
	// Both sides hear the contact in the same frames, each naming the other object.
	EXPECT_EQ(wagonLog.Entries, (std::vector<std::pair<std::string, int>>{{"enter Zone", 44}, {"exit Zone", 59}}));
	ExpectNear(follower.transform().position(), Vector3(15.8f, 0, 0), TOLERANCE);
	ExpectNear(follower.transform().forward(), Vector3(1, 0, 0), TOLERANCE);
}

TEST_F(PathFollowerTest, WithABodyTheMoveWaitsForThePhysicsStepAndACopyMovesItsOwnBody) {
	PathFollower& follower = MakeFollower({StraightPath(Vector3::zero, Vector3(100, 0, 0))});
	Engine::Rigidbody& body = follower.sceneObject().AddComponent<Engine::Rigidbody>();
	body.SetIsKinematic(true);
	follower.SetRigidbody(&body);
	follower.Initialization();
	follower.Active();
	follower.SetForwardSpeed(10.0f, true);
	m_Loop.Step();

	follower.ManualUpdate(0.02f);
	// The distance has advanced by 0.2, but the object has not moved: the pose is handed to the
	// body and shows only after the next step.
	ExpectNear(follower.transform().position(), Vector3::zero, TOLERANCE);
	ExpectNear(follower.transform().forward(), Vector3(0, 0, 1), TOLERANCE);
	m_Loop.Step();
	// 0.2 of the quarter turn from +z toward +x, taken by MoveRotation in the step.
	ExpectNear(follower.transform().position(), Vector3(0.2f, 0, 0), TOLERANCE);
	EXPECT_NEAR(Vector3::Angle(follower.transform().forward(), Vector3(0, 0, 1)), 18.0f, 0.05f);
	// The angle alone does not tell left from right, so the sign of x confirms a turn toward the
	// path.
	EXPECT_GT(follower.transform().forward().x, 0.0f);

	PathFollower* copy = Engine::Object::Instantiate(follower);
	ASSERT_NE(copy, nullptr);
	// The copy must refer to the body on its own object; sharing the source's body would make it
	// move the wrong object.
	EXPECT_EQ(copy->GetRigidbody(), copy->GetComponent<Engine::Rigidbody>());

	// Without its body the follower writes the transform directly, so 0.2 + 0.2 = 0.4 shows at
	// once, with no loop step.
	Engine::Object::DestroyImmediate(&body);
	follower.ManualUpdate(0.02f);
	ExpectNear(follower.transform().position(), Vector3(0.4f, 0, 0), TOLERANCE);
}
} // namespace
} // namespace Tarvo::Bezier
