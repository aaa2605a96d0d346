/*
 * Tests how passengers get into the train, ride in it and leave it, and how stations create their
 * crowds. The fixture builds pads and stations in code on top of the train scene, and the tests
 * then step the loop frame by frame and compare where passengers are, what they hang under and
 * what was counted. Time is measured in frames, so delays and jump lengths are converted with the
 * fixed step. Crowd counts, spawn points and early destruction are tested apart from the full
 * boarding run.
 */
#include "TrainWorld.h"

#include "game/brenk/LevelManager.h"
#include "game/brenk/MultiplierPart.h"
#include "game/brenk/ObjectInstantiator.h"
#include "game/brenk/StationBehaviour.h"
#include "game/brenk/WagonTrigger.h"

#include "game_template/vibration/VibrationManager.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/haptics/HapticsSdk.h"

#include "engine/physics/BoxCollider.h"
#include "engine/random/SharedRandom.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/VectorExpectations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using BrenkTests::TrainWorld;
using Engine::Vector3;
using Mirrowick::Brenk::MultiplierPart;
using Mirrowick::Brenk::ObjectInstantiator;
using Mirrowick::Brenk::StationBehaviour;
using Quennel::GameTemplate::State;

namespace {
// Seconds in one frame of the loop; the tests use it to turn durations into frames and back, so it
// has to agree with the loop's own step.
constexpr float STEP = 0.02f;

// Adds to the train scene the two ends of a passenger's trip, a station to board from and a pad to
// land on, plus a reader for the recorded haptics calls.
class PassengerWorld : public TrainWorld {
protected:
	/// How many times the haptics library played preset since the start of the test.
	static int Haptics(const std::string& preset) {
		int count = 0;
		for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(Sdks::Haptics::HapticsSdk::RECORD)) {
			// The conditional covers the whole && expression, so an entry adds 1 when both the
			// call and the preset match.
			count += entry.GetString("call") == "PlayPreset" && entry.GetString("type") == preset ? 1 : 0;
		}
		return count;
	}

	// Builds a landing pad whose target is a child spot half a unit above it, so a rider that
	// lands on the pad's own origin is told apart from one that reaches the target.
	static MultiplierPart& Pad(const std::string& name, const Vector3& position) {
		Engine::SceneObject& object = Engine::SceneObject::Create(name);
		object.transform().SetPosition(position);
		MultiplierPart& pad = object.AddComponent<MultiplierPart>();
		Engine::SceneObject& spot = Engine::SceneObject::Create(name + " spot");
		spot.transform().SetParent(&object.transform(), false);
		spot.transform().SetLocalPosition({0, 0.5f, 0});
		pad.m_StickManTarget = spot;
		pad.m_BaseMultiplierValue = 10;
		pad.m_Value = 2.5f;
		return pad;
	}

	/// A station of spawners with the given counts (an inactive one for each false in active) and a trigger zone.
	StationBehaviour& Station(const std::vector<int>& counts, const std::vector<bool>& active) {
		Engine::SceneObject& object = Engine::SceneObject::Create("Station");
		// The station stays inactive until its spawners and trigger are wired, so nothing in it
		// starts up with half of its fields set.
		object.SetActive(false);
		object.transform().SetPosition({3, 0, 12});
		StationBehaviour& station = object.AddComponent<StationBehaviour>();
		for (std::size_t i = 0; i < counts.size(); ++i) {
			Engine::SceneObject& spawnerObject = Engine::SceneObject::Create("Spawner" + std::to_string(i));
			spawnerObject.transform().SetParent(&object.transform(), false);
			spawnerObject.SetActive(active[i]);
			ObjectInstantiator& spawner = spawnerObject.AddComponent<ObjectInstantiator>();
			spawner.m_ObjectTemplate = std::string(CharacterManager::STICKMAN_TEMPLATE);
			spawner.m_ObjectCount = counts[i];
			spawner.m_LocalSize = {1, 1};
			// Inactive spawners are listed too, and in the order of counts, so an index means the
			// same spawner in counts, active and the result of Counts.
			station.m_ObjectInstantiators.emplace_back(spawner);
		}
		Engine::SceneObject& zone = Engine::SceneObject::Create("Zone");
		zone.transform().SetParent(&object.transform(), false);
		// The offset undoes the station's x of 3: the zone's centre lies at (0, 0.5, 12), while
		// the station itself stands beside it.
		zone.transform().SetLocalPosition({-3, 0.5f, 0});
		Engine::BoxCollider& box = zone.AddComponent<Engine::BoxCollider>();
		box.SetSize({4, 2, 0.5f});
		box.SetIsTrigger(true);
		station.m_WagonTrigger = zone.AddComponent<Mirrowick::Brenk::WagonTrigger>();
		object.SetActive(true);
		return station;
	}

