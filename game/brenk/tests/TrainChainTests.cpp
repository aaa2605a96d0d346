/*
 * Drives a CharacterManager train through whole frames and checks how its wagons follow, steer,
 * fill up and drop off. Tests build the train with CreateTrain, change it by direct calls or phase
 * hooks, then step the loop and read back distances, angles, wagon counts and logs. Wagon removal
 * takes two stages: RemoveWagon queues a request and CheckAddRemoveWagons applies it, either
 * called directly or from within a frame. Steering and forward motion need the INGAME state, so
 * tests of those change to it after building the train.
 */
#include "TrainWorld.h"

#include "game/brenk/LevelManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/VectorExpectations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using BrenkTests::TrainWorld;
using Engine::LogType;
using Engine::Vector2;
using Engine::Vector3;
using Mirrowick::Brenk::ObstacleType;
using Quennel::GameTemplate::State;

namespace {
// Seconds covered by one frame of the loop; frame counts below turn into times through it.
constexpr float STEP = 0.02f;

/// Frames in which each state change came.
struct StateLog {
	// The callback captures this, so a log must stay where it was built. Changes is declared
	// before Token, so the list exists before the subscription does and outlives it.
	explicit StateLog(Quennel::GameTemplate::StateManager& states)
	    : Token(states.UpdateStateChange.Subscribe(
	          [this](const State state) { Changes.emplace_back(state, Engine::Time::FrameCount()); })) {}
	[[nodiscard]] int CountOf(const State state) const {
		int count = 0;
		for (const auto& change : Changes) {
			count += change.first == state ? 1 : 0;
		}
		return count;
	}
	std::vector<std::pair<State, int>> Changes;
	Engine::Subscription Token;
};
} // namespace

TEST_F(TrainWorld, TrailingWagonsSitSpacingTimesTheirIndexBehindTheLeadAlongTheChain) {
	for (const bool curved : {false, true}) {
		SCOPED_TRACE(curved ? "curved" : "straight");
		Relaunch();
		CreateTrain(3, curved);
		Loop->Step();
		// Only the lead is moved by hand; the next step lays the others behind it at 1.125 per
		// index, so 10 gives 8.875 and 7.75.
		Wagon(0).PathFollower()->SetDistanceTravelled(10.0f);
		Loop->Step();
		EXPECT_FLOAT_EQ(Distance(0), 10.0f);
		EXPECT_FLOAT_EQ(Distance(1), 8.875f);
		EXPECT_FLOAT_EQ(Distance(2), 7.75f);
		// On the chain itself: where a lone follower of the same rail stands at those distances.
		Tarvo::Bezier::PathFollower& probe =
		    Engine::SceneObject::Create("Probe").AddComponent<Tarvo::Bezier::PathFollower>();
		// The probe takes the lead's own rail and is placed by explicit calls, since no frame runs
		// between setting its distance and reading its position.
		probe.SetPaths(Wagon(0).PathFollower()->Paths(), true);
		for (const int i : {1, 2}) {
			probe.SetDistanceTravelled(Distance(i));
			probe.SetPositionAndRotation();
			Engine::Testing::ExpectNear(Wagon(i).transform().position(), probe.transform().position(), 1e-4f);
		}
		// Past the straight the curve has turned the last wagon less than the one ahead.
		if (curved) {
			// With the lead at 17 the others stand at 15.875 and 14.75, both past the ten straight
			// units, so each has a turn to compare.
			Wagon(0).PathFollower()->SetDistanceTravelled(17.0f);
			Loop->Step();
			EXPECT_GT(Wagon(1).transform().eulerAngles().y, Wagon(2).transform().eulerAngles().y);
		}
	}
}

