/*
 * Drives the shop through a ShopWorld built anew for each scenario: the record gets its coins and
 * unlocked skins, buttons are clicked, frames are stepped, and the results are read back from the
 * record, the cells, the banner and the logged events. Spending, banners and the lock show right
 * after a click, while the roulette needs the loop to run. Unless a test replaces the prices, the
 * coin tab's skins 100 to 102 cost 100, 250 and 500 in the order they are bought.
 */
#include "ShopWorld.h"

#include "meta_packages/shop/AdsButton.h"
#include "meta_packages/shop/ShopNotifyDot.h"

#include "toolkit/widgets/CanvasBannerMessage.h"
#include "toolkit/widgets/FlashEffect.h"

#include "engine/random/SharedRandom.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

using ShopTests::ShopWorld;
using Tarvo::Shop::SkinButton;

namespace {
std::string BannerText() {
	return Tarvo::Widgets::CanvasBannerMessage::Instance()->GetComponentInChildren<Engine::Text>()->text();
}

// The id of the one selected cell of the coin tab, -1 when none.
int32_t Highlighted(const ShopWorld& world) {
	for (const SkinButton* cell : world.ShopCells) {
		if (cell->IsSelected()) {
			return cell->SkinId();
		}
	}
	return -1;
}

bool Flashing() {
	return Tarvo::Widgets::FlashEffect::Instance()->GetComponent<Engine::Canvas>()->enabled();
}
} // namespace

// The number of unlocked skins is the index into the prices: with {100, 250, 500} and one
// unlocked, 250 of the 1000 coins go and 750 remain. A table with a single price has no entry for
// the second purchase, which is then refused with an error and no banner.
TEST(ShopPurchases, ThePriceFollowsTheUnlockedCountAndARefusedPurchaseSpendsNothing) {
	// Lock expects a roulette to be running right after the click. UnlockedAtOnce is the id
	// unlocked within the click itself, or -1 when there is none.
	const struct Case {
		const char* Name;
		std::vector<int32_t> Prices;
		std::vector<int32_t> Unlocked;
		int32_t Coins;
		std::string Banner;
		int32_t CoinsAfter;
		bool Lock;
		int32_t UnlockedAtOnce;
	} cases[] = {
	    {"one of three unlocked costs the second price", {100, 250, 500}, {100}, 1000, "", 750, true, -1},
	    {"short of the price", {100, 250, 500}, {100}, 100, "Not enough currency", 100, false, -1},
	    {"one locked cell unlocks at once", {100, 250, 500}, {100, 101}, 500, "", 0, false, 102},
	    {"nothing left", {100, 250, 500}, {100, 101, 102}, 1000, "Every skin unlocked!", 1000, false, -1},
	    {"a price table too short", {100}, {100}, 1000, "", 1000, false, -1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::LogCapture log;
		ShopWorld world;
		world.ShopTab->m_SkinPrices = c.Prices;
		world.Record().UnlockedSkins = c.Unlocked;
		world.Record().Coins = c.Coins;
		world.Open();
		world.Click(*world.Buy->m_Button.Get());
		EXPECT_EQ(BannerText(), c.Banner);
		EXPECT_EQ(world.Record().Coins, c.CoinsAfter);
		EXPECT_EQ(world.Locked(), c.Lock);
		if (c.UnlockedAtOnce >= 0) {
			EXPECT_EQ(world.Record().UnlockedSkins.back(), c.UnlockedAtOnce);
			EXPECT_EQ(Highlighted(world), c.UnlockedAtOnce);
		} else if (!c.Lock) {
			EXPECT_EQ(world.Record().UnlockedSkins, c.Unlocked);
		}
		// Only the case with a single price runs past its table; in the others this error must not
		// appear.
		EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "has no price for 1 unlocked skins"),
		          c.Prices.size() == 1 ? 1 : 0);
		// At 0.02 s a frame this is 4 s, longer than the 3 s roulette, so one that was started
		// ends before its world goes.
		world.Loop().Step(200);
	}
}

// The candidates must come from the record and not from the look of the cells.
TEST(ShopPurchases, CoinsNeverBuyASkinTheRecordAlreadyHolds) {
	ShopWorld world;
	world.Record().Coins = 1000;
	world.Open();
	// Unlocked elsewhere after the cells were drawn: the cells still look locked.
	world.Record().UnlockedSkins = {100, 102};
	world.Click(*world.Buy->m_Button.Get());
	EXPECT_FALSE(world.Locked()) << "one candidate left: no roulette";
	// With 100 and 102 held, only 101 is left, and two unlocked skins make the price the third
	// one: 500 of the 1000 coins.
	EXPECT_EQ(world.Record().UnlockedSkins, (std::vector<int32_t>{100, 102, 101}));
	EXPECT_EQ(world.Record().Coins, 500);
}

