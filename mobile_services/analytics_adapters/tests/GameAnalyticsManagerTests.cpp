/*
 * Checks what the game-analytics adapter sends to its SDK and which object starts that SDK.
 * SdkEvents turns the SDK's record into short lines of text, which the tests compare as whole
 * lists, so an extra or misplaced event fails as well as a missing one. The mapping test starts
 * the SDK itself and calls the adapter directly. The start test goes through the TvAnalytics
 * facade and then runs the adapter's Instantiate, to tell apart what each of them does.
 */
#include "mobile_services/analytics_adapters/AnalyticsAdapterTypes.h"
#include "mobile_services/analytics_adapters/GameAnalyticsManager.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/analytics_testing/AnalyticsTestWorld.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/game_analytics/GameAnalyticsComponent.h"
#include "sdks/game_analytics/GameAnalyticsSdk.h"

#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Engine::LogType;
using Sdks::GameAnalytics::GameAnalyticsSdk;
using Sdks::Testing::SdkTestEnvironment;
using Tarvo::Analytics::AnalyticsData;
using Tarvo::Analytics::TvAnalytics;
using Tarvo::Analytics::GameAnalytics::GameAnalyticsManager;

namespace {
// The game-analytics SDK's entries past its start, each written as "call: member, member, ...".
std::vector<std::string> SdkEvents() {
	std::vector<std::string> events;
	for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(GameAnalyticsSdk::RECORD)) {
		const std::string call = entry.GetString("call");
		if (call == "NewProgressionEvent") {
			std::string text = "progression " + entry.GetString("status");
			for (const Engine::Json& level : entry.Find("levels")->Elements()) {
				// An empty level still adds its space: ":" gives two empty phases, so "fail" and
				// "level_-0001" end up three spaces apart.
				text += " " + level.AsString();
			}
			// The score is left out when the key is absent, not when it is zero, so a score of 0
			// reads "score 0".
			events.push_back(entry.Find("score") ? text + " score " + std::to_string(entry.GetInt("score")) : text);
		} else if (call == "NewAdEvent") {
			events.push_back("ad " + entry.GetString("action") + " " + entry.GetString("type") + " " +
			                 entry.GetString("sdkName") + " " + entry.GetString("placement"));
		} else if (call == "NewDesignEvent") {
			// Only the name is kept, so the data and value passed to LogEvent don't appear in the
			// expected text.
			events.push_back("design " + entry.GetString("eventName"));
		}
	}
	return events;
}

struct GameAnalyticsMapping : testing::Test {
	GameAnalyticsMapping() {
		// World is a member and so already built here, which puts the SDK's start inside the test
		// environment. The step lets the start finish, since the SDK holds events until then.
		GameAnalyticsSdk::Initialize();
		World.Sdk.StepSeconds(0.5);
	}
	Tarvo::Analytics::Testing::AnalyticsTestWorld World;
	Engine::Testing::LogCapture Log;
	GameAnalyticsManager Backend;
};
} // namespace