	// Reads the counts of all listed spawners, inactive ones included, in list order.
	static std::vector<int> Counts(const StationBehaviour& station) {
		std::vector<int> counts;
		for (const Engine::Handle<ObjectInstantiator>& spawner : station.m_ObjectInstantiators) {
			counts.push_back(spawner.Get()->ObjectCount());
		}
		return counts;
	}
};
} // namespace

TEST_F(PassengerWorld, OnTheRunOutEvenSeatsJumpLeftOddSeatsRightAndEachArrivalPays) {
	Sdks::Haptics::HapticsSdk::Settings().DeviceSupportsHaptics = true;
	Engine::SceneObject& levels = Engine::SceneObject::Create("Levels");
	levels.SetActive(false);
	Mirrowick::Brenk::LevelManager& level = levels.AddComponent<Mirrowick::Brenk::LevelManager>();
	levels.SetActive(true);
	CreateTrain(1);
	Engine::SceneObject::Create("Vibration").AddComponent<Quennel::Vibration::VibrationManager>();
	Seat(4);
	MultiplierPart& right = Pad("Right", {2, 0, 8});
	MultiplierPart& left = Pad("Left", {-2, 0, 8});
	// Taken before the ejection, while the passengers still sit, so that the index in this list is
	// the seat number the checks below rely on.
	const std::vector<StickmanBehaviour*> riders = Wagon(0).WagonView()->GetStickManInWagonPlaces();
	// Haptics and currency are compared as differences from here, so whatever the setup played or
	// earned does not count.
	const int softBefore = Haptics("SoftImpact");
	const int earnedBefore = level.CurrencyToEarn();
	Wagon(0).WagonView()->EjectOnMultiplierPart(right, left);
	// The division is cut to whole frames; the two extra frames make sure that the jump has ended.
	Loop->Step(static_cast<int>(riders[0]->m_JumpEndDuration / STEP) + 2);
	// Four arrivals pay 20 each, 80 in all, although the pad's plain product 10 x 2.5 would be 25.
	EXPECT_EQ(level.CurrencyToEarn() - earnedBefore, 4 * 20);
	// Four riders land, yet two soft impacts are expected, not one for each rider.
	EXPECT_EQ(Haptics("SoftImpact") - softBefore, 2);
	for (std::size_t seat = 0; seat < riders.size(); ++seat) {
		SCOPED_TRACE(seat);
		const MultiplierPart& pad = seat % 2 == 1 ? right : left;
		EXPECT_EQ(riders[seat]->m_IsRight, seat % 2 == 1);
		// The position compared is that of the rider's animator object, not of the rider's root.
		Engine::Testing::ExpectNear(riders[seat]->m_Animator.Get()->transform().position(),
		                            pad.StickManTarget()->transform().position(), 1e-3f);
		EXPECT_TRUE(riders[seat]->m_MainRigidbody.Get()->isKinematic());
	}
	// The literal is split after the escape because a hex escape takes in every hex digit that
	// follows, and the C of Coins is one.
	EXPECT_EQ(StickmanBehaviour::CurrencyText(20), "<sprite name=\xE2\x80\x9C"
	                                               "Coins\xE2\x80\x9D> 20");
}

