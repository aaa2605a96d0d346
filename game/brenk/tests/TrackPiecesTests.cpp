/*
 * Tests what track pieces do when the train meets them: obstacles that remove wagons and break,
 * speed entries that retune a path follower, and gifts that stay or vanish by level. The fixture
 * adds a camera rig with a shaker to the track world. Removal requests are read from Train,
 * spawned effects from Effects and presets from Haptics(). Tables of cases run within one world,
 * so the obstacle test clears what it can, compares the rest with counts taken beforehand, and
 * destroys its object before the next case.
 */
#include "TrackWorld.h"

#include "game/brenk/AudioEvents.h"
#include "game/brenk/AuthoredTypes.h"
#include "game/brenk/CameraManager.h"
#include "game/brenk/Data.h"
#include "game/brenk/GiftCollectible.h"
#include "game/brenk/Obstacle.h"
#include "game/brenk/SpeedTrigger.h"

#include "toolkit/widgets/Shaker.h"

#include "engine/json/Json.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/resources/AuthoredObjects.h"
#include "engine/testing/LogCapture.h"

#include <stdexcept>
#include <string>

namespace {
using BrenkTests::TrackWorld;
using Engine::Vector3;
using Mirrowick::Brenk::AudioEvents;
using Mirrowick::Brenk::Obstacle;
using Mirrowick::Brenk::ObstacleType;
using Mirrowick::Brenk::Speed;
using Mirrowick::Brenk::SpeedType;
using Tarvo::Bezier::PathFollower;

class TrackPieces : public TrackWorld {
protected:
	TrackPieces() {
		// Comes first because the tests build pieces from JSON that names its components by type.
		Mirrowick::Brenk::RegisterAuthoredTypes();
		Engine::SceneObject& rig = Engine::SceneObject::Create("Rig");
		// The rig is activated once the camera manager has its shaker and the shaker its mode, so
		// activation code finds both set.
		rig.SetActive(false);
		Mirrowick::Brenk::CameraManager& camera = rig.AddComponent<Mirrowick::Brenk::CameraManager>();
		TheShaker = &rig.AddComponent<Tarvo::Widgets::Shaker>();
		// Additive, so every shake asked for stays counted while it runs.
		TheShaker->m_AdditiveShakes = true;
		camera.m_Shaker = TheShaker;
		rig.SetActive(true);
		Loop->Step();
	}

	/// The sounds that reached the audio manager: without a sound table each one logs its unknown event.
	static int Plays(const Engine::Testing::LogCapture& log, const AudioEvents sound) {
		return log.CountContaining(Engine::LogType::Error,
		                           "unknown audio event with name " +
		                               Engine::Reflection::MarkedEnumerations::ValueOf(sound).Name);
	}

