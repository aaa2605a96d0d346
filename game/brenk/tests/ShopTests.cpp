/*
 * Tests the skin shop from opening to closing: prices, the random unlock with its hopping
 * highlight, tabs, rewarded coins, analytics and the preview camera. The fixture builds the whole
 * canvas and preview rig in code and hands them to the screen manager, so tests open and close the
 * shop through that manager as the game does. Coins and unlocked flags live in the game's data,
 * which tests set before opening because the shop reads them then. A random unlock takes its coins
 * at once but picks its skin over later frames, so the number of loop steps matters.
 */
#include "ScreenWorld.h"

#include "game/brenk/ShopPassengerSkin.h"
#include "game/brenk/ShopUI.h"
#include "game/brenk/ShopWagonSkin.h"
#include "game/brenk/SkinRecorderManager.h"

#include "game_template/core/Coins.h"

#include "engine/core/ApplicationLifecycle.h"
#include "engine/random/SharedRandom.h"
#include "engine/testing/LogCapture.h"

#include <algorithm>
#include <string>
#include <vector>

using BrenkTests::ScreenWorld;
using Mirrowick::Brenk::NotifyDot;
using Mirrowick::Brenk::ShopUI;
using Mirrowick::Brenk::SkinRecorderManager;
using Mirrowick::Brenk::SkinSelector;
using Mirrowick::Brenk::SkinType;
using Mirrowick::Brenk::SkinUnlockButton;
using Mirrowick::Brenk::Tab;
using Quennel::GameTemplate::State;

