/*
 * Builds the shop sample in a test engine and checks its stored record, screen switching, coin
 * counter, settings switches and drawn pictures. Fixture tests call Launch first, because it fills
 * Parts and runs the first frames; they then drive the scene through Enter or the parts and read
 * the results, after further frames where something needs time. The preference store is shared
 * state, so it is reloaded before and after each test. The first-run test without a skin stands
 * outside the fixture because it assembles its own smaller set of managers.
 */
#include "devtools/shop_demo/DEMO_ShopCanvasCoins.h"
#include "devtools/shop_demo/DEMO_ShopCanvasSettings.h"
#include "devtools/shop_demo/DEMO_ShopCanvases.h"
#include "devtools/shop_demo/DEMO_ShopData.h"
#include "devtools/shop_demo/DEMO_ShopGameManager.h"
#include "devtools/shop_demo/ShopSampleScene.h"

#include "meta_packages/shop/CanvasShop.h"
#include "meta_packages/shop/SkinButton.h"
#include "meta_packages/shop/SoftCurrencyBuyButton.h"
#include "meta_packages/shop/SoftShopCurrencyTab.h"
#include "meta_packages/template_core/Save.h"
#include "meta_packages/template_core/SkinManager.h"

#include "sdks/testing/SdkTestEnvironment.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/controls/ControlManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace Tarvo::Shop::Demo;
using Tarvo::Templates::Core::BaseCanvas;
using Tarvo::Templates::Core::BaseData;
using Tarvo::Templates::Core::BaseGameManager;
using Tarvo::Templates::Core::Save;

namespace {
// The sample in a fresh engine whose preference store lives in a temporary folder; frames of 0.02 s.
struct ShopSample : ::testing::Test {
	// Sdk is a member, so the test environment already exists when this body reloads the store and
	// registers the scene.
	ShopSample() {
		Engine::PreferenceStore::ReloadForTests();
		ShopSampleScene::Register();
	}
	// The lock is released by name whether or not the test started a roulette, so one still held
	// cannot block controls in the next test. Sdk is still alive here, as members are destroyed
	// after this body.
	~ShopSample() override {
		Tarvo::Controls::ControlManager::Instance().ReleaseLock("ShopLock");
		Engine::PreferenceStore::ReloadForTests();
	}

	// The 15 frames cover 0.3 s, enough for first-frame work to finish before a test looks. A
	// second call replaces Parts, so the earlier scene's roots must be destroyed first.
	void Launch() {
		Parts = ShopSampleScene::Build();
		Sdk.Loop.Step(15);
	}
	[[nodiscard]] static bool Shown(BaseCanvas* canvas) { return canvas->_Canvas()->enabled(); }
	// A name that matches no canvas fails the test as well as returning false; otherwise a
	// misspelt screen would satisfy every check that expects it hidden.
	[[nodiscard]] bool Shown(const std::string& name) const {
		for (BaseCanvas* canvas : Engine::Object::FindAllOfType<BaseCanvas>()) {
			if (canvas->sceneObject().name() == name) {
				return Shown(canvas);
			}
		}
		ADD_FAILURE() << name;
		return false;
	}
	// The 30 frames, 0.6 s, let the screens settle before their visibility is read.
	void Enter(const Tarvo::Templates::Core::State state) {
		BaseGameManager::Instance()->ChangeState(state);
		Sdk.Loop.Step(30);
	}

	Sdks::Testing::SdkTestEnvironment Sdk;
	ShopSampleScene::Parts Parts;
};
} // namespace

TEST_F(ShopSample, AFirstRunStoresItsRecordThenUnlocksAndSelectsTheFirstShopSkinAndALaterRunKeepsTheChoice) {
	Launch();
	// The stored text and the live record differ on purpose at this point: the text was written
	// before the unlock and lacks 100, while UnlockedSkins already holds it.
	const std::string stored = Engine::PreferenceStore::GetString(Save::KEYNAME);
	EXPECT_NE(stored.find("<DEMO_ShopData"), std::string::npos);
	EXPECT_EQ(stored.find("<int>100</int>"), std::string::npos) << "stored before the unlock";
	ASSERT_NE(DEMO_ShopData::Instance(), nullptr);
	EXPECT_EQ(DEMO_ShopData::Instance()->UnlockedSkins, (std::vector<int32_t>{100}));
	EXPECT_EQ(DEMO_ShopData::Instance()->CurrentSkinId, 100);

	// Zero differs from the 100 chosen on the first run, so the relaunch can tell a kept selection
	// from one made afresh.
	DEMO_ShopData::Instance()->CurrentSkinId = 0;
	Parts.Data->PrepareSaveAndStore();
	Engine::PreferenceStore::ReloadForTests();
	// The old scene goes at once rather than at the end of a frame, so its managers do not stand
	// beside the new ones when Launch builds again.
	for (Engine::SceneObject* root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
		Engine::Object::DestroyImmediate(root);
	}
	Launch();
	EXPECT_EQ(DEMO_ShopData::Instance()->UnlockedSkins, (std::vector<int32_t>{100}));
	EXPECT_EQ(DEMO_ShopData::Instance()->CurrentSkinId, 0) << "the selection left alone";
}