TEST(ShopRoulette, HighlightsTheCandidatesStepByStepAndUnlocksTheLastOneAfterItsDuration) {
	ShopWorld world;
	world.Record().Coins = 1000;
	world.Open();
	// Drops what opening the shop logged, as the loop below expects an empty log until the
	// roulette ends.
	ShopWorld::Log().clear();
	// Seeded right before the click, so the draws do not depend on what was drawn earlier.
	Engine::SharedRandom::SetSeed(11);
	world.Click(*world.Buy->m_Button.Get());
	ASSERT_TRUE(world.Locked());
	EXPECT_EQ(world.Record().Coins, 900) << "spent at the purchase";
	// The roulette already holds the first cell as its current one, but a cell looks selected only
	// once SkinButtonClicked has been called for it.
	EXPECT_EQ(Highlighted(world), -1) << "no switch in the frame of the purchase";
	world.Loop().Step();
	EXPECT_NE(Highlighted(world), -1) << "the first switch once more than 0.01 s passed";

	std::vector<int32_t> highlights{Highlighted(world)};
	// Starts at one for the frame stepped above.
	int lockedFrames = 1;
	// The cap of 400 frames, or 8 s, ends the loop if the lock is never released.
	while (world.Locked() && lockedFrames < 400) {
		EXPECT_TRUE(ShopWorld::Log().empty()) << "nothing is unlocked before the end";
		world.Loop().Step();
		++lockedFrames;
		if (world.Locked() && Highlighted(world) != highlights.back()) {
			highlights.push_back(Highlighted(world));
		}
	}
	// 3 s are 150 frames of 0.02 s; the tolerance leaves room for about two frames either way.
	EXPECT_NEAR(lockedFrames * 0.02f, 3.0f, 0.05f);
	EXPECT_GT(highlights.size(), 3u);
	EXPECT_LT(highlights.size(), 60u) << "the intervals lengthen";
	for (const int32_t id : highlights) {
		EXPECT_TRUE(id == 100 || id == 101 || id == 102) << id;
	}
	// The pass that ends the roulette makes no switch, so the last highlight seen under the lock
	// is the skin that gets unlocked.
	const int32_t won = highlights.back();
	EXPECT_EQ(world.Record().UnlockedSkins, (std::vector<int32_t>{won}));
	// The order matters: the skin is unlocked first, then selected, which raises the change and
	// logs the equip, and the unlock's own analytics event comes last.
	EXPECT_EQ(ShopWorld::Log(), (std::vector<std::string>{
	                                "OnSkinUnlocked " + std::to_string(won),
	                                "OnSkinChanged " + std::to_string(won),
	                                "Skin_equipped_id_" + std::to_string(won),
	                                "Skin_unlocked_id_" + std::to_string(won),
	                            }));
	EXPECT_EQ(Highlighted(world), won);
	const std::vector<std::string> haptics = ShopWorld::Haptics();
	EXPECT_EQ(std::count(haptics.begin(), haptics.end(), "LightImpact"), 3) << "purchase, unlock, equip";
	world.Loop().Step();
	EXPECT_TRUE(Flashing());
}

TEST(ShopRoulette, NeverHighlightsTheSameCellTwiceInARowAndRepeatsWithItsSeed) {
	// Plays one whole roulette in a new world and returns the names of the previewed models in
	// order, so two runs can be compared from the same starting state.
	const auto run = [] {
		ShopWorld world;
		world.Record().Coins = 1000;
		world.Open();
		Engine::SharedRandom::SetSeed(5);
		world.Click(*world.Buy->m_Button.Get());
		// Every switch previews its cell anew: a new model under the spawn place tells a switch, even to the same cell.
		std::vector<std::string> switches;
		Engine::Handle<Engine::SceneObject> last;
		for (int frame = 0; frame < 200 && world.Locked(); ++frame) {
			world.Loop().Step();
			const std::vector<Engine::SceneObject*> models = world.PreviewModels(*world.ShopPreview);
			// Handles are compared because a repeated cell would spawn a different object with the
			// same name. Frames with no model or with several are not counted as a switch.
			if (world.Locked() && models.size() == 1 && Engine::Handle<Engine::SceneObject>(models.front()) != last) {
				last = models.front();
				switches.push_back(models.front()->name());
			}
		}
		return switches;
	};
	const std::vector<std::string> first = run();
	EXPECT_GT(first.size(), 3u);
	// Erasing drawn indices prevents repeats only within one list. The check also covers the
	// refill, where the new list is built with the current cell passed in.
	for (std::size_t i = 1; i < first.size(); ++i) {
		EXPECT_NE(first[i], first[i - 1]);
	}
	EXPECT_EQ(run(), first);
}

