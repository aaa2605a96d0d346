/*
 * Follows the coin and key counters from an earn call through the sprite burst to the balance, the
 * stored record and the shown text. An amount is split over sprites and credited as they land, so
 * the tests step the loop and compare the balance before, during and after the flight. Whatever
 * cuts a coin flight short, be it a save, a pause, a quit or the counter being disabled or
 * destroyed, must credit the rest exactly once. Expected frame counts rest on the fixture's timing
 * of 0.1 s frames, a 0.2 s burst and a 0.5 s flight, unless a test scatters the flights.
 */
#include "CurrencyWorld.h"

#include "game/brenk/CurrencyDailyRewardData.h"
#include "game/brenk/FloatingCurrencyCanvasController.h"

#include "game_template/core/Coins.h"
#include "game_template/save_system/Serializer.h"

#include "toolkit/widgets/FloatingText.h"
#include "toolkit/widgets/FloatingTextSpawner.h"

#include "engine/core/ApplicationLifecycle.h"
#include "engine/render/Camera.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/testing/LogCapture.h"

#include <functional>
#include <string>
#include <vector>

using BrenkTests::CurrencyWorld;
using Engine::LogType;
using Mirrowick::Brenk::CoinManager;
using Mirrowick::Brenk::CurrencyDailyRewardData;
using Mirrowick::Brenk::Data;
using SpawnCoinType = Mirrowick::Brenk::CoinManager::SpawnCoinType;

namespace {
// Reads the record back from the preference store instead of asking the game, so a test sees what
// was written and not what is only in memory.
std::unique_ptr<Data> StoredRecord() {
	return Quennel::SaveSystem::Serializer::Deserialize<Data>(Engine::PreferenceStore::GetString("SAVE", "#NULL#"));
}

// Needs a stored record that deserializes, since the result is dereferenced directly.
int32_t StoredCoins() {
	return StoredRecord()->coins;
}

// Every gain the wallet announces, in order.
class GainRecorder {
public:
	// Gains announced before the recorder is constructed are not in the list, so where a test
	// creates it decides what it hears. The callback captures this, which ties it to the
	// recorder's address.
	GainRecorder()
	    : m_Token(Quennel::GameTemplate::Coins::onChanged.Subscribe(
	          [this](const int32_t gain) { Gains.push_back(gain); })) {}
	std::vector<int32_t> Gains;

private:
	// Declared after Gains on purpose: members are built in order and destroyed in reverse, so the
	// list exists before the callback can run and outlives the token.
	Engine::Subscription m_Token;
};

// The first sprite of a burst in flight: where the burst started.
std::optional<Engine::Vector3> FlyingSpritePosition(const Mirrowick::Brenk::Currency& counter) {
	const Engine::Transform& spawner = counter.m_SpriteBurstSpawner.Get()->transform();
	// Idle sprites are inactive children of the spawner, so the first active one is in flight. Its
	// position is the start of the burst only until it moves, which is why callers ask before
	// stepping the loop. With no active child the result is empty and equals no position.
	for (int i = 0; i < spawner.childCount(); ++i) {
		if (const Engine::Transform* sprite = spawner.GetChild(i); sprite->sceneObject().activeSelf()) {
			return sprite->position();
		}
	}
	return std::nullopt;
}
} // namespace

TEST_F(CurrencyWorld, ABurstCreditsOneShareAsEachSpriteLandsAndTheCounterCountsToTheBalance) {
	// One sprite count per size, from Small to Huge; Big takes the third, 10.
	Coins->m_SpawnCoinsCount = {3, 5, 10, 20};
	GainRecorder recorder;
	int allLanded = 0;
	const Engine::Subscription landed = Coins->OnAllSpritesReachedDestination.Subscribe([&] { ++allLanded; });
	Coins->EarnCoins(125.0, SpawnCoinType::Big);
	// The flight takes 0.7 s, so six frames of 0.1 s end with nothing credited, and the next two
	// carry the burst past its landing.
	Loop->Step(6);
	EXPECT_EQ(Game->data()->coins, 0);
	Loop->Step(2);
	// 125 over 10 sprites is 12.5 each. Whole shares alternate between 12 and 13, so five pairs of
	// 25 give exactly 125, where rounding each share the same way would give 120 or 130.
	EXPECT_EQ(recorder.Gains, (std::vector<int32_t>{12, 13, 12, 13, 12, 13, 12, 13, 12, 13}));
	EXPECT_EQ(Game->data()->coins, 125);
	EXPECT_EQ(Coins->m_CurrentMoney, 125);
	EXPECT_EQ(allLanded, 1);
	// The label counts up over time, so it gets two more frames after the credit before it must
	// show the full balance.
	Loop->Step(2);
	EXPECT_DOUBLE_EQ(Coins->m_CountingMoney.Get()->Value(), 125.0);
}

