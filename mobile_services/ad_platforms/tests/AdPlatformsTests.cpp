/*
 * Checks that registered platforms can be reached by the name in the ad settings, first with the
 * shipped asset and then with one the test writes for each name.
 */
#include "mobile_services/ad_platforms/AdPlatforms.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/AdSettings.h"
#include "mobile_services/testing/ToolkitTestWorld.h"

#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Tarvo::MobileToolkit::Ads;

TEST(ShippedAdSettings, NameTheFakePlatformWithBothDefaultPlacementsOfEveryKind) {
	Engine::Testing::TestLoop loop;
	Engine::Resources::ResetForTests();
	// Capturing starts before the lookup, so a warning about an unknown platform name would fail
	// the final check.
	Engine::Testing::LogCapture log;
	AdPlatforms::RegisterAll();
	// An assertion that stops the test, because the next line dereferences the entry, which is
	// null when no platform is found.
	ASSERT_TRUE(AdManager::HasPlatform());
	EXPECT_EQ(AdManager::GetPlatformType()->TypeName, "Tarvo.MobileToolkit.Ads.EditorFakeAds.EditorFakeAdsPlatform");
	const AdSettings& settings = AdSettings::GetSettings();
	for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
		EXPECT_TRUE(settings.GetPlacementDictionary(type).ContainsKey("default"));
		EXPECT_TRUE(settings.GetPlacementDictionary(type).ContainsKey("default_lq"));
	}
	EXPECT_TRUE(log.Entries().empty());
}

TEST(AdPlatformNames, BothPlatformsAreFoundByTheirDottedNames) {
	Tarvo::MobileToolkit::Testing::ToolkitTestWorld world;
	AdPlatforms::RegisterAll();
	for (const char* name :
	     {"Tarvo.AppLovinMAX.AppLovinMAXPlatform", "Tarvo.MobileToolkit.Ads.EditorFakeAds.EditorFakeAdsPlatform"}) {
		SCOPED_TRACE(name);
		// The lookup takes its name from the settings, so the asset is written before asking.
		world.WriteAsset("MTAdSettings", std::string(R"({"MainAdPlatformClassName": ")") + name + "\"}");
		EXPECT_TRUE(AdManager::HasPlatform());
	}
}