// Both cases end the routine before it reaches Finish, which leaves the work to the Roulette
// destructor. It unlocks the skin without selecting it, so there is no equip, no change event and
// no analytics.
TEST(ShopRoulette, AStoppedRouletteStillUnlocksTheHighlightedSkinAndFreesTheLock) {
	const struct Case {
		const char* Name;
		bool Destroy;
	} cases[] = {{"tab destroyed", true}, {"tab deactivated", false}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		ShopWorld world;
		world.Record().Coins = 1000;
		world.Open();
		world.Click(*world.Buy->m_Button.Get());
		// 40 frames are 0.8 s of the 3 s, so the roulette has made a switch and is still running.
		world.Loop().Step(40);
		const int32_t highlighted = Highlighted(world);
		ASSERT_NE(highlighted, -1);
		ShopWorld::Log().clear();
		if (c.Destroy) {
			Engine::Object::Destroy(&world.ShopTab->sceneObject());
		} else {
			world.ShopTab->sceneObject().SetActive(false);
		}
		world.Loop().Step();
		EXPECT_FALSE(world.Locked());
		EXPECT_EQ(world.Record().UnlockedSkins, (std::vector<int32_t>{highlighted}));
		EXPECT_EQ(world.Record().Coins, 900);
		EXPECT_EQ(ShopWorld::Log(), (std::vector<std::string>{"OnSkinUnlocked " + std::to_string(highlighted)}))
		    << "no feedback";
		// Running past the time the roulette would have ended shows that the stopped routine does
		// not come back to unlock a second skin.
		world.Loop().Step(200);
		EXPECT_EQ(world.Record().UnlockedSkins.size(), 1u);
	}
}

TEST(ShopRewardedAds, OneAdPaysTheRewardOnceAtTheAdButtonWhateverTheTaps) {
	ShopWorld world;
	world.Open();
	Engine::Testing::EventRecorder<int32_t, std::optional<Engine::Vector3>> earned;
	// Kept in a variable so the subscription lasts through the test; being declared after the
	// recorder, it is also destroyed before it.
	const Engine::Subscription seen = world.Data->OnCoinsEarned.Subscribe(earned.Handler());
	EXPECT_EQ(world.ShopTab->m_RewardedAdText.Get()->text(), "<sprite name=\xE2\x80\x9C"
	                                                         "Coins\xE2\x80\x9D> 1000");
	for (int tap = 0; tap < 3; ++tap) {
		world.Click(*world.AdButton);
	}
	// The three taps wait for one and the same ad, so its close pays 1000 coins and not 3000.
	world.Ads->Close(true);
	EXPECT_EQ(world.Record().Coins, 1000);
	ASSERT_EQ(earned.Count(), 1u);
	EXPECT_EQ(std::get<0>(earned.Calls()[0]), 1000);
	EXPECT_EQ(std::get<1>(earned.Calls()[0]), (Engine::Vector3{7.0f, 8.0f, 0.0f}));

	world.Click(*world.AdButton);
	world.Ads->Close(false);
	// The failed close before this one has already ended the wait, so a success arriving now has
	// no reward to pay.
	world.Ads->Close(true);
	EXPECT_EQ(world.Record().Coins, 1000) << "a failed ad pays nothing and ends the wait";
	EXPECT_EQ(earned.Count(), 1u);
}

TEST(ShopBuyButton, ShowsWhetherAnythingIsLeftAndWhetherThePriceIsAffordable) {
	ShopWorld world;
	world.Record().Coins = 50;
	world.Open();
	world.Buy->CheckAvailableButton();
	const Engine::Text& price = *world.Buy->m_PriceText.Get();
	EXPECT_EQ(price.text(), "<sprite name=\xE2\x80\x9C"
	                        "Coins\xE2\x80\x9D> 100");
	EXPECT_EQ(price.color(), Engine::Color::red);
	EXPECT_TRUE(world.Buy->m_InteractableVisual.Get()->activeSelf());
	// 50 and 60 make 110 coins, which covers the price of 100.
	world.Data->WinCoins(60);
	EXPECT_EQ(price.color(), Engine::Color::white) << "refreshed on the coins earned";
	world.Click(*world.Buy->m_Button.Get());
	// Runs the roulette to its end, so that the unlock has moved the price on to the second entry.
	world.Loop().Step(200);
	EXPECT_EQ(price.color(), Engine::Color::red) << "refreshed on the unlock and the spending: 10 coins, 250 asked";
	EXPECT_EQ(price.text(), "<sprite name=\xE2\x80\x9C"
	                        "Coins\xE2\x80\x9D> 250");

	// Writing to the record raises no event; the coins won on the next line are what make the
	// button look at it again.
	world.Record().UnlockedSkins = {100, 101, 102};
	world.Data->WinCoins(1000);
	EXPECT_FALSE(world.Buy->m_InteractableVisual.Get()->activeSelf());
	EXPECT_TRUE(world.Buy->m_UninteractableButton.Get()->activeSelf());
	world.Click(*world.Buy->m_Button.Get());
	EXPECT_EQ(BannerText(), "Every skin unlocked!");
}