TEST_F(ShopSample, EachStateShowsAndHidesItsScreensInOrder) {
	using Tarvo::Templates::Core::State;
	Launch();
	// Row order matters, since each state is entered from the one above it. SETTINGS leaves the
	// menu visible when entered from MENU, but from INGAME it shows neither menu nor game screen;
	// SHOP then keeps the settings screen open beneath it.
	const struct Case {
		State Entered;
		bool Menu, InGame, Settings, Coins, Shop;
	} cases[] = {
	    {State::MENU, true, false, false, true, false},     {State::SETTINGS, true, false, true, true, false},
	    {State::MENU, true, false, false, true, false},     {State::INGAME, false, true, false, true, false},
	    {State::SETTINGS, false, false, true, true, false}, {State::SHOP, false, false, true, true, true},
	    {State::MENU, true, false, false, true, false},     {State::WIN, true, false, false, true, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(static_cast<int>(c.Entered));
		Enter(c.Entered);
		EXPECT_EQ(Shown("CNV_MENU"), c.Menu);
		EXPECT_EQ(Shown("CNV_INGAME"), c.InGame);
		EXPECT_EQ(Shown("CNV_SETTINGS"), c.Settings);
		EXPECT_EQ(Shown("CNV_COINS"), c.Coins);
		EXPECT_EQ(Shown("CNV_SHOP"), c.Shop);
	}
}

TEST_F(ShopSample, EarnedCoinsArriveInTenSharesThatSumToTheAmount) {
	Launch();
	Enter(Tarvo::Templates::Core::State::SHOP);
	// Declared before the subscription, whose callback writes to it by reference, so it is
	// destroyed after the subscription ends.
	std::vector<double> shares;
	const Engine::Subscription arrivals = Parts.Coins->m_SpriteBurstSpawner.Get()->OnSpriteReachedDestination.Subscribe(
	    [&shares](const double share) { shares.push_back(share); });
	Parts.Data->WinCoins(1000);
	EXPECT_EQ(Parts.Coins->DisplayedValue(), 0.0) << "nothing shown before a sprite lands";
	// These 120 frames, 2.4 s, give all ten sprites time to land.
	Sdk.Loop.Step(120);
	ASSERT_EQ(shares.size(), 10u);
	double sum = 0.0;
	for (const double share : shares) {
		sum += share;
	}
	// The sum is compared exactly: shares that lost a fraction to rounding would leave the counter
	// short of the record.
	EXPECT_EQ(sum, 1000.0);
	EXPECT_EQ(Parts.Coins->DisplayedValue(), 1000.0);
	Parts.Data->SpendCoins(250);
	EXPECT_EQ(Parts.Coins->DisplayedValue(), 750.0) << "spending counts down at once";
}

TEST_F(ShopSample, TheSettingsSwitchesWriteTheRecordAndTheManagersAtOnceAndStoreNothing) {
	Launch();
	Enter(Tarvo::Templates::Core::State::SETTINGS);
	// Taken before the switches are touched, so the later comparison shows that toggling changed
	// the live record without storing it.
	const std::string stored = Engine::PreferenceStore::GetString(Save::KEYNAME);
	Parts.Settings->m_SoundSlider.Get()->Toggle();
	Parts.Settings->m_VibrationSlider.Get()->Toggle();
	EXPECT_FALSE(BaseData::Instance()->Sounds);
	EXPECT_FALSE(BaseData::Instance()->Haptics);
	EXPECT_FALSE(Tarvo::Audio::AudioManager::IsAudioEnable());
	EXPECT_EQ(Engine::PreferenceStore::GetString(Save::KEYNAME), stored);
	// The capture starts right before the click, so the count of one covers this warning alone.
	Engine::Testing::LogCapture log;
	Parts.Settings->OnGDPRClick();
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[ShopDemo] No toolkit manager: the consent panel cannot open"), 1);
}

TEST(ShopSampleFirstRun, WithoutAShopSkinLogsAndUnlocksNothing) {
	const Sdks::Testing::SdkTestEnvironment sdk;
	Engine::PreferenceStore::ReloadForTests();
	DEMO_ShopData::RegisterRecordType();
	Engine::SceneObject& managers = Engine::SceneObject::Create("Managers");
	// Components added to an inactive object do not wake yet. Activating it later wakes them
	// together, once all three exist and the log capture is listening.
	managers.SetActive(false);
	managers.AddComponent<DEMO_ShopDataManager>();
	managers.AddComponent<Tarvo::Templates::Core::SkinManager>();
	managers.AddComponent<DEMO_ShopGameManager>();
	Engine::Testing::LogCapture log;
	managers.SetActive(true);
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[ShopDemo] No shop skin to unlock on the first run"), 1);
	EXPECT_TRUE(BaseData::Instance()->UnlockedSkins.empty());
	Engine::PreferenceStore::ReloadForTests();
}

// The shop as the player sees it, kept as pictures under $BRENK_SCREENSHOT_DIR: the selected skin previewed, a
// locked one as a silhouette with the price short, then the roulette under way.
TEST_F(ShopSample, TheShopDrawsItsCellsPreviewsPriceAndRoulette) {
	constexpr int WIDTH = 405;
	constexpr int HEIGHT = 720;
	std::unique_ptr<Engine::Display> display =
	    Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
	if (display == nullptr) {
		GTEST_SKIP() << "No OpenGL context can be made on this machine";
	}
	// The screen takes the display's size before Launch, so the scene is laid out for the same 405
	// by 720 pixels that are read back.
	Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
	Launch();
	BaseData::Instance()->Coins = 150;
	Enter(Tarvo::Templates::Core::State::SHOP);
	// The coins were written straight into the record, bypassing the data manager, so the button
	// is told to check them again before its price colour is read.
	Parts.CoinTab->m_BaseBuyButton.Get()->CheckAvailableButton();
	// The preview image is 180 units square, centred 160 above the screen's middle.
	const int previewX = WIDTH / 2;
	// For 405 by 720 the sampled pixel is (202, 520), with y counted upwards.
	const int previewY = HEIGHT / 2 + 160;
	Engine::RgbaImage frame = Engine::Testing::RenderAndKeep(*display, Sdk.Loop, "shop_selected");
	// The colour of an empty picture; finding it at the preview's centre would mean that no model
	// was drawn there.
	const Engine::Testing::Rgba background{140, 153, 179, 255};
	EXPECT_NE(Engine::Testing::PixelAt(frame, previewX, previewY), background) << "the selected skin's model";
	EXPECT_EQ(Parts.CoinTab->m_BaseBuyButton.Get()->m_PriceText.Get()->color(), Engine::Color::red);

	Tarvo::Shop::SkinButton& locked = *Parts.CoinTab->SkinButtons()[1].Get();
	locked.OnClick();
	Sdk.Loop.Step();
	frame = Engine::Testing::RenderAndKeep(*display, Sdk.Loop, "shop_silhouette");
	const Engine::Testing::Rgba silhouette = Engine::Testing::PixelAt(frame, previewX, previewY);
	// The three channels must average below 50 of 255. The background sums to 472, so an empty
	// preview fails this check too.
	EXPECT_LT(silhouette[0] + silhouette[1] + silhouette[2], 150) << "a dark silhouette";

	// Seeded before the coins and the purchase, so the random draws that follow repeat from run to
	// run and the picture stays comparable.
	Engine::SharedRandom::SetSeed(2);
	Parts.Data->WinCoins(1000);
	// The coins get 1.6 s to arrive before the purchase, and the roulette then runs 0.8 s, so the
	// picture catches it under way; the held lock confirms that.
	Sdk.Loop.Step(80);
	Parts.CoinTab->BuySkin();
	Sdk.Loop.Step(40);
	ASSERT_TRUE(Tarvo::Controls::ControlManager::Instance().Locked());
	frame = Engine::Testing::RenderAndKeep(*display, Sdk.Loop, "shop_roulette");
	// Another 4 s lets the roulette run on before the renderer is detached, which happens while
	// the display still exists.
	Sdk.Loop.Step(200);
	Engine::SceneRenderer::Detach();
}
