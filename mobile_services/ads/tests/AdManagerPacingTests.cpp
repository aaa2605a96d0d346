/*
 * Drives the static AdManager operations against a scripted provider and checks which requests get
 * through: by tries and elapsed time, in a playtest build, without a manager or an enabled kind,
 * around consent, and on a poor connection. Each test writes its settings before StartAds and then
 * plays the provider by calling reports such as OnLoadSuccess on the units. ProviderCalls collects
 * what reached the provider, so a refused request shows as a missing entry.
 */
#include "AdWorld.h"

#include "mobile_services/consent/GDPR.h"
#include "mobile_services/internet_checker/InternetChecker.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tarvo::MobileToolkit::Ads;
using namespace Tarvo::MobileToolkit::Ads::Testing;

namespace {
// Plays a script of interstitial requests and provider reports against one fresh ad flow:
// S a request expected shown, R one expected refused, C the shown interstitial closes and its next load succeeds,
// U the interstitial unit finds itself unloaded, L its load succeeds, T 61 s pass, V a rewarded video is shown and
// closes, B the banner is shown and closes.
void Play(AdWorld& world, const std::string& script) {
	ScriptedInterstitial& inter = *ScriptedPlatform::s_Interstitial;
	for (std::size_t step = 0; step < script.size(); ++step) {
		SCOPED_TRACE("step " + std::to_string(step) + " '" + script[step] + "'");
		switch (script[step]) {
		case 'S':
		case 'R': {
			const bool predicted = AdManager::WillInterstitialBeShown();
			// Asked twice before the request: if asking counted as a try, a limit of three would
			// be reached too early and the R steps would fail.
			EXPECT_EQ(predicted, AdManager::WillInterstitialBeShown()) << "asking counts nothing";
			const bool shown = AdManager::ShowAd(AdType::Interstitial);
			EXPECT_EQ(shown, script[step] == 'S');
			EXPECT_EQ(predicted, shown) << "the prediction agrees with the request";
			break;
		}
		case 'C':
			// The close marks the unit unready and starts a load, so the success that follows is
			// needed before another S can show.
			inter.OnHide();
			inter.OnLoadSuccess();
			break;
		// No load is started here; the next request finds the unit unready and starts it, which L
		// then answers.
		case 'U': inter.SetReady(false); break;
		case 'L': inter.OnLoadSuccess(); break;
		case 'T': world.PassLocalTime(61.0); break;
		case 'V':
			// A failure returns from Play and skips the rest of the script, since the closing
			// reports make no sense without a shown video.
			ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
			ScriptedPlatform::s_Rewarded->OnHide();
			ScriptedPlatform::s_Rewarded->OnLoadSuccess();
			break;
		case 'B':
			// Reported straight to the unit without a show request, as only the effect of a banner
			// close on the pacing matters.
			ScriptedPlatform::s_Banner->OnShow();
			ScriptedPlatform::s_Banner->OnHide();
			break;
		}
	}
}
} // namespace