TEST_F(CurrencyWorld, ABurstWithNoSpriteToFlyCreditsItsValueAtOnceWithAWarning) {
	const struct Case {
		const char* Name;
		int Type;
		int32_t SmallCount;
	} cases[] = {
	    {"type below Small", -1, 3},
	    {"type beyond Huge", 4, 3},
	    {"an authored count of 0", 0, 0},
	};
	// The cases share one game, so the balance builds up: 40, 80, 120.
	int32_t expected = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Entry 0 is the count for Small. It matters only in the last case, where the type is
		// valid but has no sprites to send.
		Coins->m_SpawnCoinsCount[0] = c.SmallCount;
		Engine::Testing::LogCapture log;
		Coins->EarnCoins(40.0, static_cast<SpawnCoinType>(c.Type));
		expected += 40;
		EXPECT_EQ(Game->data()->coins, expected);
		EXPECT_EQ(log.CountContaining(LogType::Warning, "[CoinManager] Burst type"), 1);
		// Ten frames outlast a normal flight, so a sprite that had been launched after all would
		// show up as a second credit.
		Loop->Step(10);
		EXPECT_EQ(Game->data()->coins, expected);
	}
}

TEST_F(CurrencyWorld, EveryStoreOfTheRecordDuringABurstHoldsTheWholeAmountAndLaterLandingsAddNothing) {
	const struct Case {
		const char* Name;
		std::function<void(Mirrowick::Brenk::GameManager&)> Store;
	} cases[] = {
	    {"a win, a loss or a daily claim", [](Mirrowick::Brenk::GameManager& game) { game.SaveData(); }},
	    {"a pause", [](Mirrowick::Brenk::GameManager&) { Engine::ApplicationLifecycle::NotifyPause(true); }},
	    {"a quit", [](Mirrowick::Brenk::GameManager&) { Engine::ApplicationLifecycle::NotifyQuit(); }},
	};
	// Spread landings make a half-landed burst possible. With equal flights all sprites would land
	// in the same frame, and the check for a partial balance below would fail.
	Scatter(*Coins);
	int32_t balance = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Coins->EarnCoins(125.0, SpawnCoinType::Huge);
		// Stops at the first landing; the assertion after it confirms that part of the amount is
		// still in the air when the record is stored.
		while (Game->data()->coins == balance) {
			Loop->Step();
		}
		ASSERT_LT(Game->data()->coins, balance + 125);
		c.Store(*Game);
		// Storing settles the rest of the burst, so the stored and the live balance both reach the
		// full sum at once: 125, 250, then 375.
		balance += 125;
		EXPECT_EQ(StoredCoins(), balance);
		EXPECT_EQ(Game->data()->coins, balance);
		// Created after the store so that it hears only late landings. The 20 frames last 2 s,
		// longer than the slowest flight of 1.5 s.
		GainRecorder later;
		Loop->Step(20);
		EXPECT_EQ(Game->data()->coins, balance);
		EXPECT_TRUE(later.Gains.empty());
	}
	SCOPED_TRACE("a burst after the stores lands whole again");
	// Makes sure that settling a burst early leaves nothing behind that would swallow the next
	// one: 375 plus 30 is 405.
	Coins->EarnCoins(30.0, SpawnCoinType::Small);
	Loop->Step(20);
	EXPECT_EQ(Game->data()->coins, balance + 30);
}

