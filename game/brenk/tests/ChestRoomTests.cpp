/*
 * Plays visits to the chest room on a canvas built by hand and checks what the chests show, what
 * is paid out and what the saved game data holds afterwards. A test sets the unlocked skins, calls
 * Open, opens chests in batches of up to three, and fires the rewarded button's completion event
 * in place of an advert to get the next three keys. Small helpers turn a chest's active objects
 * and its text into values to compare. Unlocked skins and chances are set before Open, since the
 * best reward is already settled right after it.
 */
#include "ScreenWorld.h"

#include "game/brenk/ChestButton.h"
#include "game/brenk/ChestRoomController.h"

#include "game_template/core/StateManager.h"

#include "engine/core/Time.h"
#include "engine/random/SharedRandom.h"
#include "engine/testing/LogCapture.h"
#include "foundations/seeded_random/LehmerRandom.h"

#include <algorithm>
#include <array>

using BrenkTests::ScreenWorld;
using Mirrowick::Brenk::ChestButton;
using Mirrowick::Brenk::ChestRoomController;

namespace {
// What a chest shows once opened.
enum class Shown { Closed, Coins, DecoratedCoins, Skin };

class ChestRoom : public ScreenWorld {
protected:
	ChestRoom() {
		Canvas = &Engine::SceneObject::Create("CNV_ChestRoom");
		// The canvas stays inactive while the controller and the chests are wired up; Open expects
		// the flow to activate it, and asserts that it did.
		Canvas->SetActive(false);
		Room = &Canvas->AddComponent<ChestRoomController>();
		Room->m_KeysContainer = Child(*Canvas, "Keys");
		Room->m_ButtonsContainer = Child(*Canvas, "Buttons");
		for (int i = 0; i < 3; ++i) {
			Room->m_Keys.push_back(Child(*Room->m_KeysContainer.Get(), "Key" + std::to_string(i)));
		}
		Room->m_BestRewardImage =
		    Engine::Handle<Engine::Image>(&Child(*Canvas, "BestReward").Get()->AddComponent<Engine::Image>());
		Room->m_BestCurrencyRewardImage =
		    Engine::Handle<Engine::Image>(&Child(*Canvas, "BestCoins").Get()->AddComponent<Engine::Image>());
		Room->m_BestCurrencyRewardText =
		    Engine::Handle<Engine::Text>(&Child(*Canvas, "BestCoinsText").Get()->AddComponent<Engine::Text>());
		Room->m_KeyRewardedButton = Engine::Handle<Tarvo::Widgets::RewardedAdButton>(
		    &Room->m_ButtonsContainer.Get()->AddComponent<Tarvo::Widgets::RewardedAdButton>());
		Room->m_WaitGoToHomeDelay = 1.0f;
		Room->m_BestCurrencyReward = 1000;
		for (int i = 0; i < 9; ++i) {
			Engine::SceneObject& chest = *Child(*Canvas, "Chest" + std::to_string(i)).Get();
			ChestButton& button = chest.AddComponent<ChestButton>();
			button.m_Unlocked = Child(chest, "Open");
			button.m_Locked = Child(chest, "Closed");
			button.m_CurrencyRewardContainer = Child(chest, "Coins");
			button.m_SkinRewardContainer = Child(chest, "Skin");
			button.m_BestRewardContainers = {Child(chest, "Decoration", false)};
			button.m_CurrencyRewardText =
			    Engine::Handle<Engine::Text>(&button.m_CurrencyRewardContainer.Get()->AddComponent<Engine::Text>());
			button.m_BestRewardImage =
			    Engine::Handle<Engine::Image>(&button.m_SkinRewardContainer.Get()->AddComponent<Engine::Image>());
			Chests[static_cast<std::size_t>(i)] = &button;
		}
		Screens->m_CNV_ChestRoom = Engine::Handle<Engine::SceneObject>(Canvas);
		WriteResourceSprites();
	}