TEST(AdPacing, TriesAndSecondsDecideWhichInterstitialRequestsAreShown) {
	// With three tries, two requests are refused, the third shows, and the close starts the count
	// again. With sixty seconds, each T adds 61, so RRTSCRTSC shows after the first T and then not
	// until the T that follows the close. In RRURLSC the third request is due but has no ad; the
	// count is kept, so the fourth shows once L has loaded one. With both rules, RRSCTS shows
	// first by count and then, on the first request after the close, by time.
	const struct Case {
		const char* Name;
		int Tries;
		int Seconds;
		const char* Script;
	} cases[] = {
	    {"no rule: every request", 0, 0, "SCSCSC"},
	    {"one try: every request", 1, 0, "SCSC"},
	    {"negative tries, no time rule: never", -1, 0, "RRRTR"},
	    {"three tries: the third after a close", 3, 0, "RRSCRRSC"},
	    {"three tries: the third finds the unit unloaded, the fourth shows", 3, 0, "RRURLSC"},
	    {"sixty seconds after initialisation and after each close", 0, 60, "RRTSCRTSC"},
	    {"a rewarded close resets time and tries", 0, 60, "TVRTS"},
	    {"a rewarded close resets tries", 3, 0, "RVRRS"},
	    {"a banner close resets nothing", 3, 0, "RBRS"},
	    {"either rule passes", 3, 60, "RRSCTS"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		AdWorld world;
		world.World.WriteAsset("MTAdSettings", ScriptedAdSettings(c.Tries, c.Seconds));
		world.StartAds();
		// All units are loaded up front, so a refusal comes from the pacing and not from a missing
		// ad.
		ScriptedPlatform::s_Interstitial->OnLoadSuccess();
		ScriptedPlatform::s_Rewarded->OnLoadSuccess();
		ScriptedPlatform::s_Banner->OnLoadSuccess();
		Play(world, c.Script);
	}
}

TEST(AdPacing, APlaytestBuildShowsNoBannerOrInterstitialAndOpensTheDialogForRewardedVideos) {
	AdWorld world;
	// The extra text starts with a comma because it is spliced in before the closing brace.
	world.World.WriteAsset("MTAdSettings", ScriptedAdSettings(0, 0, R"(, "ShowBannerOnLoad": true)"));
	world.World.WriteAsset("MTBuildSettings", R"({"IsPlaytestBuild": true})");
	world.StartAds();
	EXPECT_EQ(ProviderCalls(),
	          (std::vector<std::string>{"initialize", "load RewardedVideo rewarded-default", "post-initialization"}))
	    << "rewarded videos still load";
	EXPECT_FALSE(AdManager::ShowAd(AdType::Interstitial));
	EXPECT_FALSE(AdManager::WillInterstitialBeShown());
	EXPECT_FALSE(AdManager::ShowAd(AdType::Banner));
	AdManager::HideAd(AdType::Banner);
	ScriptedPlatform::s_Rewarded->OnLoadSuccess();
	EXPECT_TRUE(AdManager::IsAdReady(AdType::RewardedVideo));
	// The video is ready, so the refusal comes from the playtest setting, and the dialog takes the
	// place of the ad.
	EXPECT_FALSE(AdManager::ShowAd(AdType::RewardedVideo));
	EXPECT_EQ(AdWorld::Dialogs(),
	          (std::vector<std::string>{"Ads disabled | Ads have been deactivated for this test | OK"}));
	EXPECT_EQ(ProviderCalls().size(), 3u) << "nothing shown";
}

TEST(AdPacing, WithoutAnAdManagerOrAUnitTheOperationsAnswerFalseOrDoNothing) {
	AdWorld world;
	// Names a platform but enables no kind, so a manager exists after StartAds while no units do.
	world.World.WriteAsset("MTAdSettings", R"({"MainAdPlatformClassName": "Tests.ScriptedPlatform"})");
	for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
		EXPECT_FALSE(AdManager::ShowAd(type));
		EXPECT_FALSE(AdManager::IsAdReady(type));
		AdManager::LoadAd(type);
		AdManager::HideAd(type);
	}
	// The same call throws once a manager exists, because the kind is looked up only then.
	EXPECT_FALSE(AdManager::ShowAd(AdType::FloatingSpace)) << "no manager: nothing looked up";
	EXPECT_FALSE(AdManager::WillInterstitialBeShown());
	EXPECT_FALSE(AdManager::IsBannerVisible());
	EXPECT_EQ(AdManager::BannerYMax(), 0.0f);
	EXPECT_FALSE(AdManager::IsInitialized());

	world.StartAds();
	EXPECT_TRUE(AdManager::IsInitialized());
	EXPECT_EQ(ProviderCalls(), (std::vector<std::string>{"initialize", "post-initialization"})) << "every kind off";
	for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
		EXPECT_FALSE(AdManager::ShowAd(type));
		EXPECT_FALSE(AdManager::IsAdReady(type));
	}
	EXPECT_THROW((void)AdManager::ShowAd(AdType::FloatingSpace), std::invalid_argument);
	// EXPECT_THROW checks the type alone; this second call checks the message.
	try {
		(void)AdManager::ShowAd(AdType::FloatingSpace);
	} catch (const std::invalid_argument& error) {
		EXPECT_STREQ(error.what(), "[AdSettings] Unexpected AdType");
	}
	EXPECT_FALSE(AdManager::IsAdReady(AdType::FloatingSpace));
	AdManager::Initialize();
	world.World.Sdk.Loop.Step(1);
	EXPECT_EQ(ProviderCalls().size(), 2u) << "a second initialisation makes nothing";
}