TEST_F(PassengerWorld, AStationBoardsItsCrowdOneAfterAnotherWhenTheFrontOfTheTrainPasses) {
	// A fixed seed makes the crowd's random placement the same on each run.
	Engine::SharedRandom::SetSeed(7);
	CharacterManager& train = CreateTrain(1);
	train.m_OffsetDelay = 0.15f;
	Seat(2);
	StationBehaviour& station = Station({4, 2}, {true, true});
	Loop->Step();
	ASSERT_EQ(station.m_Stickmans.size(), 6u);
	// A copy of the handles, so the crowd can still be followed by index whatever boarding does to
	// the station's own list.
	const std::vector<Engine::Handle<StickmanBehaviour>> crowd = station.m_Stickmans;
	States->ChangeState(State::INGAME);
	// -1 marks a passenger that has not jumped; 0 cannot serve, since the first one may jump in
	// the very frame of boarding.
	std::vector<float> jumps(6, -1.0f);
	int boardedAt = -1;
	for (int frame = 1; frame <= 300; ++frame) {
		Loop->Step();
		// Two passengers are seated and six wait, more than one wagon takes, so the appearance of
		// the second wagon marks the moment of boarding.
		if (boardedAt < 0 && train.WagonCount() == 2) {
			boardedAt = frame;
		}
		for (std::size_t i = 0; i < crowd.size(); ++i) {
			const Engine::Transform* parent = crowd[i].Get()->transform().parent();
			// A passenger counts as jumping once its parent is a seat, told by a name that starts
			// with Place; rfind from position 0 is a prefix test. The check on jumps[i] keeps the
			// first such frame.
			if (jumps[i] < 0.0f && boardedAt >= 0 && parent != nullptr && parent->name().rfind("Place", 0) == 0) {
				jumps[i] = static_cast<float>(frame - boardedAt) * STEP;
			}
		}
	}
	ASSERT_GE(boardedAt, 0) << "the train reached the station";
	EXPECT_EQ(train.WagonCount(), 2);
	for (std::size_t i = 0; i < crowd.size(); ++i) {
		SCOPED_TRACE(i);
		// Passenger i leaves i delays after boarding, so the last one, i = 5, after 0.75 s. One
		// frame of tolerance is needed because jumps can start only on whole frames.
		EXPECT_NEAR(jumps[i], 0.15f * static_cast<float>(i), STEP + 1e-4f);
		// Seated: jointed to its wagon and riding under the train.
		StickmanBehaviour& rider = *crowd[i].Get();
		EXPECT_EQ(rider.transform().parent(), &train.transform());
		ASSERT_NE(rider.m_MainJoint.Get(), nullptr);
		EXPECT_EQ(rider.m_MainJoint.Get()->connectedBody(), rider.m_PlaceJoint.Get());
	}
	// The two seated at the start plus the six from the station.
	EXPECT_EQ(train.GetPassengerCount(), 8);
}

TEST_F(PassengerWorld, SetStickmanCountSharesTheCountBetweenTheActiveSpawnersTheLastTakingTheRest) {
	CreateGame();
	const struct Case {
		int Count;
		std::vector<int> Expected;
		int Created;
	} cases[] = {{10, {3, 3, 9, 4}, 10}, {2, {1, 1, 9, 0}, 2}, {-2, {1, 1, 9, -4}, 2}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Count);
		StationBehaviour& station = Station({5, 5, 9, 5}, {true, true, false, true});
		Loop->Step();
		EXPECT_EQ(station.ObjectInstantiatorCount(), 3);
		station.SetStickmanCount(c.Count);
		EXPECT_EQ(Counts(station), c.Expected);
		EXPECT_EQ(station.m_Stickmans.size(), static_cast<std::size_t>(c.Created));
		// The inactive spawner still counts in the total, the old crowd goes at the end of the frame.
		EXPECT_EQ(station.GetStickmanCount(), c.Count + 9);
		// Before this step the replaced crowd still hangs under the station, so counting the
		// children earlier would include it.
		Loop->Step();
		EXPECT_EQ(station.GetComponentsInChildren<StickmanBehaviour>(true).size(), static_cast<std::size_t>(c.Created));
		// Removed at once, so that the next case starts without this station and its crowd.
		Engine::Object::DestroyImmediate(&station.sceneObject());
	}
}