namespace {
const std::string PRICE_PREFIX(Mirrowick::Brenk::Library::SHOP_COINS_PREFIX);

// The shop canvas of the game's scene: two tabs, nine cells, the unlock button in the passenger tab's group, the
// rewarded button, the dot, and the preview rig with its camera and both preview models.
class Shop : public ScreenWorld {
protected:
	Shop() {
		Engine::SceneObject& rig = Engine::SceneObject::Create("Recorder");
		Recorder = &rig.AddComponent<SkinRecorderManager>();
		Engine::SceneObject& camera = *Child(rig, "Camera").Get();
		Recorder->m_Camera = Engine::Handle<Engine::Camera>(&camera.AddComponent<Engine::Camera>());
		Recorder->m_Camera.Get()->SetOrthographic(true);
		Engine::SceneObject& body = *Child(rig, "Body").Get();
		// The two poses differ in all coordinates and in camera size, so a camera left at the
		// wrong one cannot pass.
		body.transform().SetPosition({0.0f, 1.0f, -5.0f});
		Engine::SceneObject& neck = *Child(rig, "Neck").Get();
		neck.transform().SetPosition({3.0f, 2.0f, -6.0f});
		Recorder->m_BodyTransition.Transform = Engine::Handle<Engine::Transform>(&body.transform());
		Recorder->m_BodyTransition.OrthographicSize = 2.0f;
		Recorder->m_NeckTransition.Transform = Engine::Handle<Engine::Transform>(&neck.transform());
		Recorder->m_NeckTransition.OrthographicSize = 3.0f;
		Engine::SceneObject& passenger = *Child(rig, "Passenger").Get();
		passenger.AddComponent<Engine::MeshFilter>().SetSharedMesh(Engine::PrimitiveMesh::Capsule());
		passenger.AddComponent<Engine::MeshRenderer>();
		Recorder->m_ShopPassengerSkin = Engine::Handle<Mirrowick::Brenk::ShopPassengerSkin>(
		    &passenger.AddComponent<Mirrowick::Brenk::ShopPassengerSkin>());
		Engine::SceneObject& wagon = *Child(rig, "Wagon").Get();
		wagon.AddComponent<Engine::MeshFilter>();
		wagon.AddComponent<Engine::MeshRenderer>();
		Recorder->m_ShopWagonSkin =
		    Engine::Handle<Mirrowick::Brenk::ShopWagonSkin>(&wagon.AddComponent<Mirrowick::Brenk::ShopWagonSkin>());

		Canvas = &Engine::SceneObject::Create("CNV_Shop");
		// The canvas stays inactive until the shop opens, by which time its tabs, cells and button
		// are all wired up.
		Canvas->SetActive(false);
		UI = &Canvas->AddComponent<ShopUI>();
		UI->m_UnlockRandomDuration = 1.0f;
		// An eighth is exact in binary, which the test of hop times relies on.
		UI->m_UnlockRandomDefaultOffset = 0.125f;
		// This order fixes m_Tabs[0] as passengers and m_Tabs[1] as wagons; the tests index them
		// that way.
		for (const SkinType type : {SkinType::Passenger, SkinType::Wagon}) {
			Engine::SceneObject& tabObject =
			    *Child(*Canvas, type == SkinType::Wagon ? "WagonTab" : "PassengerTab").Get();
			Tab& tab = tabObject.AddComponent<Tab>();
			tab.m_SkinType = type;
			tab.m_VisualOn = Child(tabObject, "On");
			tab.m_VisualOff = Child(tabObject, "Off");
			// Both groups have the same name but are separate objects, reached through their tab.
			tab.m_Group = Child(*Canvas, "Group");
			UI->m_Tabs.emplace_back(&tab);
		}
		// As a child of the passenger group, the unlock button goes out of view with that group
		// when the wagon tab is chosen.
		Engine::SceneObject& unlock = *Child(*UI->m_Tabs[0].Get()->m_Group.Get(), "Unlock").Get();
		Button = &unlock.AddComponent<SkinUnlockButton>();
		Button->m_VisualOn = Child(unlock, "On");
		Button->m_VisualOff = Child(unlock, "Off");
		Button->m_PriceText = Engine::Handle<Engine::Text>(&Child(unlock, "Price").Get()->AddComponent<Engine::Text>());
		UI->m_SkinUnlockButton = Engine::Handle<SkinUnlockButton>(Button);
		// Nine cells are more than the six passengers or four wagons, so both tabs have cells left
		// over to hide.
		for (int i = 0; i < 9; ++i) {
			Engine::SceneObject& cellObject = *Child(*Canvas, "Cell" + std::to_string(i)).Get();
			SkinSelector& cell = cellObject.AddComponent<SkinSelector>();
			cell.m_LockedObject = Child(cellObject, "Locked");
			cell.m_UnlockedObject = Child(cellObject, "Unlocked");
			cell.m_SelectedObject = Child(cellObject, "Selected");
			cell.m_LockText = Child(cellObject, "LockText");
			cell.m_VisualSkin =
			    Engine::Handle<Engine::Image>(&Child(cellObject, "Skin").Get()->AddComponent<Engine::Image>());
			UI->m_SkinSelectors.emplace_back(&cell);
		}
		Engine::SceneObject& dot = *Child(*Canvas, "Dot").Get();
		Dot = &dot.AddComponent<NotifyDot>();
		Dot->m_Image = Child(dot, "Image");
		UI->m_NotifyDot = Engine::Handle<NotifyDot>(Dot);
		Engine::SceneObject& rewarded = *Child(*Canvas, "Rewarded").Get();
		UI->m_CoinsRewardedAdButton = Engine::Handle<Tarvo::Widgets::RewardedAdButton>(
		    &rewarded.AddComponent<Tarvo::Widgets::RewardedAdButton>());
		UI->m_CoinsRewardedTexts = {
		    Engine::Handle<Engine::Text>(&Child(rewarded, "Label").Get()->AddComponent<Engine::Text>())};
		Screens->m_CNV_Shop = Engine::Handle<Engine::SceneObject>(Canvas);
		Screens->m_CNV_MENU = Engine::Handle<Engine::SceneObject>(&Engine::SceneObject::Create("Menu"));
	}

	void OpenShop() {
		Screens->OpenShop();
		Loop->Step(2);
		// A failed assertion leaves only this helper; the calling test would carry on.
		ASSERT_TRUE(Canvas->activeSelf());
	}

	void CloseShop() {
		Screens->CloseShop();
		Loop->Step(2);
	}