TEST(AdConsent, TheInitialisationWaitsForTheConsentPanelAndPassesEveryConsentChange) {
	AdWorld world;
	world.World.WriteAsset("MTAdSettings", ScriptedAdSettings(0, 0));
	Tarvo::MobileToolkit::Common::MobileToolkitProfile& profile =
	    Tarvo::MobileToolkit::Common::MobileToolkitProfile::Instance();
	// Must come before StartAds, or the initialisation would not wait for the panel.
	profile.EnforceGDPR();
	world.StartAds();
	EXPECT_TRUE(ProviderCalls().empty()) << "waiting for the panel";
	EXPECT_FALSE(AdManager::IsInitialized());

	profile.SetConsent(true, false);
	// The consent is stored before the callbacks run, and the frame after them lets the waiting
	// initialisation continue.
	Tarvo::MobileToolkit::GDPR::InvokeConsentCallbacks();
	world.World.Sdk.Loop.Step(1);
	EXPECT_TRUE(AdManager::IsInitialized());
	ASSERT_GE(ProviderCalls().size(), 2u);
	// The order matters: the provider learns the consent before it is initialised.
	EXPECT_EQ(ProviderCalls()[0], "consent 1");
	EXPECT_EQ(ProviderCalls()[1], "initialize");

	ProviderCalls().clear();
	profile.SetConsent(false, false);
	Tarvo::MobileToolkit::GDPR::InvokeChangeSettingsCallbacks();
	EXPECT_EQ(ProviderCalls(), (std::vector<std::string>{"consent 0"}));
}

TEST(AdConnectionPlacements, APoorConnectionGivesInterstitialsTheLowQualityDefaultName) {
	AdWorld world;
	world.World.WriteAsset("MTAdSettings", ScriptedAdSettings(0, 0, R"(, "EnableConnectionPlacements": true)"));
	world.StartAds();
	// The failed check arrives after StartAds, so the interstitial was already requested as
	// "default". The later show changes the name to "default_lq" but not the ID, which stays
	// inter-default.
	Engine::SceneObject::Create("InternetChecker")
	    .AddComponent<Tarvo::MobileToolkit::InternetChecker>()
	    .InternetCheckCompleted(false);
	std::vector<std::string> names;
	const Engine::Subscription token = AdManager::OnAdSeen().Subscribe(
	    [&names](AdType, const std::string& placement, const AdManager::NetworkName&) { names.push_back(placement); });
	ScriptedPlatform::s_Interstitial->OnLoadSuccess();
	ScriptedPlatform::s_Banner->OnLoadSuccess();
	ProviderCalls().clear();
	ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
	// The seen event comes from this report and not from ShowAd, so the test makes it by hand.
	ScriptedPlatform::s_Interstitial->OnShow();
	ASSERT_TRUE(AdManager::ShowAd(AdType::Banner));
	ScriptedPlatform::s_Banner->OnShow();
	EXPECT_EQ(names, (std::vector<std::string>{"default_lq", "default"})) << "only interstitials";
	EXPECT_EQ(ProviderCalls()[0], "show Interstitial inter-default") << "the ad loaded earlier";
}
