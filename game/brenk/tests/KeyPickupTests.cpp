/*
 * Drives one key pickup from the wagon's touch to the counter on screen, in a world that records
 * SDK calls. A fake train reports to the key's wagon trigger; the effect, the vibration and the
 * analytics event are checked from inside the key-recovered event, while the key's removal and the
 * new count are checked only after further loop steps. The order is tested as much as the results.
 */
#include "CurrencyWorld.h"
#include "FakeTrain.h"

#include "game/brenk/Key.h"
#include "game/brenk/LevelInfo_Brenk.h"
#include "game/brenk/LevelManager.h"

#include "game_template/vibration/VibrationManager.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/game_analytics/GameAnalyticsSdk.h"
#include "sdks/haptics/HapticsSdk.h"

#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"

#include <string>
#include <string_view>
#include <vector>

using Mirrowick::Brenk::Key;

namespace {
// The counters' world with a level manager whose level holds a key at (3, 0, 7) and its effect point above it.
class KeyPickup : public BrenkTests::CurrencyWorld {
protected:
	KeyPickup() {
		Sdks::GameAnalytics::GameAnalyticsSdk::Initialize();
		// Runs 0.1 s past the configured start-up delay, so the delay is over before the key
		// reports anything.
		Sdk.StepSeconds(Sdks::GameAnalytics::GameAnalyticsSdk::Settings().InitializationDelaySeconds + 0.1);
		Sdks::Haptics::HapticsSdk::Settings().DeviceSupportsHaptics = true;
		Engine::SceneObject::Create("Vibration").AddComponent<Quennel::Vibration::VibrationManager>();
		Engine::Templates::Register("KeyEffect", []() -> Engine::SceneObject& {
			Engine::SceneObject& effect = Engine::SceneObject::Create("KeyEffect");
			effect.AddComponent<Engine::ParticleSystem>();
			return effect;
		});
		Levels = &Engine::SceneObject::Create("Levels").AddComponent<Mirrowick::Brenk::LevelManager>();
		Engine::SceneObject& level = Engine::SceneObject::Create("Level");
		Levels->m_LevelInfo = &level.AddComponent<Mirrowick::Brenk::LevelInfo_Brenk>();
		Engine::SceneObject& keyObject = Engine::SceneObject::Create("Key");
		// Kept inactive until its effect name and spawn root are set, so activation at the end
		// finds the key complete.
		keyObject.SetActive(false);
		keyObject.transform().SetParent(&level.transform(), false);
		keyObject.transform().SetPosition({3.0f, 0.0f, 7.0f});
		TheKey = &keyObject.AddComponent<Key>();
		TheKey->m_CollectEffect = "KeyEffect";
		Engine::Transform& fxRoot = Engine::SceneObject::Create("FxRoot").transform();
		fxRoot.SetParent(&keyObject.transform(), false);
		// Local to the key, so the effect is expected at (3, 0, 7) + (0, 1, 0) = (3, 1, 7), turned
		// 90 degrees about y.
		fxRoot.SetLocalPosition({0.0f, 1.0f, 0.0f});
		fxRoot.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
		TheKey->m_FXSpawnRoot = &fxRoot;
		keyObject.SetActive(true);
		Loop->Step();
	}

	static std::size_t Recorded(const std::string_view record, const std::string_view call) {
		return Sdks::Testing::SdkTestEnvironment::Recorded(record, call).size();
	}

	BrenkTests::FakeTrain Train;
	Mirrowick::Brenk::LevelManager* Levels = nullptr;
	Key* TheKey = nullptr;
};
} // namespace

TEST_F(KeyPickup, TheFirstWagonShowsTheEffectVibratesReportsThenRaisesTheKeyRecoveredAndTheKeyGoes) {
	Game->data()->level = 4;
	// A handle can be asked whether the object still exists, which a plain pointer could not tell
	// after the key is destroyed.
	Engine::Handle<Engine::SceneObject> keyObject = &TheKey->sceneObject();
	std::vector<Engine::Vector3> recovered;
	const Engine::Subscription watch = Key::OnRecoverKey.Subscribe([&](const Engine::Vector3& position) {
		recovered.push_back(position);
		// Everything else has happened by now, and the level manager has heard first.
		const auto* effect = Levels->LevelRoot()->sceneObject().GetComponentInChildren<Engine::ParticleSystem>();
		// A fatal check here leaves only the lambda, not the test. The position is stored before
		// it, so the number of raises is still checked below.
		ASSERT_NE(effect, nullptr);
		EXPECT_EQ(effect->transform().parent(), Levels->LevelRoot());
		EXPECT_EQ(effect->transform().position(), (Engine::Vector3{3.0f, 1.0f, 7.0f}));
		EXPECT_NEAR(effect->transform().eulerAngles().y, 90.0f, 1e-3f);
		EXPECT_EQ(Recorded(Sdks::Haptics::HapticsSdk::RECORD, "PlayPreset"), 1u);
		EXPECT_EQ(Recorded(Sdks::GameAnalytics::GameAnalyticsSdk::RECORD, "NewProgressionEvent"), 1u);
		EXPECT_TRUE(Game->data()->KeyRecovered);
		EXPECT_TRUE(keyObject);
	});
	Train.Report(TheKey->m_WagonTrigger);
	// A second wagon in the same step finds the key taken.
	Train.Report(TheKey->m_WagonTrigger);
	// One entry for two reports. It holds the key's own position, not that of the effect, which is
	// 1 higher.
	EXPECT_EQ(recovered, (std::vector<Engine::Vector3>{{3.0f, 0.0f, 7.0f}}));
	const std::vector<Engine::Json> events = Sdks::Testing::SdkTestEnvironment::Recorded(
	    Sdks::GameAnalytics::GameAnalyticsSdk::RECORD, "NewProgressionEvent");
	ASSERT_EQ(events.size(), 1u);
	EXPECT_EQ(events[0].Find("levels")->Dump(), R"(["key_recovered"])");
	EXPECT_EQ(events[0].GetString("status"), "complete");
	EXPECT_EQ(events[0].GetInt("score"), 4);

	Loop->Step();
	EXPECT_FALSE(keyObject);
	// The key counts only once its sprite has reached the counter.
	EXPECT_EQ(Game->data()->KeyCount, 0);
	// The recovered flag was already set inside the event; the count is separate and follows some
	// steps later, taking the text to 1 of 3.
	Loop->Step(7);
	EXPECT_EQ(Game->data()->KeyCount, 1);
	EXPECT_EQ(KeyText->text(), "1/3");
}