	// There is no bounds check, so the index must be below nine.
	[[nodiscard]] SkinSelector& Cell(const std::size_t index) const { return *UI->m_SkinSelectors[index].Get(); }
	[[nodiscard]] std::string Price() const { return Button->m_PriceText.Get()->text(); }

	SkinRecorderManager* Recorder = nullptr;
	Engine::SceneObject* Canvas = nullptr;
	ShopUI* UI = nullptr;
	SkinUnlockButton* Button = nullptr;
	NotifyDot* Dot = nullptr;
};
} // namespace

TEST_F(Shop, ThePriceIsIndexedByTheUnlockedCountSoTheFirstUnlockCostsOneHundredAndTheNextTwoHundred) {
	// 300 covers exactly two unlocks: 300 - 100 = 200, then 200 - 200 = 0. With one skin unlocked
	// the price is entry 1, with two it is entry 2, with three entry 3, which is 400.
	Game->data()->coins = 300;
	OpenShop();
	EXPECT_EQ(Price(), PRICE_PREFIX + "100");
	UI->UnlockRandomSkin();
	// The coins are gone before the skin is chosen, while the shop is still locked.
	EXPECT_EQ(Game->data()->coins, 200);
	EXPECT_TRUE(UI->IsLocked());
	// Enough steps to outlast the one-second duration set in the fixture.
	Loop->Step(70);
	EXPECT_FALSE(UI->IsLocked());
	EXPECT_EQ(std::ranges::count(Game->data()->PassengerSkinsUnlocked, true), 2);
	EXPECT_EQ(Price(), PRICE_PREFIX + "200");
	UI->UnlockRandomSkin();
	EXPECT_EQ(Game->data()->coins, 0);
	Loop->Step(70);
	EXPECT_EQ(std::ranges::count(Game->data()->PassengerSkinsUnlocked, true), 3);
	EXPECT_EQ(Price(), PRICE_PREFIX + "400");
	// Too few coins: only the feedback.
	UI->UnlockRandomSkin();
	EXPECT_FALSE(UI->IsLocked());
	EXPECT_EQ(Game->data()->coins, 0);
}

TEST_F(Shop, CoinsEqualToThePriceAreEnoughForTheColourAndTheDot) {
	const struct Case {
		int Coins;
		bool Enough;
	} cases[] = {{100, true}, {99, false}, {500, true}};
	// 99 is one short of the first price and 100 meets it exactly, so a strict comparison would
	// fail the first case.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Coins);
		Quennel::GameTemplate::Coins::SetCoins(c.Coins);
		OpenShop();
		EXPECT_EQ(Button->m_PriceText.Get()->color(), c.Enough ? Engine::Color::white : Engine::Color::red);
		EXPECT_EQ(Dot->m_Image.Get()->activeSelf(), c.Enough);
		// Closing lets the next case open the shop afresh and read its own coins.
		CloseShop();
	}
}

TEST_F(Shop, TheLastLockedCellIsUnlockedAtOnceWithItsSoundAndDesignEvent) {
	Game->data()->coins = 1000;
	// Five of six are unlocked, so the price is entry 5, 900, and 1000 - 900 = 100 remains. Entry
	// 3, the locked skin's own index, would have cost 400 and left 600.
	Game->data()->PassengerSkinsUnlocked = {true, true, true, false, true, true};
	TheLibrary->ShopPassengerSkinPrices = {0, 100, 200, 400, 800, 900};
	OpenShop();
	EXPECT_EQ(Price(), PRICE_PREFIX + "900");
	UI->UnlockRandomSkin();
	// With one candidate there is nothing to hop between: the unlock is finished when the call
	// returns, before any loop step.
	EXPECT_FALSE(UI->IsLocked());
	EXPECT_EQ(Game->data()->PassengerSkinsUnlocked, (std::vector<bool>{true, true, true, true, true, true}));
	EXPECT_EQ(Game->data()->CurrentSkinPassengerID, 3);
	EXPECT_EQ(Game->data()->coins, 100);
	// The skin's index is padded to four digits in the event name, and the event carries no value.
	EXPECT_EQ(DesignEvents(), std::vector<std::string>{"skin:character:0003"});
	EXPECT_TRUE(Cell(3).m_SelectedObject.Get()->activeSelf());
	EXPECT_FALSE(Cell(0).m_SelectedObject.Get()->activeSelf());
	EXPECT_FALSE(Button->m_VisualOn.Get()->activeSelf());
	// The interface group is freed by the next step, not by the unlock call itself.
	Loop->Step();
	EXPECT_TRUE(Group->interactable());
}

