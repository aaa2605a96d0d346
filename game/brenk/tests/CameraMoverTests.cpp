/*
 * Runs the camera movers in a stepped loop and compares the transforms they leave behind with
 * expected poses. The distance tests give a manager a pivot and an index, then read the pivot's
 * local depth once its tween has had time to finish. The smooth-follow tests advance a marker and
 * the follow by hand in equal physics steps, so the lag can be worked out from speed and smoothing
 * time. The path and transition tests fill in the component while its object is inactive and let
 * activation start the move.
 */
#include "game/brenk/CameraManager.h"
#include "game/brenk/CameraPathFollower.h"
#include "game/brenk/CameraTransition.h"
#include "game/brenk/FollowSmoothDamp.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const float tolerance = 1e-3f) {
	EXPECT_NEAR(actual.x, expected.x, tolerance);
	EXPECT_NEAR(actual.y, expected.y, tolerance);
	EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CameraDistance, PivotBacksOffPerWagonUpToItsBound) {
	const struct Case {
		const char* Name;
		// The index is that of the last wagon, one less than the count, and -1 for no wagons.
		// Index 3 is expected 2.25 beyond -6, which is 0.75 per index; at that rate index 19 would
		// reach -20.25, so that case checks the stop at -12.
		int Index;
		float Depth;
	} cases[] = {
	    {"4 wagons", 3, -8.25f},
	    {"20 wagons", 19, -12.0f},
	    {"1 wagon", 0, -6.0f},
	    {"an empty train", -1, -6.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop;
		Engine::SceneObject& rig = Engine::SceneObject::Create("Rig");
		Mirrowick::Brenk::CameraManager& manager = rig.AddComponent<Mirrowick::Brenk::CameraManager>();
		Engine::SceneObject& pivot = Engine::SceneObject::Create("Pivot");
		pivot.transform().SetParent(&rig.transform(), false);
		manager.m_PivotPoint = pivot.transform();
		manager.m_MinMaxDistanceFromTarget = {-6.0f, -12.0f};
		// Past the first frame, which sets the depth of the train there is (none here).
		loop.Step();

		manager.SetDistanceFromTarget(c.Index);
		// 12 at 10 a second is the longest move: 1.2 s.
		loop.Step(70);

		EXPECT_NEAR(pivot.transform().localPosition().z, c.Depth, 1e-4f);
	}
}

TEST(CameraDistance, ANewDepthReplacesTheRunningTween) {
	Engine::Testing::TestLoop loop;
	Engine::SceneObject& rig = Engine::SceneObject::Create("Rig");
	Mirrowick::Brenk::CameraManager& manager = rig.AddComponent<Mirrowick::Brenk::CameraManager>();
	Engine::SceneObject& pivot = Engine::SceneObject::Create("Pivot");
	manager.m_PivotPoint = pivot.transform();
	manager.m_MinMaxDistanceFromTarget = {-6.0f, -12.0f};
	loop.Step();

	manager.SetDistanceFromTarget(19);
	loop.Step(10);
	// The first tween has run 10 steps towards -12 when this call asks for -6. The 100 steps after
	// it leave room for both to finish, so a first tween still running would show in the final
	// depth.
	manager.SetDistanceFromTarget(0);
	loop.Step(100);

	EXPECT_NEAR(pivot.transform().localPosition().z, -6.0f, 1e-4f);
}

// A smooth-follow authored under a rig turned a quarter right, its marker at the origin. No train: the frame it
// keeps the offset in is its own last rotation, the rig's.
class SmoothFollowTest : public testing::Test {
protected:
	SmoothFollowTest() {
		Engine::SceneObject& rig = Engine::SceneObject::Create("Rig");
		rig.transform().SetEulerAngles({0, 90, 0});
		Engine::SceneObject& object = Engine::SceneObject::Create("SmoothFollow");
		// The parent is set without keeping the world pose, so the next line's (0, 3, -8) counts
		// from the rig. Under its quarter turn, local -z is world -x, which gives a world offset
		// of (-8, 3, 0).
		object.transform().SetParent(&rig.transform(), false);
		object.transform().SetLocalPosition({0, 3, -8});
		m_Follow = &object.AddComponent<Mirrowick::Brenk::FollowSmoothDamp>();
		m_Follow->m_MoveXSmoothing = m_Follow->m_MoveYSmoothing = m_Follow->m_MoveZSmoothing = 0.2f;
		m_Follow->m_FollowerTarget = m_Marker->transform();
		m_Loop.Step();
	}

	// The marker runs along world x, the rig's forward, stepped with the follow once per physics step.
	void Run(const float speed, const float seconds) {
		const float step = Engine::Time::FixedDeltaTime();
		// Rounding rather than truncating keeps the step count right: 2 s over a float step of
		// 0.02 may come out a hair under 100, and a plain cast would then drop a step.
		for (int i = 0; i < static_cast<int>(std::lround(seconds / step)); ++i) {
			if (m_Marker != nullptr) {
				m_Marker->transform().Translate(Vector3(speed * step, 0, 0), Engine::Space::World);
			}
			m_Follow->FollowTarget();
		}
	}
	// The follow's offset from where the marker is, or was, in world axes.
	[[nodiscard]] Vector3 Offset() const { return m_Follow->transform().position() - MarkerPosition(); }

	Engine::Testing::TestLoop m_Loop;
	Engine::SceneObject* m_Marker = &Engine::SceneObject::Create("Marker");
	Vector3 m_LastMarkerPosition;
	Mirrowick::Brenk::FollowSmoothDamp* m_Follow = nullptr;

private:
	[[nodiscard]] Vector3 MarkerPosition() const {
		return m_Marker != nullptr ? m_Marker->transform().position() : m_LastMarkerPosition;
	}
};

TEST_F(SmoothFollowTest, SettlesAtItsOffsetBehindTheMarkerInItsFrame) {
	// The authored offset: 3 up and 8 behind along the rig's forward, world x.
	ExpectNear(Offset(), {-8, 3, 0});

	Run(10.0f, 2.0f);
	// A spring of 0.2 s lags a 10 m/s run by about 2 m along the run only.
	ExpectNear(Offset(), {-10, 3, 0}, 0.25f);
	EXPECT_NEAR(m_Follow->transform().eulerAngles().y, 90.0f, 1e-3f);

	// Three seconds at rest are 15 times the 0.2 s smoothing, enough for the 2 m lag to die out to
	// within the default tolerance.
	Run(0.0f, 3.0f);
	ExpectNear(Offset(), {-8, 3, 0});
}

TEST_F(SmoothFollowTest, WithoutMarkerSettlesAtItsOffsetFromWhereTheMarkerWas) {
	Run(10.0f, 1.0f);
	// Saved before the marker is destroyed, and the pointer is cleared by hand below: Run and
	// MarkerPosition choose their branch by that raw pointer, which must not be left pointing at a
	// destroyed object.
	m_LastMarkerPosition = m_Marker->transform().position();
	Engine::Object::DestroyImmediate(m_Marker);
	m_Marker = nullptr;

	Run(0.0f, 3.0f);

	ExpectNear(Offset(), {-8, 3, 0});
	Run(0.0f, 10.0f);
	ExpectNear(Offset(), {-8, 3, 0});
}

TEST_F(SmoothFollowTest, GlideOntoAWagonTheTrainDoesNotHaveKeepsTheTarget) {
	Engine::Testing::LogCapture log;

	m_Follow->SetFuturFirstWagonTransform(2);

	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "No wagon 2"), 1);
	EXPECT_EQ(m_Follow->TransformTarget(), nullptr);
	EXPECT_EQ(m_Marker->transform().parent(), nullptr);
}