TEST_F(TrainWorld, SteeringGrowsWithTheDragAndStopsAtTheLibrarysMaximum) {
	CharacterManager& train = CreateTrain(1);
	train.m_RotationSpeed = 2.0f;
	Loop->Step();
	// Outside a level in play moves do nothing.
	train.CharacterController_OnMove({1000, 0});
	EXPECT_FLOAT_EQ(train.LateralInputDelta(), 0.0f);
	States->ChangeState(State::INGAME);
	// At rotation speed 2, 100 units of horizontal drag add 4 degrees and the vertical part adds
	// nothing. A drag of 1000 would add 40 and is held at the 30 set by CreateTrain; 29 + 4 is
	// held there too, so the limit applies to the sum and not to the single move.
	const struct Case {
		float Start;
		Vector2 Move;
		float Expected;
	} cases[] = {
	    {0.0f, {1000, 0}, 30.0f}, {0.0f, {-1000, 0}, -30.0f}, {0.0f, {100, 400}, 4.0f}, {29.0f, {100, 0}, 30.0f}};
	for (const Case& c : cases) {
		train.m_LateralInputDelta = c.Start;
		train.CharacterController_OnMove(c.Move);
		EXPECT_FLOAT_EQ(train.LateralInputDelta(), c.Expected) << c.Move.x;
		EXPECT_FLOAT_EQ(Wagon(0).WagonView()->m_TargetAngle, c.Expected);
	}
}

TEST_F(TrainWorld, TheSteeringReturnStartsFromWhatTheDelayLeftAndOverwritesMovesDuringIt) {
	CharacterManager& train = CreateTrain(1);
	train.m_RotationSpeed = 2.0f;
	train.m_ResetDeltaDelay = 0.1f;
	train.m_ResetDeltaDuration = 0.3f;
	Loop->Step();
	States->ChangeState(State::INGAME);
	train.CharacterController_OnMove({1000, 0});
	train.CharacterController_OnRelease({0, 0});
	// Two frames are 0.04 s of the 0.1 s delay, so the steering still stands at 30 and the next
	// move takes 10 off it.
	Loop->Step(2);
	// During the delay a move still counts, and the return will start from it.
	train.CharacterController_OnMove({-250, 0});
	EXPECT_FLOAT_EQ(train.LateralInputDelta(), 20.0f);
	// Seven frames after the release, 0.14 s, the return has begun but has covered only a small
	// part of its 0.3 s. A return that had started from the 30 at release would not be told apart
	// without the move to 20 above.
	Loop->Step(5);
	EXPECT_LT(train.LateralInputDelta(), 20.0f);
	EXPECT_GT(train.LateralInputDelta(), 10.0f);
	EXPECT_FLOAT_EQ(Wagon(0).WagonView()->m_TargetAngle, train.LateralInputDelta());
	const float before = train.LateralInputDelta();
	// The move is taken at once, but the running return writes its own value in the next frame, so
	// the drag is lost instead of restarting the return.
	train.CharacterController_OnMove({1000, 0});
	EXPECT_FLOAT_EQ(train.LateralInputDelta(), 30.0f);
	Loop->Step();
	EXPECT_LT(train.LateralInputDelta(), before);
	// By now 23 frames, 0.46 s, have passed since the release, more than delay and duration
	// together, so the angle must be exactly 0.
	Loop->Step(15);
	EXPECT_FLOAT_EQ(train.LateralInputDelta(), 0.0f);
	EXPECT_FLOAT_EQ(Wagon(0).WagonView()->m_TargetAngle, 0.0f);
}

TEST_F(TrainWorld, ABatchFillsTheFreeSeatsFrontToBackAndAppendsAWagonOnlyWhenNoneIsLeft) {
	CharacterManager& train = CreateTrain(1);
	train.m_OffsetDelay = 0.1f;
	// Three of the four seats are taken, so a batch of five puts one passenger in the lead and
	// four in a new wagon. Seating comes before the subscription, which keeps counts to what the
	// batch causes.
	Seat(3);
	std::vector<int> counts;
	const Engine::Subscription counted =
	    CharacterManager::OnWagonCountChanged.Subscribe([&counts](const int count) { counts.push_back(count); });
	const std::vector<Engine::Handle<StickmanBehaviour>> batch = Passengers(5);
	train.AddStickmans(batch);
	ASSERT_EQ(train.WagonCount(), 2);
	EXPECT_EQ(counts, std::vector<int>{2});
	// Every seat counts as taken at once.
	EXPECT_EQ(train.GetNextAvailableWagonPlace().first, nullptr);
	const std::vector<Mirrowick::Brenk::WagonPlace>& front = Wagon(0).WagonView()->Places();
	const std::vector<Mirrowick::Brenk::WagonPlace>& appended = Wagon(1).WagonView()->Places();
	EXPECT_EQ(front[3].m_Stickman, batch[0]);
	for (int i = 1; i < 5; ++i) {
		EXPECT_EQ(appended[static_cast<std::size_t>(i - 1)].m_Stickman, batch[static_cast<std::size_t>(i)]);
	}
	// A passenger jumps when it leaves the track for its seat: 0.1 s after the one before.
	std::vector<float> jumps(5, -1.0f);
	for (int frame = 1; frame <= 30; ++frame) {
		Loop->Step();
		for (std::size_t i = 0; i < 5; ++i) {
			// Passengers are created without a parent, so the first frame with one marks the jump.
			// The -1 keeps later frames from overwriting it, and 30 frames, 0.6 s, cover the last
			// jump due at 0.4 s.
			if (jumps[i] < 0.0f && batch[i].Get()->transform().parent() != nullptr) {
				jumps[i] = static_cast<float>(frame) * STEP;
			}
		}
	}
	for (std::size_t i = 0; i < 5; ++i) {
		EXPECT_NEAR(jumps[i], 0.1f * static_cast<float>(i), STEP + 1e-4f) << i;
	}
	// The appended wagon grows from nothing once its delay is over.
	EXPECT_EQ(counts.size(), 1u);
}

