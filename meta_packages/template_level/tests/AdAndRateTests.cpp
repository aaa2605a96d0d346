/*
 * Checks when an interstitial request is let through and when the rating dialog is prompted, using
 * a fake ad platform and the recorded calls of the Android bridge. The ad tests start the platform
 * if they need it, create the managers, set the level on the record, add the displayer and then
 * send the request. Time passes only as the loop is stepped, and the control lock is watched from
 * the request until the ad is shown or its displayer is destroyed.
 */
#include "LevelWorld.h"

#include "meta_packages/template_level/AdDisplayer.h"
#include "meta_packages/template_level/BaseRateTheApp_Level.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/AdPlatformRegistry.h"
#include "mobile_services/editor_fake_ads/EditorFakeAdsPlatform.h"
#include "mobile_services/native_bridge/PloskNative.h"
#include "mobile_services/native_bridge/android/AndroidNative.h"
#include "sdks/android_bridge/AndroidBridgeSdk.h"
#include "toolkit/controls/ControlManager.h"

#include "engine/testing/LogCapture.h"

using LevelTests::LevelWorld;
using Tarvo::Controls::ControlManager;
using Tarvo::MobileToolkit::Ads::AdManager;
using Tarvo::MobileToolkit::Ads::AdStatus;
using Tarvo::MobileToolkit::Ads::AdType;
using Tarvo::Templates::Core::BaseAdDisplayer;
using Tarvo::Templates::Core::State;
using Tarvo::Templates::Level::BaseData_Level;

namespace {
// One row of the gate test. Level, Platform and Due set the scene, Warned and Shown are the
// expected outcome, and Due has no effect when Platform is false because the ads are then not
// started.
struct AdCase {
	const char* Name;
	int32_t Level;
	bool Platform;
	bool Due;
	bool Warned;
	bool Shown;
};

class AdWorld : public LevelWorld {
protected:
	// The fake ad platform with pacing off, so an interstitial is due exactly when one is available.
	void StartAds(const bool available) {
		// The platform is registered and the settings are written before AdManager is created, so
		// both are in place when it initialises.
		Tarvo::MobileToolkit::Ads::AdPlatformRegistry::Register<
		    Tarvo::MobileToolkit::Ads::EditorFakeAds::EditorFakeAdsPlatform>();
		World.WriteAsset(
		    "MTAdSettings",
		    std::string(R"({"MainAdPlatformClassName": "Tarvo.MobileToolkit.Ads.EditorFakeAds.EditorFakeAdsPlatform",)"
		                R"( "EnableInterstitials": true, "MaxTriesBetweenInterstitials": 0,)"
		                R"( "MaxTimeBetweenFullScreenAd": 0, "FakeInterstitialsAvailable": )") +
		        (available ? "true" : "false") + "}");
		Engine::SceneObject::Create("Ads").AddComponent<AdManager>();
		World.Sdk.Loop.Start(AdManager::Preinitialize());
		AdManager::Initialize();
		// The fake full-screen units load two seconds after the initialisation.
		World.Sdk.Loop.Step(110);
	}
};

class AdGate : public AdWorld, public testing::WithParamInterface<AdCase> {};

// The displayer's threshold is 1 and its comparison is strict, so index 1 is held back and 2 is
// let through. The other rows use 2, which leaves the platform and the availability to decide.
const AdCase AD_CASES[] = {
    {"the level before the first ad", 1, true, true, false, false},
    {"no ad platform", 2, false, true, true, false},
    {"no interstitial due", 2, true, false, false, false},
    {"due", 2, true, true, false, true},
};
} // namespace

TEST_P(AdGate, LetsTheRequestThroughPastTheFirstLevelsAndShowsTheAdOneSecondLater) {
	const AdCase& c = GetParam();
	if (c.Platform) {
		StartAds(c.Due);
	}
	CreateManagers();
	// Set after CreateManagers, because the data manager loads the record there and there is
	// nothing to write to before.
	BaseData_Level::Instance()->Level = c.Level;
	Engine::SceneObject::Create("AdDisplayer").AddComponent<Tarvo::Templates::Level::AdDisplayer>();
	int shown = 0;
	const Engine::Subscription seen = AdManager::OnAdStatusChanged().Subscribe([&](const AdType type, AdStatus status) {
		shown += type == AdType::Interstitial && status == AdStatus::Show ? 1 : 0;
	});
	Engine::Testing::LogCapture log;

	BaseAdDisplayer::RequestAd();
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "<color=red>[AdDisplayer] ADS ARE NOT SET UP </color>"),
	          c.Warned ? 1 : 0);
	// The lock is expected as soon as the request returns, well before the ad itself.
	EXPECT_EQ(ControlManager::Instance().Locked(), c.Shown);
	World.Sdk.Loop.Step(45); // 0.9 s
	EXPECT_EQ(shown, 0);
	EXPECT_EQ(ControlManager::Instance().Locked(), c.Shown);
	// Now 55 steps or 1.1 s have passed, which is beyond the one second wait, and the lock must be
	// gone whatever the row.
	World.Sdk.Loop.Step(10);
	EXPECT_EQ(shown, c.Shown ? 1 : 0);
	EXPECT_FALSE(ControlManager::Instance().Locked());
}

