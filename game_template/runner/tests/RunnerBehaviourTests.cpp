/*
 * Drives a RunnerBehaviour through its life: one frame to get started, a change to INGAME to set
 * it running, then frames or finger moves. The tests cover steering in both control modes,
 * following a path, and winning by the path's end or by a finish trigger, whichever comes first.
 * Wins are checked through the fixture's recorders and the saved level, and the subscriber counts
 * of the static OnMove event and of the state manager show when a runner listens.
 */
#include "RunnerFixture.h"

#include "game_template/runner/FinishLineBehaviour.h"

#include "game_template/save_system/BaseData.h"

#include "toolkit/bezier/BezierPath.h"
#include "toolkit/controls/SimpleGameControls.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/VectorExpectations.h"

#include <algorithm>

namespace Quennel::RunnerTemplate::Testing {
namespace {
using Engine::Vector2;
using Engine::Vector3;
using GameTemplate::State;
using Tarvo::Controls::SimpleGameControls;

/// A straight world path from the origin to (0, 0, length), in curve coordinates.
Tarvo::Bezier::BezierPath& StraightPath(const float length) {
	Tarvo::Bezier::BezierPath& path = Engine::SceneObject::Create("Path").AddComponent<Tarvo::Bezier::BezierPath>();
	// Control points at even thirds make the curve advance evenly: for length 10 they lie at z =
	// 0, 3.33, 6.67 and 10.
	path.Curve().Points() = {{0, 0, 0}, {0, 0, length / 3.0f}, {0, 0, 2.0f * length / 3.0f}, {0, 0, length}};
	path.Curve().SetNormals({Vector3::up, Vector3::up});
	return path;
}

// The confetti starts inactive, so finding it active later proves that the trigger was entered,
// whether or not that entry won the level.
FinishLineBehaviour& FinishLine(const Vector3& at) {
	Engine::SceneObject& line = Engine::SceneObject::Create("FinishLine");
	line.transform().SetPosition(at);
	Engine::BoxCollider& zone = line.AddComponent<Engine::BoxCollider>();
	zone.SetSize({6.0f, 4.0f, 1.0f});
	zone.SetIsTrigger(true);
	Engine::SceneObject& confetti = Engine::SceneObject::Create("Confetti");
	confetti.SetActive(false);
	FinishLineBehaviour& finish = line.AddComponent<FinishLineBehaviour>();
	finish.FX_Confettis = &confetti;
	return finish;
}

int CountOf(const std::vector<State>& states, const State state) {
	return static_cast<int>(std::count(states.begin(), states.end(), state));
}

TEST_F(RunnerWorld, AFingerMoveShiftsThePawnWithBoundsAsStepAndAsRange) {
	RunnerBehaviour& runner = MakeRunner(ControlType::TRANSLATION_CONTROL, 0.0f);
	runner.SetTranslationClampedValue({-2.0f, 2.0f});
	// After this frame the runner listens to state changes; the change to INGAME must come later
	// to reach it.
	m_Loop.Step(1);
	m_States->ChangeState(State::INGAME);
	ASSERT_TRUE(runner.IsPlaying());
	// 100 pixels make 1 unit, and both the step and the resulting position are held within -2 to
	// 2. The first move asks for 6 units and gets 2. The third asks for -6 from 1.5, is cut to -2
	// and ends at -0.5; a bound on the position alone would give -2. The fourth would reach -2.5
	// and stops at -2.
	const struct Move {
		float Pixels;
		float PawnX;
	} moves[] = {{600.0f, 2.0f}, {-50.0f, 1.5f}, {-600.0f, -0.5f}, {-600.0f, -2.0f}, {-10.0f, -2.0f}};
	for (const Move& move : moves) {
		SCOPED_TRACE(move.Pixels);
		runner.CheckInput({0.0f, 0.0f}, {move.Pixels, 0.0f});
		EXPECT_NEAR(runner.RunnerPawn()->localPosition().x, move.PawnX, 1e-5f);
	}
}

TEST_F(RunnerWorld, RotationControlRunsAlongItsForwardAndTurnsAboutTheWorldVertical) {
	RunnerBehaviour& runner = MakeRunner(ControlType::ROTATION_CONTROL, 5.0f);
	m_Loop.Step(1);
	m_States->ChangeState(State::INGAME);
	m_Loop.Step(10);
	Engine::Testing::ExpectNear(runner.transform().position(), Vector3(0, 0, 1.0f), 1e-4f); // 10 x 0.02 s x 5
	runner.CheckInput({0.0f, 0.0f}, {100.0f, 0.0f});                                        // 1 unit x 1300 x 0.02 s
	EXPECT_NEAR(runner.transform().eulerAngles().y, 26.0f, 1e-3f);
	// In rotation control a finger move turns the runner and leaves the pawn where it is.
	EXPECT_NEAR(runner.RunnerPawn()->localPosition().x, 0.0f, 1e-6f);
}

TEST_F(RunnerWorld, ThePathsEndThenTheFinishTriggerWinTheLevelOnce) {
	RunnerBehaviour& runner = MakeRunner(ControlType::TRANSLATION_CONTROL, 10.0f);
	runner.SetPath(&StraightPath(10.0f));
	// A second collider: the finish line hears of the runner twice.
	Engine::SceneObject& feet = Engine::SceneObject::Create("Feet");
	feet.transform().SetParent(&runner.transform(), false);
	feet.transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
	feet.AddComponent<Engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
	m_Loop.Step(1);
	// The path has been sampled into points by the end of the first frame, before INGAME.
	ASSERT_FALSE(runner.PointList().empty());
	m_Loop.Step(20);
	EXPECT_EQ(runner.transform().position(), Vector3::zero) << "waits for INGAME";
	m_States->ChangeState(State::INGAME);
	// Finger moves are listened to only while playing; the count drops back to 0 after the win.
	EXPECT_EQ(SimpleGameControls::OnMove.SubscriberCount(), 1u);
	// The distance alone takes 50 frames of 0.2 units, which leaves 50 for the sampled points.
	m_Loop.Step(100); // 10 units at 10 per second, a frame lost at each sampled point
	// An index equal to the list's size means that the last point was passed.
	EXPECT_EQ(runner.PathIndex(), static_cast<int>(runner.PointList().size()));
	Engine::Testing::ExpectNear(runner.transform().position(), Vector3(0.0f, 0.0f, 10.0f));
	EXPECT_EQ(m_Wins, 1);
	EXPECT_FALSE(runner.IsPlaying());
	EXPECT_EQ(SimpleGameControls::OnMove.SubscriberCount(), 0u);

	// Created around a runner that has already won, so the trigger reports a finish that must not
	// count again.
	FinishLineBehaviour& finish = FinishLine({0.0f, 0.0f, 10.0f});
	m_Loop.Step(3);
	EXPECT_TRUE(finish.FX_Confettis.Get()->activeSelf()) << "the trigger was entered";
	EXPECT_EQ(m_Wins, 1);
	EXPECT_EQ(CountOf(m_Entered, State::WIN), 1);
	// The level starts at 0 in the fresh record, so 1 means it was raised exactly once.
	EXPECT_EQ(SaveSystem::BaseData::GetInstance<SaveSystem::LevelBasedData>()->level, 1);
}

TEST_F(RunnerWorld, TheFinishTriggerOnTheWayWinsAndStopsTheRunner) {
	RunnerBehaviour& runner = MakeRunner(ControlType::TRANSLATION_CONTROL, 10.0f);
	runner.SetPath(&StraightPath(10.0f));
	FinishLineBehaviour& finish = FinishLine({0.0f, 0.0f, 5.0f});
	m_Loop.Step(1);
	m_States->ChangeState(State::INGAME);
	m_Loop.Step(60);
	EXPECT_TRUE(finish.FX_Confettis.Get()->activeSelf());
	EXPECT_EQ(m_Wins, 1);
	EXPECT_EQ(CountOf(m_Entered, State::WIN), 1);
	// With both boxes centred on their objects, contact begins near z = 5 - 0.5 - 0.5 = 4, so a
	// runner stopped by the trigger never gets to 5.
	EXPECT_LT(runner.transform().position().z, 5.0f);
	// Points remain ahead, so the win came from the trigger and not from the path's end.
	EXPECT_LT(runner.PathIndex(), static_cast<int>(runner.PointList().size()));
}

TEST_F(RunnerWorld, ARunnerAlreadyAtItsNextPointKeepsItsRotation) {
	RunnerBehaviour& runner = MakeRunner(ControlType::TRANSLATION_CONTROL, 10.0f);
	runner.SetPath(&StraightPath(10.0f));
	runner.transform().SetEulerAngles({0.0f, 45.0f, 0.0f});
	m_Loop.Step(1);
	m_States->ChangeState(State::INGAME);
	// The first path point is the origin, where the runner already stands. There is no direction
	// to face, so this frame only moves the index on to 1.
	m_Loop.Step(1);
	EXPECT_NEAR(runner.transform().eulerAngles().y, 45.0f, 1e-3f);
	EXPECT_EQ(runner.PathIndex(), 1);
}

TEST_F(RunnerWorld, AFinishWithoutGameManagerIsLoggedAndStillStopsTheRunner) {
	// From here on m_Game points to a destroyed component and must not be used in this test.
	Engine::Object::DestroyImmediate(&m_Game->sceneObject());
	RunnerBehaviour& runner = MakeRunner(ControlType::ROTATION_CONTROL, 1.0f);
	m_Loop.Step(1);
	m_States->ChangeState(State::INGAME);
	Engine::Testing::LogCapture log;
	runner.FinishLineReached();
	// The first call has already stopped the runner, so this one must not log a second warning.
	runner.FinishLineReached();
	EXPECT_EQ(log.Count(Engine::LogType::Warning,
	                    "[RunnerBehaviour] No sample game manager in the scene: the finish wins no level"),
	          1);
	EXPECT_FALSE(runner.IsPlaying());
}

TEST_F(RunnerWorld, ARunnerDestroyedBeforeIngameLeavesNoSubscriptionBehind) {
	// The fixture's own recorder is subscribed too, so the counts are compared with this starting
	// value and not with 0.
	const std::size_t before = m_States->UpdateStateChange.SubscriberCount();
	RunnerBehaviour& runner = MakeRunner(ControlType::TRANSLATION_CONTROL, 1.0f);
	m_Loop.Step(1);
	EXPECT_EQ(m_States->UpdateStateChange.SubscriberCount(), before + 1);
	Engine::Object::Destroy(&runner.sceneObject());
	m_Loop.Step(1);
	EXPECT_EQ(m_States->UpdateStateChange.SubscriberCount(), before);
	m_States->ChangeState(State::INGAME);
	EXPECT_EQ(SimpleGameControls::OnMove.SubscriberCount(), 0u);

	// A started runner leaves the state change and, destroyed, the finger moves.
	RunnerBehaviour& started = MakeRunner(ControlType::TRANSLATION_CONTROL, 1.0f);
	// Back to MENU, so that entering INGAME below is a real change and the new runner is not
	// created during play.
	m_States->ChangeState(State::MENU);
	m_Loop.Step(1);
	m_States->ChangeState(State::INGAME);
	// On entering INGAME the runner swaps its state subscription for one to the finger moves.
	EXPECT_EQ(m_States->UpdateStateChange.SubscriberCount(), before);
	EXPECT_EQ(SimpleGameControls::OnMove.SubscriberCount(), 1u);
	Engine::Object::Destroy(&started.sceneObject());
	m_Loop.Step(1);
	EXPECT_EQ(SimpleGameControls::OnMove.SubscriberCount(), 0u);
}
} // namespace
} // namespace Quennel::RunnerTemplate::Testing