TEST_F(TrainWorld, RemovalsQueueDuringTheContactsAndApplyFirstThingLateInTheFrame) {
	// Ejected is the smaller of wagons and requests: requests beyond the train's length must have
	// no effect.
	const struct Case {
		int Wagons;
		int Requests;
		int Ejected;
	} cases[] = {{1, 2, 1}, {2, 3, 2}, {3, 1, 1}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Requests);
		Relaunch();
		CreateTrain(c.Wagons);
		StateLog states(*States);
		// A copy of the handles, because the train's own list shrinks and the ejected wagons are
		// checked afterwards.
		std::vector<Engine::Handle<WagonModel>> before = Train->Wagons();
		int requested = 0;
		std::vector<int> seen;
		// The requests come from inside the physics phase, as real contacts would. The counter
		// lives outside the hook, so they are made once even if the phase runs again.
		const Engine::Subscription contacts =
		    Engine::FrameLoop::AddPhaseHook(Engine::FramePhase::PhysicsCallbacks, [&] {
			    for (; requested < c.Requests; ++requested) {
				    Train->RemoveWagon(ObstacleType::Rock);
			    }
		    });
		const Engine::Subscription update =
		    Engine::FrameLoop::AddPhaseHook(Engine::FramePhase::Update, [&] { seen.push_back(Train->WagonCount()); });
		const Engine::Subscription late = Engine::FrameLoop::AddPhaseHook(Engine::FramePhase::LateUpdate,
		                                                                  [&] { seen.push_back(Train->WagonCount()); });
		const Engine::Testing::LogCapture logs;
		const int frame = Engine::Time::FrameCount() + 1;
		Loop->Step();
		const int left = c.Wagons - c.Ejected;
		// Update still sees the full train; the hook in LateUpdate already sees the shortened one.
		EXPECT_EQ(seen, (std::vector<int>{c.Wagons, left}));
		int ejected = 0;
		for (const Engine::Handle<WagonModel>& wagon : before) {
			ejected += wagon.Get()->CanTrigger() ? 0 : 1;
		}
		EXPECT_EQ(ejected, c.Ejected);
		EXPECT_EQ(states.CountOf(State::LOSE), left == 0 ? 1 : 0);
		if (left == 0) {
			EXPECT_EQ(states.Changes.back().second, frame);
		}
		EXPECT_EQ(logs.CountContaining(LogType::Warning, "already ended"), 0);
		for (int i = 0; i < left; ++i) {
			EXPECT_EQ(Wagon(i).WagonIndex(), i);
		}
	}
}