TEST_F(Shop, TheHighlightHopsOnlyWhenTheClockIsStrictlyPastItsTimeNeverTwiceOnOneCellAndTheLastIsUnlocked) {
	// Binary fractions: ties between the clock and a hop time are exact, so a hop on a tie would show.
	Loop->SetDeltaTime(0.0625f);
	// The curve's 0.25 adds to the default offset of 0.125, so hops are 0.375 apart after the
	// first.
	UI->m_UnlockRandomOffsetCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.25f);
	// A fixed seed makes the random picks the same on each run.
	Engine::SharedRandom::SetSeed(5);
	Game->data()->coins = 100;
	OpenShop();
	std::vector<int> hopFrames;
	std::vector<const SkinSelector*> hops;
	// The event belongs to the class, so selections of all cells are heard. Listening starts after
	// the shop is open, which keeps selections made by the opening out of the count.
	const Engine::Subscription listen = SkinSelector::OnButtonSelected.Subscribe([&](const SkinSelector* cell) {
		hopFrames.push_back(Loop->Frame());
		hops.push_back(cell);
	});
	const int start = Loop->Frame();
	UI->UnlockRandomSkin();
	// 15 * 0.0625 = 0.9375, still short of the duration. The sixteenth step reaches exactly 1.0
	// and ends the unlock, so a tie counts for the end though not for a hop.
	Loop->Step(15);
	EXPECT_TRUE(UI->IsLocked());
	EXPECT_FALSE(Group->interactable());
	Loop->Step();
	EXPECT_FALSE(UI->IsLocked());
	// Hop times 0.125 and 0.125 + 0.375: the clock reads 0.125 at the second step, 0.5 at the eighth.
	ASSERT_EQ(hopFrames.size(), 3u); // two hops, then the selection of the unlocked cell
	EXPECT_EQ(hopFrames[0] - start, 3);
	EXPECT_EQ(hopFrames[1] - start, 9);
	EXPECT_NE(hops[0], hops[1]);
	EXPECT_NE(hops[0], &Cell(1)); // the first cell the routine starts on is L[0]
	// The unlocked cell is the one last highlighted, not a fresh pick.
	EXPECT_EQ(hops[2], hops[1]);
	EXPECT_TRUE(hops[1]->IsUnlocked());
	EXPECT_EQ(std::ranges::count(Game->data()->PassengerSkinsUnlocked, true), 2);
}

TEST_F(Shop, ManyHopsNeverStayOnOneCellAndEndOnTheUnlockedOne) {
	UI->m_UnlockRandomDuration = 4.0f;
	UI->m_UnlockRandomDefaultOffset = 0.02f;
	// A flat zero curve leaves the default offset of 0.02 as the whole gap, which makes for many
	// hops.
	UI->m_UnlockRandomOffsetCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
	Engine::SharedRandom::SetSeed(9);
	Game->data()->coins = 100;
	OpenShop();
	std::vector<const SkinSelector*> hops;
	const Engine::Subscription listen =
	    SkinSelector::OnButtonSelected.Subscribe([&](const SkinSelector* cell) { hops.push_back(cell); });
	UI->UnlockRandomSkin();
	Loop->Step(300);
	ASSERT_GT(hops.size(), 20u);
	// The last entry is left out because it is the selection of the unlocked cell, which repeats
	// the final hop.
	for (std::size_t i = 1; i + 1 < hops.size(); ++i) {
		EXPECT_NE(hops[i], hops[i - 1]) << i;
	}
	EXPECT_TRUE(hops.back()->IsUnlocked());
	EXPECT_EQ(Game->data()->CurrentSkinPassengerID, hops.back()->SkinIndex());
}