	// Gives each wagon skin a sprite name that carries its index, so a test can tell from an
	// image's sprite which skin is offered: "Wagon2" is index 2. The cast is needed because the
	// library holds its skins as pointers to const.
	void WriteResourceSprites() {
		for (std::size_t i = 0; i < TheLibrary->WagonSkins.size(); ++i) {
			const_cast<Mirrowick::Brenk::WagonSkinDataAsset*>(TheLibrary->WagonSkins[i])->m_ShopSprite =
			    "Wagon" + std::to_string(i);
		}
	}

	/// A visit as the flow opens it: three keys, the state CHEST_ROOM, the canvas shown.
	void Open() {
		Game->data()->KeyCount = 3;
		Screens->m_ChestRoomOpen = true;
		Game->InChestRoom();
		Loop->Step();
		// In a helper a failed ASSERT returns from the helper alone; the test that called Open
		// carries on.
		ASSERT_TRUE(Canvas->activeSelf());
	}

	// Takes zero-based chests, with the upper bound left out: batch 1 passes 3 and 6 and opens
	// chests 3, 4 and 5.
	void OpenChests(const int from, const int to) {
		for (int i = from; i < to; ++i) {
			Chests[static_cast<std::size_t>(i)]->OpenChest();
		}
	}

	// The closed test comes first, so the reward objects of a chest that is not open are never
	// consulted. A skin takes precedence over the decoration, which is read just to tell the best
	// coin amount from ordinary coins.
	[[nodiscard]] static Shown Look(const ChestButton& chest) {
		if (!chest.m_Unlocked.Get()->activeSelf()) {
			return Shown::Closed;
		}
		if (chest.m_SkinRewardContainer.Get()->activeSelf()) {
			return Shown::Skin;
		}
		return chest.m_BestRewardContainers[0].Get()->activeSelf() ? Shown::DecoratedCoins : Shown::Coins;
	}

	[[nodiscard]] std::vector<Shown> Looks() const {
		std::vector<Shown> looks;
		for (const ChestButton* chest : Chests) {
			looks.push_back(Look(*chest));
		}
		return looks;
	}

	[[nodiscard]] static int Amount(const ChestButton& chest) {
		return std::stoi(chest.m_CurrencyRewardText.Get()->text());
	}

	Engine::SceneObject* Canvas = nullptr;
	ChestRoomController* Room = nullptr;
	std::array<ChestButton*, 9> Chests{};
};
} // namespace

TEST_F(ChestRoom, TheFirstRoomGivesTheNextWagonSkinAtChestThreeAndTierCoinsElsewhereWithoutAChanceDrawn) {
	Game->data()->WagonSkinsUnlocked = {true, false, false, false};
	// The seed is set twice: the first draw is taken as a sample, then the generator is wound back
	// to the same start. If the room drew from it even once, the closing comparison would see a
	// later value instead of the first.
	Engine::SharedRandom::SetSeed(11);
	const float firstDraw = Engine::SharedRandom::Value();
	Engine::SharedRandom::SetSeed(11);
	Tarvo::SeededRandom::LehmerRandom::GlobalInstance().SetSeed(3);
	Open();
	EXPECT_EQ(Room->m_BestRewardImage.Get()->sprite(), "Wagon1");
	const int coinsBefore = Game->data()->coins;
	for (int batch = 0; batch < 3; ++batch) {
		OpenChests(batch * 3, batch * 3 + 3);
		if (batch < 2) {
			EXPECT_TRUE(Room->m_ButtonsContainer.Get()->activeSelf());
			Room->m_KeyRewardedButton.Get()->OnRewardedAdCompleted.Invoke(true);
		}
	}
	const std::vector<Shown> expected = {Shown::Coins, Shown::Coins, Shown::Skin,  Shown::Coins, Shown::Coins,
	                                     Shown::Coins, Shown::Coins, Shown::Coins, Shown::Coins};
	EXPECT_EQ(Looks(), expected);
	int paid = 0;
	for (std::size_t i = 0; i < Chests.size(); ++i) {
		if (i != 2) {
			const int amount = Amount(*Chests[i]);
			// With the fixture's 1000 as the best amount, these are its eighth, quarter and half.
			// The sum of the shown amounts must equal the coins gained, so the skin chest pays
			// none.
			EXPECT_TRUE(amount == 125 || amount == 250 || amount == 500) << amount;
			paid += amount;
		}
	}
	EXPECT_EQ(Game->data()->coins - coinsBefore, paid);
	EXPECT_EQ(Chests[2]->m_BestRewardImage.Get()->sprite(), "Wagon1");
	EXPECT_EQ(Game->data()->WagonSkinsUnlocked, (std::vector<bool>{true, true, false, false}));
	EXPECT_EQ(Game->data()->CurrentSkinWagonID, 1);
	EXPECT_EQ(DesignEvents(), std::vector<std::string>{"skin:wagon:0001"});
	// The best-reward chance never drew from the shared generator.
	EXPECT_EQ(Engine::SharedRandom::Value(), firstDraw);
	EXPECT_EQ(Game->data()->KeyCount, 0);
}