TEST_F(GameAnalyticsMapping, StandardCallsBecomeTheSdksEvents) {
	const AnalyticsData data = {{"placement", std::string("default")}};
	// Level numbers are padded to four digits: 7 gives level_0007, 12345 stays whole and -1 gives
	// level_-0001. Phases are split at ":" and at most two go before the level, so "a:b:c" with
	// level 3 becomes "a b level_0003". In design names "_" turns into ":", as in "Day_0003" to
	// "Day:0003". An ad without a network is sent with "default" in its place.
	const struct Case {
		const char* Name;
		std::function<void(GameAnalyticsManager&)> Call;
		std::string Expected;
	} cases[] = {
	    {"level 7 without phase", [](auto& b) { b.LogLevelStarted(7, ""); }, "progression start level_0007"},
	    {"score and two phases", [](auto& b) { b.LogLevelSuccess(12, 350, "world:zone"); },
	     "progression complete world zone level_0012 score 350"},
	    {"three phases, no score", [](auto& b) { b.LogLevelFailed(3, std::nullopt, "a:b:c"); },
	     "progression fail a b level_0003"},
	    {"one phase", [](auto& b) { b.LogLevelStarted(12345, "w"); }, "progression start w level_12345"},
	    {"negative level, empty parts", [](auto& b) { b.LogLevelFailed(-1, 0, ":"); },
	     "progression fail   level_-0001 score 0"},
	    {"an event with data", [&](auto& b) { b.LogEvent("ad_banner_show", data); }, "design ad:banner:show"},
	    {"daily reward", [&](auto& b) { b.LogEvent("DailyRewardCollected:Day_0003", data, 2.0f); },
	     "design DailyRewardCollected:Day:0003"},
	    {"session", [](auto& b) { b.LogSession(); }, "design session:start"},
	    {"critical path shown", [](auto& b) { b.LogCriticalPathInterShown(2); }, "progression start critical_inter 2"},
	    {"critical path closed", [](auto& b) { b.LogCriticalPathInterClosed(2); },
	     "progression complete critical_inter 2"},
	    {"ad without network", [](auto& b) { b.LogAdInterstitialShown("default", std::nullopt); },
	     "ad show interstitial default default"},
	    {"banner click", [](auto& b) { b.LogAdBannerClicked("menu", "NetX"); }, "ad clicked banner NetX menu"},
	    {"rewarded", [](auto& b) { b.LogAdRewardedShown("win", "NetY"); }, "ad show rewarded_video NetY win"},
	    {"floating space", [](auto& b) { b.LogFloatingSpaceClicked("top"); }, "ad clicked undefined default top"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Each case expects a list of exactly one event, so what the earlier cases recorded has to
		// go first.
		Sdks::Common::SdkRecord::Clear(GameAnalyticsSdk::RECORD);
		c.Call(Backend);
		EXPECT_EQ(SdkEvents(), (std::vector<std::string>{c.Expected}));
	}
	// Log spans the whole table, and just "a:b:c" has a third phase; ":" has two empty ones and
	// stays within the limit.
	EXPECT_EQ(Log.Count(LogType::Warning, "[GameAnalytics] Trying to send more than 2 dimensions as progression "
	                                      "phase, only the first 2 will be processed"),
	          1);
}

TEST(GameAnalyticsStart, OnlyTheAdaptersInstantiateStartsTheSdk) {
	Tarvo::Analytics::Testing::AnalyticsTestWorld world{R"({"SendAnalyticsInDebug": true})"};
	Tarvo::Analytics::RegisterAnalyticsAdapterTypes();
	// Registering twice must not double the backend: the list at the end has a single
	// "session:start".
	Tarvo::Analytics::RegisterAnalyticsAdapterTypes();
	TvAnalytics::Initialize();
	world.Sdk.StepSeconds(1.0);
	// The facade is up and a second has passed, so a start caused by it would have been recorded
	// by now.
	EXPECT_TRUE(SdkTestEnvironment::Recorded(GameAnalyticsSdk::RECORD, "Initialize").empty())
	    << "the facade's own instance leaves the SDK alone";
	EXPECT_FALSE(GameAnalyticsSdk::IsInitialized());

	GameAnalyticsManager adapter;
	Engine::SceneObject& object = Engine::SceneObject::Create(adapter.GetName());
	world.Sdk.Loop.Start(adapter.Instantiate(object));
	// Checked before the next step: the Initialize call is recorded as soon as the routine is
	// started, while IsInitialized turns true only after time has passed.
	EXPECT_EQ(SdkTestEnvironment::Recorded(GameAnalyticsSdk::RECORD, "Initialize").size(), 1u);
	EXPECT_EQ(SdkTestEnvironment::Recorded(GameAnalyticsSdk::RECORD, "SubscribeMediationImpressions").size(), 1u);
	EXPECT_NE(object.GetComponent<Sdks::GameAnalytics::GameAnalyticsComponent>(), nullptr);
	world.Sdk.StepSeconds(0.5);
	EXPECT_TRUE(GameAnalyticsSdk::IsInitialized());
	// Sent once the SDK is up, so it must land behind the held session event.
	TvAnalytics::LogLevelStarted(1);
	EXPECT_EQ(SdkEvents(), (std::vector<std::string>{"design session:start", "progression start level_0001"}))
	    << "the facade's events held by the SDK until it started, then the next one";
}
