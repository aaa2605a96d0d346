/*
 * Checks three movers by their exact positions: one follows a target at an offset, one approaches
 * it at a limited rate, and one drives forward with a changing speed. Each test builds its own
 * loop and objects, sets the options, and then steps frames or calls ManualUpdate. The expected
 * vectors follow from the default frame of 0.02 s or from the time step passed in.
 */
#include "toolkit/widgets/FollowTransform.h"
#include "toolkit/widgets/MoveForward.h"
#include "toolkit/widgets/SmoothFollow.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing/VectorExpectations.h"

#include <gtest/gtest.h>

namespace Tarvo::Widgets {
namespace {
using Core::Commons::UpdateType;
using Engine::Vector3;
using Engine::Testing::ExpectNear;

TEST(FollowTransform, GoalTakesFollowedAxesDividedAndTheRestFromTheReference) {
	Engine::Testing::TestLoop loop;
	Engine::SceneObject& target = Engine::SceneObject::Create("Target");
	FollowTransform& follower = Engine::SceneObject::Create("Follower").AddComponent<FollowTransform>();
	follower.SetTarget(&target.transform(), false);
	// Only x is followed; y and z come from the follower's own place at the origin, so the
	// target's height of 5 has no effect.
	follower.SetFollow(true, false, false);
	follower.m_OffsetDivider = {2.0f, 1.0f, 1.0f};
	target.transform().SetPosition({10.0f, 5.0f, 0.0f});
	// The target's x of 10 is divided by 2.
	ExpectNear(follower.GetTargetPosition(), Vector3(5.0f, 0.0f, 0.0f), 1e-5f);

	// The offset turns with the target: a quarter turn about y takes +x onto -z.
	target.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
	follower.SetOffsetPosition({1.0f, 0.0f, 0.0f});
	// The turned offset counts on z although that axis is not followed: following selects target
	// coordinates, not offset components.
	ExpectNear(follower.GetTargetPosition(), Vector3(5.0f, 0.0f, -1.0f), 1e-5f);
}

// Each clock must move the follower without help, except the manual one, which has to ignore the
// frames.
TEST(FollowTransform, StepsOnlyOnItsOwnClock) {
	const struct Case {
		const char* Name;
		UpdateType Type;
		bool CallManual;
		bool Moves;
	} cases[] = {
	    {"late, by itself", UpdateType::Late, false, true},
	    {"normal, by itself", UpdateType::Normal, false, true},
	    {"fixed, by itself", UpdateType::Fixed, false, true},
	    {"manual, without a call", UpdateType::Manual, false, false},
	    {"manual, with a call", UpdateType::Manual, true, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop;
		Engine::SceneObject& target = Engine::SceneObject::Create("Target");
		Engine::SceneObject& object = Engine::SceneObject::Create("Follower");
		object.transform().SetPosition({0.0f, 0.0f, -2.0f});
		FollowTransform& follower = object.AddComponent<FollowTransform>();
		follower.SetUpdateType(c.Type);
		// Passing true records the present offset, (0, 0, -2) from a target at the origin. The
		// target must therefore move after this call, or the offset would include the move.
		follower.SetTarget(&target.transform(), true);
		target.transform().SetPosition({4.0f, 0.0f, 0.0f});
		loop.Step(3);
		if (c.CallManual) {
			follower.ManualUpdate();
		}
		// No smoothing: the offset of (0, 0, -2) taken when the target was set is kept.
		ExpectNear(object.transform().position(), c.Moves ? Vector3(4.0f, 0.0f, -2.0f) : Vector3(0.0f, 0.0f, -2.0f),
		           1e-3f);
	}
}

TEST(FollowTransform, DestroyedTargetLeavesTheFollowerStill) {
	Engine::Testing::TestLoop loop;
	Engine::SceneObject& target = Engine::SceneObject::Create("Target");
	Engine::SceneObject& object = Engine::SceneObject::Create("Follower");
	object.AddComponent<FollowTransform>().SetTarget(&target.transform(), false);
	// Moved and destroyed before any frame runs, so a follower that still used the old target
	// would end up at x = 3.
	target.transform().SetPosition({3.0f, 0.0f, 0.0f});
	Engine::Object::DestroyImmediate(&target);
	loop.Step(2);
	ExpectNear(object.transform().position(), Vector3::zero, 1e-6f);
}

// The target is 5 units away at (3, 0, 4), so one unit along that line is (0.6, 0, 0.8). With only
// x the goal is (3, 0, 0) and the whole unit goes into x. With only y the target is level with the
// follower, so nothing moves.
TEST(SmoothFollow, MovesAtABoundedRateOnTheChosenAxes) {
	const struct Case {
		const char* Name;
		bool OnlyX, OnlyY, XAndZ;
		Vector3 After; // one frame of 0.02 s at 50 units per second: at most 1 unit
	} cases[] = {
	    {"every axis", false, false, false, {0.6f, 0.0f, 0.8f}},
	    {"only x", true, false, false, {1.0f, 0.0f, 0.0f}},
	    {"only y", false, true, false, {0.0f, 0.0f, 0.0f}},
	    {"x and z wins over only x", true, false, true, {0.6f, 0.0f, 0.8f}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop;
		Engine::SceneObject& target = Engine::SceneObject::Create("Target");
		target.transform().SetPosition({3.0f, 0.0f, 4.0f});
		SmoothFollow& follow = Engine::SceneObject::Create("Follower").AddComponent<SmoothFollow>();
		follow.SetSmoothPosition(50.0f);
		follow.m_OnlyX = c.OnlyX;
		follow.m_OnlyY = c.OnlyY;
		follow.m_Follow_X_and_Z = c.XAndZ;
		follow.SetTarget(&target.transform());
		loop.Step(1);
		ExpectNear(follow.transform().position(), c.After, 1e-4f);
	}
}

// The keys mix spellings with and without the m_ prefix, and each must reach its field. OnlyY is
// absent from the text and stays false.
TEST(SmoothFollow, ReadsSettingsUnderTheirEarlierNames) {
	Engine::Testing::TestLoop loop;
	SmoothFollow& follow = Engine::SceneObject::Create("Follower").AddComponent<SmoothFollow>();
	follow.ReadSettings(*Engine::Json::Parse(
	    R"({"smoothPosition": 3, "m_SmoothRotation": 0.5, "offset": {"x": 1, "y": 2, "z": 3}, "OnlyX": true})"));
	EXPECT_FLOAT_EQ(follow.SmoothPosition(), 3.0f);
	EXPECT_FLOAT_EQ(follow.SmoothRotation(), 0.5f);
	ExpectNear(follow.m_Offset, Vector3(1.0f, 2.0f, 3.0f), 1e-6f);
	EXPECT_TRUE(follow.m_OnlyX);
	EXPECT_FALSE(follow.m_OnlyY);
}

// Speed changes by 1 per second when accelerating and never passes the target: 5 becomes 5.5 in
// half a second, and 9.8 stops at 10 instead of reaching 10.8. A gap of 0.005 is left alone.
// Distance uses the new speed, so the second case travels 5.5 × 0.5 = 2.75.
TEST(MoveForward, SpeedApproachesTheTargetWithinTolerance) {
	const struct Case {
		const char* Name;
		float Current, Target, DeltaTime;
		float Speed;
		float Travelled;
	} cases[] = {
	    {"inside the tolerance", 9.995f, 10.0f, 1.0f, 9.995f, 9.995f},
	    {"accelerates", 5.0f, 10.0f, 0.5f, 5.5f, 2.75f},
	    {"stops on the target", 9.8f, 10.0f, 1.0f, 10.0f, 10.0f},
	    {"decelerates to the target", 12.0f, 10.0f, 4.0f, 10.0f, 40.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop;
		MoveForward& move = Engine::SceneObject::Create("Mover").AddComponent<MoveForward>();
		// With true the current speed is set at once; with false only the target changes and the
		// current speed has to approach it.
		move.SetForwardSpeed(c.Current, true);
		move.SetForwardSpeed(c.Target, false);
		// An update before StartMove must not change the speed, so the run below still begins from
		// c.Current.
		move.ManualUpdate(c.DeltaTime);
		EXPECT_FLOAT_EQ(move.CurrentForwardSpeed(), c.Current) << "stays still before StartMove";
		move.StartMove();
		move.ManualUpdate(c.DeltaTime);
		EXPECT_FLOAT_EQ(move.CurrentForwardSpeed(), c.Speed);
		ExpectNear(move.transform().position(), Vector3(0.0f, 0.0f, c.Travelled), 1e-4f);
	}
}

TEST(MoveForward, AnimationSpeedIsAFractionOfTheTargetAndZeroWithoutOne) {
	Engine::Testing::TestLoop loop;
	MoveForward& move = Engine::SceneObject::Create("Mover").AddComponent<MoveForward>();
	move.SetForwardSpeed(2.5f, true);
	move.SetForwardSpeed(10.0f, false);
	// 2.5 / 10: the current speed has not moved, as no update has run.
	EXPECT_FLOAT_EQ(move.GetCurrentAnimationSpeed(), 0.25f);
	// A zero target would make the fraction a division by zero, so the result is defined as 0.
	move.SetForwardSpeed(0.0f, false);
	EXPECT_EQ(move.GetCurrentAnimationSpeed(), 0.0f);
	// The current speed is still 2.5 here, because the zero target was never approached; stopping
	// clears it at once.
	move.StopMove();
	EXPECT_EQ(move.CurrentForwardSpeed(), 0.0f);
}
} // namespace
} // namespace Tarvo::Widgets