TEST_F(Shop, EmptyOrShortFlagListsArePaddedAndCellsBeyondATabsSkinsAreHidden) {
	Game->data()->PassengerSkinsUnlocked.clear();
	Game->data()->WagonSkinsUnlocked = {true, false};
	OpenShop();
	// Padding an empty list sets the first flag, so the player owns a skin to wear. The short
	// wagon list keeps its values and gains only false ones.
	EXPECT_EQ(Game->data()->PassengerSkinsUnlocked, (std::vector<bool>{true, false, false, false, false, false}));
	EXPECT_EQ(Game->data()->WagonSkinsUnlocked, (std::vector<bool>{true, false, false, false}));
	for (std::size_t i = 0; i < 9; ++i) {
		EXPECT_EQ(Cell(i).sceneObject().activeSelf(), i < 6) << i;
	}
	// Choosing the wagon tab reuses the same cells, so cells 4 and 5, shown for passengers, now
	// have to be hidden.
	UI->m_Tabs[1].Get()->ButtonSelected();
	Loop->Step();
	EXPECT_EQ(UI->CurrentTab(), UI->m_Tabs[1].Get());
	for (std::size_t i = 0; i < 9; ++i) {
		EXPECT_EQ(Cell(i).sceneObject().activeSelf(), i < 4) << i;
	}
	// The unlock button lives in the passenger tab's group: wagon skins cost 0 and come from the chest room.
	EXPECT_FALSE(Button->sceneObject().activeInHierarchy());
}

TEST_F(Shop, ClosingOrPausingDuringARandomUnlockUnlocksTheHighlightedCellAndFreesTheInterface) {
	for (const bool pause : {false, true}) {
		SCOPED_TRACE(pause ? "paused" : "closed");
		Game->data()->coins = 100;
		// The reset is needed because the first round leaves a second skin unlocked and no coins.
		Game->data()->PassengerSkinsUnlocked = {true, false, false, false, false, false};
		// Saving first means the stored record starts from this state, so what is read after the
		// pause comes from the pause.
		Game->SaveData();
		OpenShop();
		UI->UnlockRandomSkin();
		// Twenty steps stop in the middle of the unlock, which the assertion below confirms.
		Loop->Step(20);
		ASSERT_TRUE(UI->IsLocked());
		if (pause) {
			// No step follows before the checks, so the pause itself has to finish the unlock.
			Engine::ApplicationLifecycle::NotifyPause(true);
		} else {
			CloseShop();
		}
		EXPECT_FALSE(UI->IsLocked());
		EXPECT_EQ(std::ranges::count(Game->data()->PassengerSkinsUnlocked, true), 2);
		// As with a normal unlock, the group is given back on a step.
		Loop->Step();
		EXPECT_TRUE(Group->interactable());
		if (pause) {
			// The stored record holds the skin with the coins it cost.
			EXPECT_NE(Stored().find("<coins>0</coins>"), std::string::npos) << Stored();
			const std::string stored = Stored();
			const std::size_t list = stored.find("<PassengerSkinsUnlocked>");
			// Cutting the text at the closing tag keeps the wagons' flags out of the count.
			const std::string flags = stored.substr(list, stored.find("</PassengerSkinsUnlocked>") - list);
			int unlocked = 0;
			for (std::size_t at = flags.find("true"); at != std::string::npos; at = flags.find("true", at + 1)) {
				++unlocked;
			}
			EXPECT_EQ(unlocked, 2) << stored;
			Engine::ApplicationLifecycle::NotifyPause(false);
			// The pause leaves the shop open, so it is closed here to reach the menu state checked
			// for both rounds.
			CloseShop();
		}
		EXPECT_EQ(States->GetState(), State::MENU);
	}
}