TEST_F(CurrencyWorld, ACounterDisabledOrDestroyedDuringABurstCreditsWhatIsStillFlying) {
	Scatter(*Coins);
	Coins->EarnCoins(125.0, SpawnCoinType::Huge);
	while (Game->data()->coins == 0) {
		Loop->Step();
	}
	// Disabling must credit the flying rest within the call, so the balance is read before any
	// further frame and again once the flights would have ended.
	Coins->SetEnabled(false);
	EXPECT_EQ(Game->data()->coins, 125);
	Loop->Step(20);
	EXPECT_EQ(Game->data()->coins, 125);

	Coins->SetEnabled(true);
	Coins->EarnCoins(50.0, SpawnCoinType::Huge);
	while (Game->data()->coins == 125) {
		Loop->Step();
	}
	// Here the balance is read only after stepping. Coins must not be used past this point; the
	// game holds the balance and outlives the counter: 125 plus 50 is 175.
	Engine::Object::Destroy(&Coins->sceneObject());
	Loop->Step(20);
	EXPECT_EQ(Game->data()->coins, 175);
}

TEST(CoinBurstSize, ObjectiveIndexesSpreadOverTheFourSizesAndAMaxIndexOfOneGivesHuge) {
	// A MaxIndex of 1 gives Huge even at index 0, and an index past the range stays at Huge, as 9
	// of 4 shows. The case 1 of 7 expects Medium, where a plain 1 * 4 / 7 rounded down would give
	// Small.
	const struct Case {
		int32_t Index;
		int32_t MaxIndex;
		SpawnCoinType Expected;
	} cases[] = {
	    {0, 4, SpawnCoinType::Small},  {1, 4, SpawnCoinType::Medium}, {2, 4, SpawnCoinType::Big},
	    {3, 4, SpawnCoinType::Huge},   {0, 1, SpawnCoinType::Huge},   {5, 1, SpawnCoinType::Huge},
	    {1, 7, SpawnCoinType::Medium}, {9, 4, SpawnCoinType::Huge},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.Index) + " of " + std::to_string(c.MaxIndex));
		EXPECT_EQ(CoinManager::GetSpawnCoinTypeWithObjectiveIndex(c.Index, c.MaxIndex), c.Expected);
	}
}

TEST_F(CurrencyWorld, TheDailyCoinRewardBurstsItsValueOrTheAdMultipliedValueFromTheDayBox) {
	const struct Case {
		bool WithAd;
		int32_t Coins;
	} cases[] = {{false, 50}, {true, 150}};
	CurrencyDailyRewardData reward;
	reward.m_RewardData.m_Value = 50;
	reward.m_RewardData.m_MultiplierValue = 3;
	Engine::Transform& dayBox = Engine::SceneObject::Create("DayBox").transform();
	// Differs from the counter's own spawn position of 100, 50, so the check on the flying sprite
	// proves that the burst starts at the box passed to Claim.
	dayBox.SetPosition({240.0f, 400.0f, 0.0f});
	int32_t balance = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.WithAd ? "with the ad" : "without the ad");
		reward.Claim(c.WithAd, dayBox);
		EXPECT_EQ(FlyingSpritePosition(*Coins), std::optional<Engine::Vector3>(Engine::Vector3{240.0f, 400.0f, 0.0f}));
		EXPECT_EQ(Game->data()->coins, balance);
		// The game stores the record on the claim, before any sprite lands.
		Game->SaveData();
		// The save credits the sprites still in flight, so the stored sum is complete before any
		// landing: 50 after the first claim, 200 after the second, whose 50 is tripled.
		balance += c.Coins;
		EXPECT_EQ(StoredCoins(), balance);
		Loop->Step(10);
		EXPECT_EQ(Game->data()->coins, balance);
	}
}

TEST_F(CurrencyWorld, KeysCountWhenTheirSpriteLandsUpToThreeAndTheCounterStillBumps) {
	EXPECT_EQ(KeyText->text(), "0/3");
	// The fourth key repeats 3/3: the count stops at three, yet the landing must still animate the
	// counter.
	const std::vector<std::string> texts = {"1/3", "2/3", "3/3", "3/3"};
	for (const std::string& text : texts) {
		SCOPED_TRACE(text);
		Keys->InstantiateCurrency(1);
		// After 0.6 s the sprite is still flying and nothing may move. The seventh frame lands it,
		// changing text and tween together, and three more frames see the bump finished.
		Loop->Step(6);
		EXPECT_FALSE(Engine::Tweens::IsTweening(Keys->m_CountingMoney.Get()->sceneObject()));
		Loop->Step();
		EXPECT_EQ(KeyText->text(), text);
		EXPECT_TRUE(Engine::Tweens::IsTweening(Keys->m_CountingMoney.Get()->sceneObject()));
		Loop->Step(3);
		EXPECT_FALSE(Engine::Tweens::IsTweening(Keys->m_CountingMoney.Get()->sceneObject()));
	}
	EXPECT_EQ(Game->data()->KeyCount, 3);
	// Removing keys involves no sprite, so the text must follow without a frame being stepped.
	Game->RemoveKey(2);
	EXPECT_EQ(KeyText->text(), "1/3");
}