	// Owned by the rig's scene object. Tests compare its number of running shakes before and after
	// a hit.
	Tarvo::Widgets::Shaker* TheShaker = nullptr;
};

TEST_F(TrackPieces, AnObstacleRequestsItsRemovalsAtEveryHitAndBreaksWithFeedbackOnTheFirstOnly) {
	// Requests is the damage times the hits and is not limited by the train's length: damage 2
	// asks for two removals from a one-wagon train. The type chooses the sound, and type 0 has
	// none.
	const struct Case {
		const char* Name;
		int Type;
		int Damage;
		int Wagons;
		int Hits;
		int Requests;
		AudioEvents Sound;
	} cases[] = {
	    {"a rock of damage 2 on a one-wagon train", 1, 2, 1, 1, 2, AudioEvents::BrickWallExplosion},
	    {"a gate without trigger-once met by two wagons", 2, 1, 3, 2, 2, AudioEvents::WagonExplosion_Explosion},
	    {"an obstacle of no type", 0, 1, 2, 1, 1, AudioEvents::None},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Train.Clear();
		Train.Wagons = c.Wagons;
		Effects.clear();
		// Haptics and shakes are not cleared between cases, so their counts are noted here and
		// differences are checked.
		const std::size_t hapticsBefore = Haptics().size();
		const int shakesBefore = TheShaker->ShakesInProgress();
		// The effect's root, Body/Spark, lies under the mesh that breaks. Its world position is
		// (4, 0, 20) + (0, 2, 0) = (4, 2, 20), turned 90 degrees about y, since Body adds no
		// offset of its own.
		const std::string authored = R"({"name": "Obstacle", "position": [4, 0, 20], "components": [{"type": "Obstacle",
		    "m_ObstacleType": )" + std::to_string(c.Type) +
		                             R"(, "m_WagonDamage": )" + std::to_string(c.Damage) +
		                             R"(, "m_FXTemplate": "Test_FX", "m_FXRoot": "Body/Spark", "m_Mesh": "Body"}],
		    "children": [{"name": "Body", "children": [{"name": "Spark", "position": [0, 2, 0],
		                                                "rotation": [0, 90, 0]}]}]})";
		Engine::SceneObject* const built = Engine::AuthoredObjects::Build(*Engine::Json::Parse(authored));
		ASSERT_NE(built, nullptr);
		Obstacle& obstacle = *built->GetComponent<Obstacle>();
		// A handle, because the body is destroyed during the test; the handle then reads as null
		// where a plain pointer would dangle.
		const Engine::Handle<Engine::SceneObject> body(&built->transform().Find("Body")->sceneObject());
		Loop->Step();
		Engine::Testing::LogCapture log;

		// No step separates the hits, so a second one comes in the same frame that the body
		// breaks.
		for (int hit = 0; hit < c.Hits; ++hit) {
			obstacle.TriggerObstacle();
		}
		Loop->Step();

		EXPECT_EQ(Train.RemovalRequests, c.Requests);
		// Each request must carry the type of the obstacle that made it.
		for (const ObstacleType type : Train.Removals) {
			EXPECT_EQ(static_cast<int>(type), c.Type);
		}
		ASSERT_EQ(Effects.size(), static_cast<std::size_t>(c.Hits)) << "an effect at every hit";
		for (const Engine::Handle<Engine::SceneObject>& effect : Effects) {
			ASSERT_NE(effect.Get(), nullptr);
			EXPECT_TRUE(effect.Get()->GetComponent<Engine::ParticleSystem>()->isPlaying());
			// The spark's pose, though the body it hangs from broke at the first hit.
			EXPECT_LT(Vector3::Distance(effect.Get()->transform().position(), Vector3(4, 2, 20)), 1e-4f);
			EXPECT_NEAR(effect.Get()->transform().eulerAngles().y, 90.0f, 1e-3f);
		}
		EXPECT_EQ(body.Get(), nullptr) << "the body breaks at the first hit";
		// One shake even after two hits, whereas the effect above is spawned at each of them.
		EXPECT_EQ(TheShaker->ShakesInProgress() - shakesBefore, 1);
		const std::vector<std::string> haptics = Haptics();
		ASSERT_EQ(haptics.size() - hapticsBefore, 1u);
		EXPECT_EQ(haptics.back(), "HeavyImpact");
		// Both sounds are counted in each case, so a wrong sound fails as well as a missing one,
		// and for None both counts must be 0.
		EXPECT_EQ(Plays(log, AudioEvents::BrickWallExplosion), c.Sound == AudioEvents::BrickWallExplosion ? 1 : 0);
		EXPECT_EQ(Plays(log, AudioEvents::WagonExplosion_Explosion),
		          c.Sound == AudioEvents::WagonExplosion_Explosion ? 1 : 0);
		// The flag starts true and drops at the first hit that finds a wagon; it marks the
		// once-only feedback as given.
		EXPECT_FALSE(obstacle.m_FirstTrigger);
		Engine::Object::Destroy(built);
		Loop->Step();
	}
}

TEST_F(TrackPieces, AnObstacleReachedByAnEmptyTrainDoesNothingButWarn) {
	Train.Wagons = 0;
	Engine::SceneObject& object = Engine::SceneObject::Create("Rock");
	// Inactive until the effect and the mesh are set, as this obstacle is assembled by hand and
	// not built from JSON.
	object.SetActive(false);
	Obstacle& obstacle = object.AddComponent<Obstacle>();
	obstacle.m_FXTemplate = "Test_FX";
	Engine::SceneObject& body = Engine::SceneObject::Create("Body");
	body.transform().SetParent(&object.transform(), false);
	obstacle.m_Mesh = &body;
	object.SetActive(true);
	Loop->Step();
	Engine::Testing::LogCapture log;
	const std::size_t haptics = Haptics().size();

	// With no wagons the hit has to end before any of its effects: no request, no spawned effect,
	// no break and no haptic. The mesh is checked after a step, by which time a destroyed one
	// would be gone.
	obstacle.TriggerObstacle();
	Loop->Step();

	EXPECT_EQ(Train.RemovalRequests, 0);
	EXPECT_TRUE(Effects.empty());
	EXPECT_NE(obstacle.m_Mesh.Get(), nullptr);
	EXPECT_TRUE(obstacle.m_FirstTrigger) << "the first real hit still gives its feedback";
	EXPECT_EQ(Haptics().size(), haptics);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "empty train"), 1);
}

