/*
 * Checks how app events and consent switches reach the app-events SDK through the Facebook
 * adapter. Events go in at a FacebookAnalytics backend, while a separate FacebookManager component
 * brings the SDK up as the test loop is stepped. The assertions read the SDK's own record of
 * calls, so an event still held back shows up as a missing entry. The tests cover a start that
 * succeeds, one that fails, and four states of consent.
 */
#include "mobile_services/analytics_adapters/FacebookAnalytics.h"
#include "mobile_services/analytics_adapters/FacebookManager.h"

#include "mobile_services/analytics_testing/AnalyticsTestWorld.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "sdks/app_events/AppEventsSdk.h"
#include "sdks/app_events/CodelessUIInteraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Sdks::AppEvents::AppEventsSdk;
using Sdks::Testing::SdkTestEnvironment;
using Tarvo::Facebook::FacebookAnalytics;
using Tarvo::Facebook::FacebookManager;
using Tarvo::MobileToolkit::Common::MobileToolkitProfile;

namespace {
// Each app event the SDK got: name, value to sum (or "none") and parameters.
std::vector<std::string> SentAppEvents() {
	std::vector<std::string> events;
	for (const Engine::Json& entry : SdkTestEnvironment::Recorded(AppEventsSdk::RECORD, "LogAppEvent")) {
		// Without a value the entry still has the key, holding a JSON null, so the pointer is
		// tested for IsNull and not for nullptr.
		const Engine::Json* value = entry.Find("valueToSum");
		events.push_back(entry.GetString("eventName") + " " +
		                 (value->IsNull() ? std::string("none") : std::to_string(value->AsDouble())) + " " +
		                 entry.Find("parameters")->Dump());
	}
	return events;
}

// The values passed to one SDK switch, in call order. An empty result means that the switch was
// not touched, which differs from {false}, where it was turned off.
std::vector<bool> Switched(const std::string_view call) {
	std::vector<bool> values;
	for (const Engine::Json& entry : SdkTestEnvironment::Recorded(AppEventsSdk::RECORD, call)) {
		values.push_back(entry.GetBool("value"));
	}
	return values;
}

struct AppEventsBuffer : testing::Test {
	// The adapter on its object, started at the next frame and initialised InitializationDelaySeconds later.
	void StartAdapter() {
		Engine::SceneObject& object = Engine::SceneObject::Create("Facebook");
		World.Sdk.Loop.Start(object.AddComponent<FacebookManager>().Instantiate(object));
		// Half a second has to cover the adapter's delay and the SDK's own start, because the
		// tests look at the record right after this.
		World.Sdk.StepSeconds(0.5);
	}
	Tarvo::Analytics::Testing::AnalyticsTestWorld World;
};
} // namespace

TEST_F(AppEventsBuffer, EventsBeforeTheSdkIsReadyGoOutInOrderAtItsInitialisation) {
	FacebookAnalytics backend;
	backend.LogEvent("first");
	// 2.5 is exact in binary and std::to_string writes six decimals, hence "2.500000" below.
	backend.LogEvent("second", {{"index", 3}}, 2.5f);
	backend.LogLevelStarted(4, "");
	EXPECT_TRUE(SentAppEvents().empty());

	StartAdapter();
	EXPECT_EQ(SentAppEvents(), (std::vector<std::string>{"first none null", "second 2.500000 {\"index\":3}",
	                                                     "level_start none {\"index\":4}"}))
	    << "the value to sum is kept";
	EXPECT_EQ(SdkTestEnvironment::Recorded(AppEventsSdk::RECORD, "ActivateApp").size(), 1u);

	backend.LogEvent("third", {{"placement", std::string("win")}});
	EXPECT_EQ(SentAppEvents().back(), "third none {\"placement\":\"win\"}") << "sent at once now";
	// Three buffered events plus "third" make four; a buffer sent again would push the count
	// higher.
	EXPECT_EQ(SentAppEvents().size(), 4u) << "the buffer was emptied";
}

TEST_F(AppEventsBuffer, AFailedStartKeepsBuffering) {
	// Set before StartAdapter, so that the one start attempted here already meets the failure.
	AppEventsSdk::Settings().InitializationFails = true;
	FacebookAnalytics backend;
	int raised = 0;
	const Engine::Subscription subscription = FacebookManager::OnInit().Subscribe([&] { ++raised; });
	backend.LogEvent("early");
	StartAdapter();
	backend.LogEvent("late");
	// With the half second in StartAdapter this gives 1.5 s, so a late initialisation would show
	// up too.
	World.Sdk.StepSeconds(1.0);
	EXPECT_EQ(raised, 0);
	EXPECT_TRUE(SentAppEvents().empty());
	EXPECT_TRUE(SdkTestEnvironment::Recorded(AppEventsSdk::RECORD, "ActivateApp").empty());
	EXPECT_TRUE(Switched("SetAdvertiserIDCollectionEnabled").empty());
}

TEST(AppEventsConsent, TheInitialisationSetsTheSwitchesTheConsentAllows) {
	const struct Case {
		const char* Name;
		std::function<void(MobileToolkitProfile&)> Consent;
		std::vector<bool> Expected;
	} cases[] = {
	    {"never asked", [](MobileToolkitProfile&) {}, {}},
	    {"still to ask", [](MobileToolkitProfile& p) { p.EnforceGDPR(); }, {false}},
	    {"granted", [](MobileToolkitProfile& p) { p.SetConsent(false, true); }, {true}},
	    {"refused", [](MobileToolkitProfile& p) { p.SetConsent(true, false); }, {false}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Built anew for each case, so the switches recorded for one consent state don't add to
		// the next one's list.
		Tarvo::Analytics::Testing::AnalyticsTestWorld world;
		// Consent has to be settled before the adapter starts, as the switches are set during its
		// initialisation.
		c.Consent(MobileToolkitProfile::Instance());
		Engine::SceneObject::Create("Codeless").AddComponent<Sdks::AppEvents::CodelessUIInteraction>();
		Engine::SceneObject& object = Engine::SceneObject::Create("Facebook");
		world.Sdk.Loop.Start(object.AddComponent<FacebookManager>().Instantiate(object));
		world.Sdk.StepSeconds(0.5);
		EXPECT_EQ(Switched("SetAdvertiserIDCollectionEnabled"), c.Expected);
		EXPECT_EQ(Switched("SetAutoLogAppEventsEnabled"), c.Expected);
		// Expected off in all four cases, even with consent granted.
		EXPECT_FALSE(Engine::Object::FindFirstOfType<Sdks::AppEvents::CodelessUIInteraction>()->enabled());
	}
}