TEST(ShopNotifyDot, LightsWhileAListedTabCanSellASkinAndFollowsTheCoins) {
	ShopWorld world;
	Engine::SceneObject& object = Engine::SceneObject::Create("Dot");
	Tarvo::Shop::ShopNotifyDot& dot = object.AddComponent<Tarvo::Shop::ShopNotifyDot>();
	dot.m_NotifyDotObject = Engine::SceneObject::Create("Dot image");
	Engine::SceneObject& lonely = Engine::SceneObject::Create("Unlisted");
	// The same component with no tabs listed: its check finds nothing to sell, however many coins
	// there are.
	Tarvo::Shop::ShopNotifyDot& unlisted = lonely.AddComponent<Tarvo::Shop::ShopNotifyDot>();
	unlisted.m_NotifyDotObject = Engine::SceneObject::Create("Unlisted image");
	dot.m_BaseCurrencyTabsToCheck = {*world.ShopTab};
	// The first step runs Start, which reads the references set above and subscribes to the coin
	// events; coins won before it would not be heard as an event.
	world.Loop().Step();
	EXPECT_FALSE(dot.m_NotifyDotObject.Get()->activeSelf()) << "no coins";
	// Exactly the price of the first skin, which is enough; the coin spent below leaves 99 and
	// turns the dot off again.
	world.Data->WinCoins(100);
	EXPECT_TRUE(dot.m_NotifyDotObject.Get()->activeSelf());
	EXPECT_FALSE(unlisted.m_NotifyDotObject.Get()->activeSelf()) << "no tab to check";
	world.Data->SpendCoins(1);
	EXPECT_FALSE(dot.m_NotifyDotObject.Get()->activeSelf());
	// The coins won next cover any price, so only the lack of locked skins can keep the dot dark.
	world.Record().UnlockedSkins = {100, 101, 102};
	world.Data->WinCoins(5000);
	EXPECT_FALSE(dot.m_NotifyDotObject.Get()->activeSelf()) << "nothing left to sell";
}

TEST(ShopAdsButton, ShowsTheClaimLookWhileAnAdIsAvailableAndWaitsOtherwise) {
	ShopWorld world;
	Engine::SceneObject& parent = Engine::SceneObject::Create("Ads parent");
	Engine::SceneObject& object = Engine::SceneObject::Create("Ads look");
	// Inactive while it is put together, so that the component first becomes active at
	// SetActive(true) below, with its references already set.
	object.SetActive(false);
	object.transform().SetParent(&parent.transform());
	Tarvo::Shop::AdsButton& look = object.AddComponent<Tarvo::Shop::AdsButton>();
	look.m_ClaimAds = Engine::SceneObject::Create("Claim");
	look.m_NoClaimAds = Engine::SceneObject::Create("No claim");
	look.m_RewardedAdButton = *world.AdButton;
	Engine::SceneObject& spinner = Engine::SceneObject::Create("Spinner");
	look.m_Loading = spinner.AddComponent<Tarvo::TweenAnimators::TweenAnimator>();
	object.SetActive(true);
	// The status event is raised by hand, which tests the look without an ad having to load.
	world.AdButton->OnRewardedAdStatusChanged.Invoke(false);
	EXPECT_FALSE(look.m_ClaimAds.Get()->activeSelf());
	EXPECT_TRUE(look.m_NoClaimAds.Get()->activeSelf());
	world.AdButton->OnRewardedAdStatusChanged.Invoke(true);
	EXPECT_TRUE(look.m_ClaimAds.Get()->activeSelf());
	EXPECT_FALSE(look.m_NoClaimAds.Get()->activeSelf());
	Engine::Object::DestroyImmediate(&object);
	// Raised once more after the component is destroyed: its listener must have gone with it, or
	// the call would reach a dead object.
	world.AdButton->OnRewardedAdStatusChanged.Invoke(false);
}