class CameraMoverTest : public testing::Test {
protected:
	CameraMoverTest() { m_Camera = &m_CameraObject.AddComponent<Engine::Camera>(); }

	Engine::Testing::TestLoop m_Loop;
	Engine::SceneObject& m_CameraObject = Engine::SceneObject::Create("Camera");
	Engine::Camera* m_Camera = nullptr;
};

TEST_F(CameraMoverTest, PathFlightStopsAtThePathsEndReadJustBelowOne) {
	Engine::SceneObject& pathObject = Engine::SceneObject::Create("Flight");
	Tarvo::Bezier::BezierPath& path = pathObject.AddComponent<Tarvo::Bezier::BezierPath>();
	// Evenly spaced control points make a cubic curve move evenly, z = 30t, so halfway through the
	// one-second flight the camera is expected near 15.
	path.Curve().Points() = {Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(0, 0, 20), Vector3(0, 0, 30)};
	m_CameraObject.SetActive(false);
	Mirrowick::Brenk::CameraPathFollower& follower =
	    m_CameraObject.AddComponent<Mirrowick::Brenk::CameraPathFollower>();
	follower.m_Camera = *m_Camera;
	follower.m_Path = path;
	follower.m_PositionDuration = 1.0f;
	follower.m_TargetRotation = {0, 90, 0};
	follower.m_RotationDuration = 0.5f;
	m_CameraObject.SetActive(true);
	EXPECT_TRUE(m_Camera->enabled());

	m_Loop.Step(26);
	EXPECT_TRUE(follower.IsFollowing());
	EXPECT_NEAR(m_CameraObject.transform().localPosition().z, 15.0f, 0.75f);

	m_Loop.Step(30);
	EXPECT_FALSE(follower.IsFollowing());
	// An exact comparison: the follower has to end on the curve's value at 0.9999999, not on one
	// merely close to it.
	EXPECT_EQ(m_CameraObject.transform().localPosition(), path.EvaluateBezier(0.9999999f));
	EXPECT_NEAR(m_CameraObject.transform().localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(CameraMoverTest, TransitionLandsOnTheTargetsPoseAfterItsDelay) {
	Engine::SceneObject& target = Engine::SceneObject::Create("Target");
	target.transform().SetPositionAndRotation({4, 5, 6}, Engine::Quaternion::Euler(0, 45, 0));
	m_CameraObject.SetActive(false);
	Mirrowick::Brenk::CameraTransition& transition = m_CameraObject.AddComponent<Mirrowick::Brenk::CameraTransition>();
	transition.m_Camera = *m_Camera;
	transition.m_Transition.Target = target.transform();
	transition.m_Transition.Delay = 0.5f;
	m_CameraObject.SetActive(true);

	// These 20 steps have to stay inside the 0.5 s delay, so the camera is still at the origin;
	// the 60 after them must cover the rest of the delay and the whole move.
	m_Loop.Step(20);
	ExpectNear(m_CameraObject.transform().position(), Vector3::zero);
	m_Loop.Step(60);
	ExpectNear(m_CameraObject.transform().position(), {4, 5, 6});
	EXPECT_NEAR(m_CameraObject.transform().eulerAngles().y, 45.0f, 1e-2f);
}
} // namespace