TEST_F(PassengerWorld, ACrowdFillsTheSpawnPointsThenTheOverflowPointsThenItsArea) {
	CreateGame();
	Engine::SceneObject& object = Engine::SceneObject::Create("Crowd");
	// The spawner stands 100 away from the points, so a passenger placed in its area can never be
	// mistaken for one on a point.
	object.transform().SetPosition({100, 0, 0});
	ObjectInstantiator& spawner = object.AddComponent<ObjectInstantiator>();
	spawner.m_ObjectTemplate = std::string(CharacterManager::STICKMAN_TEMPLATE);
	spawner.m_ObjectCount = 7;
	spawner.m_LocalSize = {2, 3};
	std::vector<Vector3> points;
	for (int i = 0; i < 6; ++i) {
		Engine::SceneObject& point = Engine::SceneObject::Create("Point" + std::to_string(i));
		point.transform().SetPosition({0, 0, 10.0f * static_cast<float>(i)});
		points.push_back(point.transform().position());
		(i < 4 ? spawner.m_SpawnTransforms : spawner.m_OverflowSpawnTransforms).emplace_back(point.transform());
	}
	const std::vector<Engine::SceneObject*> made = spawner.InstantiateObject();
	ASSERT_EQ(made.size(), 7u);
	std::vector<int> onPoint;
	for (std::size_t i = 0; i < made.size(); ++i) {
		EXPECT_EQ(made[i]->transform().parent(), &object.transform());
		const float heading = made[i]->transform().localEulerAngles().y;
		// Headings run from -10 to 45 degrees; negative ones read back as 350 to 360, hence the
		// two ranges.
		EXPECT_TRUE(heading <= 45.0f + 1e-3f || heading >= 350.0f - 1e-3f) << heading;
		int found = -1;
		for (std::size_t p = 0; p < points.size(); ++p) {
			// The points are 10 apart, so at most one can match; -1 stays for a passenger on none
			// of them.
			found = (made[i]->transform().position() - points[p]).magnitude() < 1e-4f ? static_cast<int>(p) : found;
		}
		onPoint.push_back(found);
	}
	// Four on shuffled spawn points, two on the overflow points, the last somewhere in its area.
	for (std::size_t i = 0; i < 4; ++i) {
		EXPECT_GE(onPoint[i], 0);
		EXPECT_LT(onPoint[i], 4);
	}
	EXPECT_GE(onPoint[4], 4);
	EXPECT_GE(onPoint[5], 4);
	EXPECT_NE(onPoint[4], onPoint[5]);
	EXPECT_EQ(onPoint[6], -1);
	// Local position, because the area is laid around the spawner: m_LocalSize {2, 3} bounds x to
	// 2 and z to 3 on either side.
	const Vector3 area = made[6]->transform().localPosition();
	EXPECT_LE(std::abs(area.x), 2.0f);
	EXPECT_LE(std::abs(area.z), 3.0f);
	EXPECT_FLOAT_EQ(area.y, 0.0f);
}

TEST_F(PassengerWorld, APassengerDestroyedBeforeItsJumpNeverJumps) {
	CharacterManager& train = CreateTrain(1);
	train.m_OffsetDelay = 0.2f;
	const std::vector<Engine::Handle<StickmanBehaviour>> batch = Passengers(2);
	train.AddStickmans(batch);
	// Destroy takes effect at the end of the frame, so the passenger is already in the train's
	// batch when it goes, before its turn to jump after 0.2 s.
	Engine::Object::Destroy(&batch[1].Get()->sceneObject());
	const Engine::Testing::LogCapture logs;
	// 40 frames are 0.8 s, well past the moment when the second passenger would have jumped.
	Loop->Step(40);
	EXPECT_FALSE(batch[1]);
	EXPECT_EQ(batch[0].Get()->transform().parent(), &train.transform());
	EXPECT_EQ(train.GetPassengerCount(), 1) << "its seat is free again";
	for (const Engine::Testing::LogCapture::Entry& entry : logs.Entries()) {
		EXPECT_NE(entry.Type, Engine::LogType::Exception) << entry.Message;
		EXPECT_NE(entry.Type, Engine::LogType::Error) << entry.Message;
	}
}

TEST_F(PassengerWorld, SeatedPassengersRideInTheirSeatsAtTopSpeedThroughACurve) {
	CharacterManager& train = CreateTrain(3, true);
	for (int i = 0; i < 3; ++i) {
		// The settings are a copy, so the changed values reach the follower only through
		// SetSettings.
		Tarvo::Bezier::PathFollower::Settings settings = Wagon(i).PathFollower()->GetSettings();
		settings.ForwardSpeed = 20.0f;
		settings.AccelerationSpeed = 1000.0f;
		Wagon(i).PathFollower()->SetSettings(settings);
	}
	train.Initialization();
	Seat(12);
	States->ChangeState(State::INGAME);
	float worst = 0.0f;
	// At speed 20 a frame covers 0.4, so 60 frames make the 24 at which the loop also stops.
	for (int frame = 0; frame < 60 && Distance(0) < 24.0f; ++frame) {
		Loop->Step();
		for (int w = 0; w < 3; ++w) {
			for (const Mirrowick::Brenk::WagonPlace& place : Wagon(w).WagonView()->Places()) {
				const Vector3 hip = place.m_Stickman.Get()->m_MainRigidbody.Get()->transform().position();
				// The seat point lies 0.2 above the place along the place's own up axis, so it
				// stays right when the wagon tilts or turns.
				const Vector3 seat = place.m_Place.Get()->position() + place.m_Place.Get()->up() * 0.2f;
				// Keeps the largest gap of the whole ride, so a passenger that lags for a single
				// frame fails the test.
				worst = std::max(worst, (hip - seat).magnitude());
			}
		}
	}
	// Guards the check below: had the last wagon not come this far, a small gap would say nothing
	// about the curve.
	EXPECT_GT(Distance(2), 12.0f) << "the whole train went into the curve";
	EXPECT_LT(worst, 0.05f);
}