TEST_F(CurrencyWorld, AKeyPositionFliesThroughTheGameCameraOrFromTheSpawnPositionWithoutOne) {
	// No game camera exists yet to project the world position, so the burst falls back to the key
	// counter's spawn position.
	Keys->InstantiateCurrency(1, Engine::Vector3{0.0f, 0.0f, 10.0f});
	EXPECT_EQ(FlyingSpritePosition(*Keys), std::optional<Engine::Vector3>(KeySpawn->position()));
	Loop->Step(10);
	EXPECT_EQ(Game->data()->KeyCount, 1);

	// A camera that is no game camera is not used either.
	Engine::SceneObject::Create("OtherCamera").AddComponent<Engine::Camera>();
	Keys->InstantiateCurrency(1, Engine::Vector3{0.0f, 0.0f, 10.0f});
	EXPECT_EQ(FlyingSpritePosition(*Keys), std::optional<Engine::Vector3>(KeySpawn->position()));
	Loop->Step(10);

	const Engine::Vector3 world{0.0f, 0.0f, 10.0f};
	// GameCamera() creates the rig at this point, after two keys have flown without it, so the
	// same world position now starts the burst at its projection.
	const Engine::Vector3 screen = GameCamera().WorldToScreenPoint(world);
	Keys->InstantiateCurrency(1, world);
	EXPECT_EQ(FlyingSpritePosition(*Keys), std::optional<Engine::Vector3>(screen));
	// A key in flight is stored with the record too.
	Game->SaveData();
	// Two keys have landed and the third is still flying, and the save counts it as well.
	EXPECT_EQ(StoredRecord()->KeyCount, 3);
	Loop->Step(10);
	EXPECT_EQ(Game->data()->KeyCount, 3);
}

TEST_F(CurrencyWorld, TheFloatingCoinLabelReadsTheAmountAndADollarAtTheCameraPoint) {
	Engine::SceneObject& textTemplate = Engine::SceneObject::Create("FloatingTextTemplate");
	textTemplate.AddComponent<Engine::Text>();
	textTemplate.AddComponent<Tarvo::Widgets::FloatingText>();
	Engine::SceneObject& spawnerObject = Engine::SceneObject::Create("Floating");
	// Kept inactive until the template is set, so that the spawner does not start up without it.
	spawnerObject.SetActive(false);
	Tarvo::Widgets::FloatingTextSpawner& spawner = spawnerObject.AddComponent<Tarvo::Widgets::FloatingTextSpawner>();
	spawner.m_TextTemplate = &textTemplate;
	spawnerObject.SetActive(true);
	auto& label =
	    Engine::SceneObject::Create("Label").AddComponent<Mirrowick::Brenk::FloatingCurrencyCanvasController>();
	label.m_FloatingTextSpawner = &spawner;
	const Engine::Vector3 world{1.0f, 2.0f, 10.0f};
	const Engine::Vector3 screen = GameCamera().WorldToScreenPoint(world);
	label.EarnFloatingUICurrency(25, world);
	// Only x and y of the projected point are used; its depth is dropped and the spawner sits at z
	// 0.
	EXPECT_EQ(spawner.transform().position(), (Engine::Vector3{screen.x, screen.y, 0.0f}));
	std::vector<std::string> shown;
	for (Engine::Text* text : Engine::Object::FindAllOfType<Engine::Text>()) {
		// The search also returns the fixture's counter labels and key text, which have no
		// FloatingText beside them, and the template, whose text is empty.
		if (text->GetComponent<Tarvo::Widgets::FloatingText>() != nullptr && !text->text().empty()) {
			shown.push_back(text->text());
		}
	}
	EXPECT_EQ(shown, std::vector<std::string>{"25$"});
}