INSTANTIATE_TEST_SUITE_P(Cases, AdGate, testing::ValuesIn(AD_CASES), [](const auto& testInfo) {
	std::string name = testInfo.param.Name;
	for (char& c : name) {
		// GoogleTest accepts only letters, digits and underscores here, so "no ad platform"
		// becomes "no_ad_platform". The cast matters because std::isalnum is undefined for
		// negative char values.
		c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
	}
	return name;
});

TEST_F(LevelWorld, ARequestWithNoAdDisplayerWarnsAndTakesNoLock) {
	Engine::Testing::LogCapture log;
	BaseAdDisplayer::RequestAd();
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[AdDisplayer]"), 1);
	EXPECT_FALSE(ControlManager::Instance().Locked());
}

TEST_F(AdWorld, AnAdDisplayerDestroyedBeforeTheAdReleasesTheLockAndShowsNothing) {
	StartAds(true);
	CreateManagers();
	BaseData_Level::Instance()->Level = 2;
	Engine::SceneObject& object = Engine::SceneObject::Create("AdDisplayer");
	object.AddComponent<Tarvo::Templates::Level::AdDisplayer>();
	int shown = 0;
	const Engine::Subscription seen = AdManager::OnAdStatusChanged().Subscribe(
	    [&](const AdType type, AdStatus status) { shown += type == AdType::Interstitial && status == AdStatus::Show; });
	BaseAdDisplayer::RequestAd();
	ASSERT_TRUE(ControlManager::Instance().Locked());
	// 25 steps are 0.5 s, so the displayer is destroyed halfway through the wait; the 50 steps
	// after that pass the moment the ad would have shown.
	World.Sdk.Loop.Step(25);
	Engine::Object::DestroyImmediate(&object);
	// The input hub outlives scenes: a lock left behind would freeze the next one.
	EXPECT_FALSE(ControlManager::Instance().Locked());
	World.Sdk.Loop.Step(50);
	EXPECT_EQ(shown, 0);
}

TEST_F(LevelWorld, TheRatingPromptOpensOnTheMenuOnlyWhileTheLevelToPlayIsFour) {
	Engine::SceneObject& native = Engine::SceneObject::Create("Native");
	native.AddComponent<Tarvo::MobileToolkit::Native::PloskNative>();
	Tarvo::MobileToolkit::Native::PloskNative::SetActivePlatform(
	    native.AddComponent<Tarvo::MobileToolkit::Native::Android::AndroidNative>());
	// Counts the calls recorded since the start of the test, so the expected numbers below are
	// running totals.
	const auto prompts = [] {
		return Sdks::Testing::SdkTestEnvironment::Recorded(Sdks::AndroidBridge::AndroidBridgeSdk::RECORD,
		                                                   "DisplayRateDialog")
		    .size();
	};
	auto& game = CreateManagers();
	BaseData_Level& record = *BaseData_Level::Instance();
	record.Level = 3;
	auto& rate = Engine::SceneObject::Create("Rate").AddComponent<Tarvo::Templates::Level::BaseRateTheApp_Level>();
	// The component starts its run at index 3, below m_RateLevel - 1 = 4, and therefore stays in
	// the scene.
	World.Sdk.Loop.Step(1);
	game.InMenu();
	EXPECT_EQ(prompts(), 0u) << "level 3";
	// The win raises the index from 3 to 4, where 4 + 1 equals m_RateLevel, so the next entry to
	// the menu is the first that prompts.
	game.Win();
	EXPECT_EQ(prompts(), 0u) << "WIN is not the state to prompt in";
	game.InMenu();
	game.InMenu();
	EXPECT_EQ(prompts(), 2u) << "level 4, every entry to the menu";
	game.InSettings();
	record.Level = 5;
	game.InMenu();
	EXPECT_EQ(prompts(), 2u) << "level 5";
	EXPECT_NE(Engine::Object::FindFirstOfType<Tarvo::Templates::Level::BaseRateTheApp_Level>(), nullptr);
	(void)rate;

	// Both start levels meet ShouldDestroy (4 >= 4 and 5 >= 4), so each late component is gone
	// after a step. The one still found is the first, which started at index 3.
	for (const int32_t startLevel : {4, 5}) {
		SCOPED_TRACE(startLevel);
		record.Level = startLevel;
		Engine::SceneObject::Create("Late").AddComponent<Tarvo::Templates::Level::BaseRateTheApp_Level>();
		World.Sdk.Loop.Step(1);
		EXPECT_EQ(Engine::Object::FindAllOfType<Tarvo::Templates::Level::BaseRateTheApp_Level>().size(), 1u);
	}
}
