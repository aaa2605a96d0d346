/*
 * Exercises the attribution adapter from creation to destruction: SDK configuration, registration
 * across launches, ad events, consent and being ruled out by settings. StartAdjust plays the part
 * of the game's start-up, and the recorded SDK calls show the outcome. Every test builds its own
 * world, so settings and records do not carry over. The recorded calls show a token merely as
 * present or absent.
 */
#include "mobile_services/analytics_adapters/AdjustManager.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/analytics_testing/AnalyticsTestWorld.h"
#include "mobile_services/consent/GDPR.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "sdks/attribution/AttributionSdk.h"

#include "engine/core/EngineState.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/LogCapture.h"
#include "foundations/extensions/TimeExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Engine::LogType;
using Sdks::Attribution::AttributionSdk;
using Sdks::Testing::SdkTestEnvironment;
using Tarvo::MobileToolkit::GDPR;
using Tarvo::MobileToolkit::Common::MobileToolkitProfile;
using Tarvo::TvAdjust::AdjustManager;

namespace {
// The ad flow's kinds, in its numbering.
using Tarvo::MobileToolkit::Ads::AdManager;
using Tarvo::MobileToolkit::Ads::AdType;

// The token values are distinct and easy to search for, so that the log check can tell which one
// leaked into a message.
constexpr std::string_view TOKENS = R"({"Adjust_AppToken": "app-secret-1", "Adjust_InterShowEvent": "inter-secret-2",
	"Adjust_RewardedShowEvent": "rewarded-secret-3", "Adjust_ForceSandboxMode": true})";
const std::string INTER_WARNING = "[Adjust] There is no InterShowEvent defined in the Adjust settings. Consider adding "
                                  "this event to track inter shows with Adjust";
const std::string REWARDED_WARNING = "[Adjust] There is no RewardedShowEvent defined in the Adjust settings. Consider "
                                     "adding this event to track rewarded shows with Adjust";

// The start-up's step inside a frame: the adapter on its own object, then its Instantiate waited for.
Engine::Routine CreateAdjust(Engine::Handle<AdjustManager>* created) {
	// Creation waits for a frame so that it happens inside the loop, as it would in the running
	// game.
	co_await Engine::Wait::NextFrame();
	Engine::SceneObject& object = Engine::SceneObject::Create("Adjust");
	AdjustManager& adapter = object.AddComponent<AdjustManager>();
	*created = Engine::Handle<AdjustManager>(&adapter);
	// The handle is stored before this wait, so if Instantiate destroys the object the caller sees
	// an empty handle.
	co_await adapter.Instantiate(object);
}

// The adapter as the start-up makes it, then its first frame and the SDK's start.
Engine::Handle<AdjustManager> StartAdjust(Sdks::Testing::SdkTestEnvironment& sdk) {
	// The routine writes through a pointer to this local, so it has to get past that write before
	// the function returns; the half second stepped here covers it.
	Engine::Handle<AdjustManager> created;
	sdk.Loop.Start(CreateAdjust(&created));
	sdk.StepSeconds(0.5);
	return created;
}

std::vector<Engine::Json> Recorded(const std::string_view call) {
	return SdkTestEnvironment::Recorded(AttributionSdk::RECORD, call);
}
} // namespace