TEST_F(ChestRoom, ALaterRoomGivesItsBestRewardByTheBatchChanceAndAtChestNineAtTheLatest) {
	const struct Case {
		const char* Name;
		std::vector<float> Chances;
		// Zero-based chest where the skin has to turn up. A chance of 1 in the second batch gives
		// it at that batch's first chest, index 3; where chance never grants it, the ninth chest,
		// index 8, does.
		std::size_t SkinAt;
	} cases[] = {
	    {"never by chance", {0.0f, 0.0f, 0.0f}, 8},
	    {"always by chance", {1.0f, 1.0f, 1.0f}, 0},
	    {"only in the second batch", {0.0f, 1.0f, 0.0f}, 3},
	    {"a fourth batch is no batch: its last chance", {0.0f, 0.0f}, 8},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::LogCapture log;
		// Set again for every case, because the case before has won skin 2. With skins 0 and 1
		// unlocked and a stored index of 0, the next locked one is 2.
		Game->data()->WagonSkinsUnlocked = {true, true, false, false};
		Game->data()->m_ChestRoomWagonSkinIndex = 0;
		Room->m_ChanceToGetBestReward = c.Chances;
		Open();
		ASSERT_EQ(Room->m_BestRewardIndex, 2);
		for (int batch = 0; batch < 3; ++batch) {
			OpenChests(batch * 3, batch * 3 + 3);
			if (batch < 2) {
				Room->m_KeyRewardedButton.Get()->OnRewardedAdCompleted.Invoke(true);
			}
		}
		for (std::size_t i = 0; i < Chests.size(); ++i) {
			EXPECT_EQ(Look(*Chests[i]), i == c.SkinAt ? Shown::Skin : Shown::Coins) << "chest " << i + 1;
		}
		EXPECT_EQ(Game->data()->CurrentSkinWagonID, 2);
		Game->InMenu();
		Loop->Step();
	}
}

TEST_F(ChestRoom, WithEveryWagonSkinUnlockedTheBestRewardIsTheCoinAmountDecoratedAsAHugeBurst) {
	Game->data()->WagonSkinsUnlocked = {true, true, true, true};
	Room->m_ChanceToGetBestReward = {1.0f, 1.0f, 1.0f};
	Open();
	EXPECT_TRUE(Room->m_BestCurrencyRewardText.Get()->sceneObject().activeSelf());
	EXPECT_FALSE(Room->m_BestRewardImage.Get()->sceneObject().activeSelf());
	EXPECT_EQ(Room->m_BestCurrencyRewardText.Get()->text(), "1000");
	const int coinsBefore = Game->data()->coins;
	OpenChests(0, 2);
	EXPECT_EQ(Look(*Chests[0]), Shown::DecoratedCoins);
	EXPECT_EQ(Amount(*Chests[0]), 1000);
	EXPECT_EQ(Look(*Chests[1]), Shown::Coins);
	EXPECT_EQ(Game->data()->coins - coinsBefore, 1000 + Amount(*Chests[1]));
	EXPECT_EQ(Room->GetSpawnCoinType(1000), ChestRoomController::SpawnCoinType::Huge);
	EXPECT_TRUE(DesignEvents().empty());
}