TEST_F(TrackPieces, ASpeedEntryScalesItsValueByTheSpeedMultiplier) {
	// At a multiplier of 1.5 an entry of 12 becomes 18, 3 becomes 4.5 and 2 becomes 3. An entry
	// changes the one value its type names; the others keep the 10, 5 and 7 set below.
	TheLibrary->SpeedMultiplier = 1.5f;
	const struct Case {
		const char* Name;
		Speed Entry;
		float Target;
		float Acceleration;
		float Deceleration;
	} cases[] = {
	    {"forward 12", {SpeedType::Forward, true, 12.0f}, 18.0f, 5.0f, 7.0f},
	    {"acceleration 3", {SpeedType::Acceleration, true, 3.0f}, 10.0f, 4.5f, 7.0f},
	    {"deceleration 2", {SpeedType::Deceleration, true, 2.0f}, 10.0f, 5.0f, 3.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		PathFollower& follower = Engine::SceneObject::Create("Lead").AddComponent<PathFollower>();
		// The true makes 10 the current speed at once, with no step needed, which gives the checks
		// a known starting point.
		follower.SetForwardSpeed(10.0f, true);
		follower.SetAccelerationSpeed(5.0f);
		follower.SetDecelerationSpeed(7.0f);

		Mirrowick::Brenk::SpeedTrigger::SetSpeed(follower, c.Entry);

		EXPECT_FLOAT_EQ(follower.TargetForwardSpeed(), c.Target);
		EXPECT_FLOAT_EQ(follower.CurrentForwardSpeed(), 10.0f) << "the follower reaches a new target at its own pace";
		EXPECT_FLOAT_EQ(follower.CurrentAccelerationSpeed(), c.Acceleration);
		EXPECT_FLOAT_EQ(follower.CurrentDecelerationSpeed(), c.Deceleration);
	}

	PathFollower& follower = Engine::SceneObject::Create("Lead").AddComponent<PathFollower>();
	follower.SetForwardSpeed(10.0f, true);
	// 3 matches none of the three types used above. SetSpeed has to throw before it touches the
	// follower, so the target stays at 10.
	EXPECT_THROW(Mirrowick::Brenk::SpeedTrigger::SetSpeed(follower, {static_cast<SpeedType>(3), true, 12.0f}),
	             std::out_of_range);
	EXPECT_FLOAT_EQ(follower.TargetForwardSpeed(), 10.0f);
}

TEST_F(TrackPieces, AGiftStaysOnlyOnALaterLevelUntilItWasTaken) {
	// Levels count from 0, so level 0 is the first. The gift stays when the level is above 0 and
	// it has not been taken.
	const struct Case {
		const char* Name;
		int Level;
		bool Taken;
		bool Stays;
	} cases[] = {
	    {"the first level", 0, false, false},
	    {"a later level", 3, false, true},
	    {"a later level once taken", 3, true, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Mirrowick::Brenk::Data& record = *Quennel::SaveSystem::BaseData::GetInstance<Mirrowick::Brenk::Data>();
		// Written before the gift is built, because the gift settles whether to stay during the
		// step that follows.
		record.level = c.Level;
		record.IntroVideoGiftUnlocked = c.Taken;
		// If the gift removes itself, this handle reads as null.
		const Engine::Handle<Engine::SceneObject> gift(Engine::AuthoredObjects::Build(*Engine::Json::Parse(
		    R"({"name": "Gift", "components": [{"type": "GiftCollectible", "m_CurrencyToEarn": 1000}]})")));
		Loop->Step();
		EXPECT_EQ(gift.Get() != nullptr, c.Stays);
		if (Engine::SceneObject* const left = gift.Get()) {
			EXPECT_EQ(left->GetComponent<Mirrowick::Brenk::GiftCollectible>()->m_CurrencyToEarn, 1000);
			// A gift that stayed is destroyed here so that it does not last into the next case.
			Engine::Object::Destroy(left);
		}
	}
}
} // namespace