// Covers the stored registration flag and its timestamp, which must survive a restart without
// being written again.
TEST(Attribution, TheFirstLaunchRegistersOnceAndTheSecondDoesNot) {
	Tarvo::Analytics::Testing::AnalyticsTestWorld world{TOKENS};
	// Taken before the start, so the stored timestamp can be compared with a known moment; five
	// seconds of difference are tolerated below.
	const double before = TimeExtensions::ToTimestamp(TimeExtensions::Now());
	ASSERT_TRUE(StartAdjust(world.Sdk));
	const std::vector<Engine::Json> starts = Recorded("Start");
	ASSERT_EQ(starts.size(), 1u);
	// The token is recorded as a mark of presence, so its value cannot be checked here.
	EXPECT_EQ(starts[0].GetString("appToken"), "present");
	EXPECT_EQ(starts[0].GetString("environment"), "sandbox");
	EXPECT_TRUE(starts[0].GetBool("allowSuppressLogLevel"));
	EXPECT_EQ(starts[0].GetInt("logLevel"), 4) << "suppress";
	EXPECT_FALSE(starts[0].GetBool("sendInBackground"));
	EXPECT_TRUE(MobileToolkitProfile::Instance().RegisteredForAttribution());
	const double registered = MobileToolkitProfile::Instance().RegisteredForAttributionTimestamp();
	EXPECT_LE(std::abs(registered - before), 5.0);

	// A second launch: a fresh engine over the same stored values.
	Engine::EngineState::Reset();
	// Reading the preferences again shows that the registration was really stored and did not just
	// remain in memory.
	Engine::PreferenceStore::ReloadForTests();
	ASSERT_TRUE(MobileToolkitProfile::Instance().RegisteredForAttribution()) << "stored";
	StartAdjust(world.Sdk);
	// An exact match is expected: a second registration would have written a newer time.
	EXPECT_EQ(MobileToolkitProfile::Instance().RegisteredForAttributionTimestamp(), registered) << "not again";
	EXPECT_TRUE(Recorded("UpdateConversionValue").empty()) << "the conversion value is never sent";
}

TEST(Attribution, EachSeenFullScreenAdTracksItsEventOnceAndNoTokenIsLogged) {
	Tarvo::Analytics::Testing::AnalyticsTestWorld world{TOKENS};
	Engine::Testing::LogCapture log;
	const Engine::Handle<AdjustManager> adapter = StartAdjust(world.Sdk);
	ASSERT_NE(adapter.Get(), nullptr);
	// Banner and floating space are included to show that they add nothing: four reports must lead
	// to two tracked events.
	for (const AdType seen : {AdType::Interstitial, AdType::RewardedVideo, AdType::Banner, AdType::FloatingSpace}) {
		// The ad flow's report reaches both handlers, the adapter's and its attribution base's.
		AdManager::AdSeen(seen, "default", "X");
	}
	world.Sdk.Loop.Step();
	const std::vector<Engine::Json> tracked = Recorded("TrackEvent");
	ASSERT_EQ(tracked.size(), 2u) << "the interstitial and the rewarded video, once each";
	EXPECT_EQ(tracked[0].GetString("eventToken"), "present");
	EXPECT_TRUE(Recorded("UpdateConversionValue").empty());
	// Each token is searched for at three log levels, and the sum of the matches must be zero.
	for (const char* secret : {"app-secret-1", "inter-secret-2", "rewarded-secret-3"}) {
		EXPECT_EQ(log.CountContaining(LogType::Warning, secret) + log.CountContaining(LogType::Error, secret) +
		              log.CountContaining(LogType::Log, secret),
		          0);
	}
}

// The default settings hold no event tokens, so two rounds with one interstitial and one rewarded
// video each give two warnings of either kind.
TEST(Attribution, MissingEventTokensWarnAtEverySeenAdAndSendNothing) {
	Tarvo::Analytics::Testing::AnalyticsTestWorld world;
	Engine::Testing::LogCapture log;
	const Engine::Handle<AdjustManager> adapter = StartAdjust(world.Sdk);
	ASSERT_NE(adapter.Get(), nullptr);
	for (int round = 0; round < 2; ++round) {
		AdManager::AdSeen(AdType::Interstitial, "default", "X");
		AdManager::AdSeen(AdType::RewardedVideo, "win", "X");
		AdManager::AdSeen(AdType::Banner, "default", "X");
	}
	world.Sdk.Loop.Step();
	EXPECT_EQ(log.Count(LogType::Warning, INTER_WARNING), 2);
	EXPECT_EQ(log.Count(LogType::Warning, REWARDED_WARNING), 2);
	// Four entries in total means that the banners, the start and the missing app token logged
	// nothing of their own.
	EXPECT_EQ(log.Entries().size(), 4u);
	EXPECT_TRUE(Recorded("TrackEvent").empty());
	EXPECT_EQ(Recorded("Start").at(0).GetString("appToken"), "absent");

	// Destroying the object releases the adapter's subscription, so the next report must not raise
	// the count from 2 to 3.
	Engine::Object::DestroyImmediate(&adapter.Get()->sceneObject());
	AdManager::AdSeen(AdType::Interstitial, "default", "X");
	EXPECT_EQ(log.Count(LogType::Warning, INTER_WARNING), 2) << "a destroyed adapter hears no more";
}