TEST_F(ChestRoom, ACompletedRefillGivesThreeKeysAndTheNextBatchAnUncompletedOneOnlyFreesTheInterface) {
	Game->data()->WagonSkinsUnlocked = {true, true, false, false};
	const struct Case {
		bool Rewarded;
		int Keys;
		int Batch;
	} cases[] = {{true, 3, 1}, {false, 0, 0}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Rewarded);
		Open();
		OpenChests(0, 3);
		EXPECT_TRUE(Room->m_ButtonsContainer.Get()->activeSelf());
		EXPECT_FALSE(Room->m_KeysContainer.Get()->activeSelf());
		Room->OnRewardedAdButtonClicked();
		Loop->Step();
		EXPECT_FALSE(Group->interactable());
		Room->m_KeyRewardedButton.Get()->OnRewardedAdCompleted.Invoke(c.Rewarded);
		Loop->Step();
		EXPECT_TRUE(Group->interactable());
		EXPECT_EQ(Game->data()->KeyCount, c.Keys);
		// Batch 0 in the second case also shows that a new visit starts counting again, since the
		// first case left the count at 1.
		EXPECT_EQ(Room->m_CurrentKeyBatch, c.Batch);
		EXPECT_EQ(Room->m_KeysContainer.Get()->activeSelf(), c.Rewarded);
		EXPECT_EQ(std::ranges::count_if(Room->m_Keys, [](const auto& key) { return key.Get()->activeSelf(); }),
		          c.Rewarded ? 3 : 0);
		Game->InMenu();
		Loop->Step();
	}
}

TEST_F(ChestRoom, AnOfferedLastIndexNotWonStoresZeroSoTheNextRoomOffersTheFirstLockedAboveZero) {
	Game->data()->WagonSkinsUnlocked = {true, true, false, false};
	Game->data()->m_ChestRoomWagonSkinIndex = 2;
	Room->m_ChanceToGetBestReward = {0.0f, 0.0f, 0.0f};
	Open();
	// The first locked skin above the stored 2 is 3, the last of the four. Closing without winning
	// it stores 0, so the second visit searches from 0 again and finds 2.
	EXPECT_EQ(Room->m_BestRewardIndex, 3);
	OpenChests(0, 3);
	Room->CloseChestRoom();
	Loop->Step(3);
	EXPECT_EQ(States->GetState(), Quennel::GameTemplate::State::MENU);
	EXPECT_FALSE(Canvas->activeSelf());
	EXPECT_EQ(Game->data()->m_ChestRoomWagonSkinIndex, 0);
	EXPECT_EQ(Game->data()->KeyCount, 0);
	Open();
	EXPECT_EQ(Room->m_BestRewardIndex, 2);
	EXPECT_EQ(Room->m_BestRewardImage.Get()->sprite(), "Wagon2");
}

TEST_F(ChestRoom, TheNinthChestClosesTheRoomAfterTheRealTimeDelayAndAChestWithoutKeysStaysShut) {
	Game->data()->WagonSkinsUnlocked = {true, true, false, false};
	Open();
	OpenChests(0, 3);
	Chests[3]->OpenChest();
	EXPECT_EQ(Look(*Chests[3]), Shown::Closed);
	for (int batch = 1; batch < 3; ++batch) {
		Room->m_KeyRewardedButton.Get()->OnRewardedAdCompleted.Invoke(true);
		OpenChests(batch * 3, batch * 3 + 3);
	}
	EXPECT_FALSE(Room->m_ButtonsContainer.Get()->activeSelf());
	Engine::Time::SetTimeScale(0.0f);
	// With time scaled to zero the one-second delay can pass only in real time: after 40 steps the
	// room must still be open, after 55 it must be closed.
	Loop->Step(40);
	EXPECT_TRUE(Screens->m_ChestRoomOpen);
	Loop->Step(15);
	EXPECT_FALSE(Screens->m_ChestRoomOpen);
	// Put back because the scale is set through a static call and not on the fixture. A failed
	// EXPECT above does not leave the test, so this line is still reached.
	Engine::Time::SetTimeScale(1.0f);
}