TEST_F(TrainWorld, TheSecondWagonLeadsOnAtTheRemovedLeadsSpeedAndTheThirdKeepsItsPlace) {
	CharacterManager& train = CreateTrain(3);
	Loop->Step();
	States->ChangeState(State::INGAME);
	Loop->Step(50);
	const float speed = Wagon(0).PathFollower()->CurrentForwardSpeed();
	ASSERT_GT(speed, 1.0f);
	// Handles follow the wagons themselves, while Wagon(i) looks up by position and shifts once
	// the lead is gone.
	const Engine::Handle<WagonModel> second(Wagon(1));
	const Engine::Handle<WagonModel> third(Wagon(2));
	const Vector3 thirdAt = third.Get()->transform().position();
	const float thirdDistance = Distance(2);
	std::vector<int> counts;
	const Engine::Subscription counted =
	    CharacterManager::OnWagonCountChanged.Subscribe([&counts](const int count) { counts.push_back(count); });
	train.RemoveWagon(ObstacleType::Gate);
	// Applies the queued removal without running a frame, so the checks up to the next step see
	// the handover alone, with no movement mixed in.
	train.CheckAddRemoveWagons();
	ASSERT_EQ(train.WagonCount(), 2);
	EXPECT_EQ(train.FirstWagon(), second.Get());
	EXPECT_TRUE(second.Get()->PathFollower()->IsActive());
	EXPECT_FLOAT_EQ(second.Get()->PathFollower()->CurrentForwardSpeed(), speed);
	EXPECT_EQ(third.Get()->WagonIndex(), 1);
	EXPECT_EQ(counts, std::vector<int>{2});
	EXPECT_EQ(third.Get()->WagonView()->m_NeighborWagonView.Get(), second.Get()->WagonView());
	EXPECT_EQ(second.Get()->WagonView()->m_NeighborWagonView.Get(), nullptr);
	// The next step moves the new lead on by one step of its speed and lays the third one spacing behind it.
	const float leadDistance = Distance(0);
	Loop->Step();
	EXPECT_NEAR(Distance(0) - leadDistance, speed * STEP, 0.05f);
	EXPECT_NEAR(Distance(1), Distance(0) - 1.125f, 1e-4f);
	EXPECT_NEAR(Distance(1) - thirdDistance, speed * STEP, 0.05f);
	EXPECT_NEAR((third.Get()->transform().position() - thirdAt).magnitude(), speed * STEP, 0.05f);
}

TEST_F(TrainWorld, AnEmptyTrainChangesNothingAndLogsEachCauseOnce) {
	CharacterManager& train = CreateTrain(1);
	train.RemoveWagon(ObstacleType::None);
	train.CheckAddRemoveWagons();
	ASSERT_EQ(train.WagonCount(), 0);
	const Engine::Testing::LogCapture logs;
	// The second round repeats the same calls, so the total of seven warnings holds only if a
	// cause already logged stays silent.
	for (int round = 0; round < 2; ++round) {
		EXPECT_EQ(train.FirstWagon(), nullptr);
		EXPECT_FALSE(train.IsGrounded());
		EXPECT_EQ(train.AddWagonInstantly(0.0f), nullptr);
		train.OnUpdateResetDelta();
		train.DisappearFirstWagon();
		train.CheatRemoveStickMan();
		train.EndCameraParameters(true, 2);
		train.RemoveWagon(ObstacleType::Rock);
		train.CheckAddRemoveWagons();
		EXPECT_EQ(train.GetPassengerCount(), 0);
		EXPECT_EQ(train.GetFutureFirstWagon(3), 0);
	}
	Loop->Step();
	EXPECT_EQ(train.WagonCount(), 0);
	EXPECT_EQ(logs.CountContaining(LogType::Warning, "empty train"), 7);
}

TEST_F(TrainWorld, TheFirstLevelsLeadStartsWithTwoPassengersFewerThanAuthored) {
	for (const int level : {1, 2}) {
		SCOPED_TRACE(level);
		Relaunch();
		Engine::SceneObject& levels = Engine::SceneObject::Create("Levels");
		// The level is set while the object is inactive, so the manager already has it when it is
		// activated.
		levels.SetActive(false);
		levels.AddComponent<Mirrowick::Brenk::LevelManager>().m_Level = level;
		levels.SetActive(true);
		CharacterManager& train = CreateTrain(1);
		Seat(4);
		// CreateTrain has already run this once on an empty wagon. Running it again with four
		// seated is what lets level 1 take two away, leaving 2, while level 2 keeps 4.
		train.Initialization();
		Loop->Step();
		EXPECT_EQ(train.GetPassengerCount(), level == 1 ? 2 : 4);
		EXPECT_EQ(Engine::Object::FindAllOfType<StickmanBehaviour>().size(), level == 1 ? 2u : 4u);
	}
}