TEST_F(Shop, TheFirstOpeningSendsShopFirstAccessOnceWithTheLevelIndex) {
	// The level comes back as the event's score.
	Game->data()->level = 4;
	OpenShop();
	CloseShop();
	OpenShop();
	const std::vector<Engine::Json> events = Sdks::Testing::SdkTestEnvironment::Recorded(
	    Sdks::GameAnalytics::GameAnalyticsSdk::RECORD, "NewProgressionEvent");
	// Two openings but one event: the first clears the flag in the game's data that asks for it.
	ASSERT_EQ(events.size(), 1u);
	EXPECT_EQ(events[0].Find("levels")->Dump(), R"(["shop_first_access"])");
	EXPECT_EQ(events[0].GetString("status"), "complete");
	EXPECT_EQ(events[0].GetInt("score"), 4);
	EXPECT_FALSE(Game->data()->IsShopFirstAccess);
}

TEST_F(Shop, RewardedCoinsArePaidOnlyForACompletedAdInTheShop) {
	OpenShop();
	EXPECT_EQ(UI->m_CoinsRewardedTexts[0].Get()->text(), PRICE_PREFIX + "+100");
	Tarvo::Widgets::RewardedAdButton& rewarded = *UI->m_CoinsRewardedAdButton.Get();
	// An ad that ended without completing pays nothing.
	rewarded.OnRewardedAdCompleted.Invoke(false);
	EXPECT_EQ(Game->data()->coins, 0);
	rewarded.OnRewardedAdCompleted.Invoke(true);
	EXPECT_EQ(Game->data()->coins, 100);
	// The new total of 100 equals the first price, so colour and dot must change with the payment,
	// without a step or reopening.
	EXPECT_EQ(Button->m_PriceText.Get()->color(), Engine::Color::white);
	EXPECT_TRUE(Dot->m_Image.Get()->activeSelf());
	// The shop's own close handler pays as well when told the ad was completed.
	UI->BaseRewardedAd_OnAfterClose(true);
	EXPECT_EQ(Game->data()->coins, 200);
	CloseShop();
	// The same call after closing leaves the coins at 200, since payment depends on the shop being
	// open.
	UI->BaseRewardedAd_OnAfterClose(true);
	EXPECT_EQ(Game->data()->coins, 200);
}

TEST_F(Shop, ALockedCellShowsADarkPreviewUntilTheNextEquipAndTheCameraTakesTheTabsPose) {
	OpenShop();
	Engine::Camera& camera = *Recorder->m_Camera.Get();
	// On opening, the camera is already at the passenger tab's pose.
	EXPECT_EQ(camera.transform().position(), (Engine::Vector3{0.0f, 1.0f, -5.0f}));
	EXPECT_FLOAT_EQ(camera.orthographicSize(), 2.0f);
	const Engine::MeshRenderer& preview = *Recorder->ShopPassengerSkin()->GetComponent<Engine::MeshRenderer>();
	EXPECT_EQ(preview.sharedMaterial(), Material("Body0"));
	// Selecting a locked cell moves the highlight and darkens the preview, but the equipped skin
	// stays at 0.
	Cell(2).RealSelected();
	EXPECT_EQ(preview.sharedMaterial(), Material("Dark"));
	EXPECT_TRUE(Cell(2).m_SelectedObject.Get()->activeSelf());
	EXPECT_EQ(Game->data()->CurrentSkinPassengerID, 0);
	Cell(0).RealSelected();
	EXPECT_EQ(preview.sharedMaterial(), Material("Body0"));
	EXPECT_FALSE(Cell(2).m_SelectedObject.Get()->activeSelf());

	UI->m_Tabs[1].Get()->ButtonSelected();
	// The move to the other tab's pose is spread over frames, so it is given time to arrive before
	// the exact comparison.
	Loop->Step(60);
	EXPECT_EQ(camera.transform().position(), (Engine::Vector3{3.0f, 2.0f, -6.0f}));
	EXPECT_FLOAT_EQ(camera.orthographicSize(), 3.0f);
	Cell(3).RealSelected();
	EXPECT_EQ(Recorder->ShopWagonSkin()->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), Material("Dark"));
	// Leaving the tab puts the equipped wagon back on the preview at once, so the dark look does
	// not outlive the visit.
	UI->m_Tabs[0].Get()->ButtonSelected();
	EXPECT_EQ(Recorder->ShopWagonSkin()->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), Material("Wagon0"));
}