// A refusal must reach the SDK exactly once, whichever route it takes; a count of 2 would mean
// that two routes fired for the same choice.
TEST(Attribution, DataSharingGoesOffWithoutAnalyticsConsent) {
	// Before sets the profile up ahead of the adapter's start and After acts once it is running.
	// An empty After means that the start alone decides the outcome.
	const struct Case {
		const char* Name;
		std::function<void(MobileToolkitProfile&)> Before;
		std::function<void(MobileToolkitProfile&)> After;
		std::size_t Expected;
	} cases[] = {
	    {"refused before the start", [](MobileToolkitProfile& p) { p.SetConsent(true, false); }, nullptr, 1},
	    {"granted before the start", [](MobileToolkitProfile& p) { p.SetConsent(true, true); }, nullptr, 0},
	    {"refused on the consent panel", [](MobileToolkitProfile& p) { p.EnforceGDPR(); },
	     [](MobileToolkitProfile& p) {
		     // Consent is still to be asked when the adapter starts, so it has registered its
		     // callback, and the refusal has to be stored before the callbacks read it.
		     p.SetConsent(true, false);
		     GDPR::InvokeConsentCallbacks();
	     },
	     1},
	    {"refused later in the manage-data panel", [](MobileToolkitProfile& p) { p.SetConsent(true, true); },
	     [](MobileToolkitProfile& p) {
		     // The question was answered before the start, so no one-off callback was registered
		     // and the refusal arrives through the consent change subscription.
		     p.SetConsent(true, false);
		     GDPR::InvokeChangeSettingsCallbacks();
	     },
	     1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// A fresh world per case keeps one case's recorded calls out of the next one's count.
		Tarvo::Analytics::Testing::AnalyticsTestWorld world;
		c.Before(MobileToolkitProfile::Instance());
		StartAdjust(world.Sdk);
		if (c.After) {
			c.After(MobileToolkitProfile::Instance());
			world.Sdk.Loop.Step();
		}
		const std::vector<Engine::Json> sharing = Recorded("TrackThirdPartySharing");
		ASSERT_EQ(sharing.size(), c.Expected);
		if (!sharing.empty()) {
			// The fallback of true makes a record without the field fail the check instead of
			// passing as false.
			EXPECT_FALSE(sharing[0].GetBool("enabled", true));
		}
	}
}

// The settings force a different attribution platform, so Instantiate destroys the adapter's
// object.
TEST(Attribution, RuledOutBySettingsNothingStarts) {
	Tarvo::Analytics::Testing::AnalyticsTestWorld world{R"({"ForcedAttribution_International": "Tenjin"})"};
	const Engine::Handle<AdjustManager> adapter = StartAdjust(world.Sdk);
	EXPECT_FALSE(adapter) << "its object was destroyed";
	// Searching by type confirms that the adapter itself is gone, beyond the handle being empty.
	EXPECT_TRUE(Engine::Object::FindFirstOfType<AdjustManager>() == nullptr);
	// Start never ran on the destroyed adapter, so the SDK was not started and no registration was
	// stored.
	EXPECT_TRUE(Recorded("Start").empty());
	EXPECT_FALSE(MobileToolkitProfile::Instance().RegisteredForAttribution());
}
