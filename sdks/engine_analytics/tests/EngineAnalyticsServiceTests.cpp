/*
 * Records one event without parameters and one with a parameter of each kind, then compares names,
 * kinds, values and order in the written JSON.
 */
#include "sdks/engine_analytics/EngineAnalyticsService.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include <gtest/gtest.h>

using Sdks::EngineAnalytics::EngineAnalyticsService;

TEST(EngineAnalyticsService, RecordsCustomEventsWithTheirParametersKindsAndOrder) {
	Sdks::Testing::SdkTestEnvironment sdk;
	EngineAnalyticsService::CustomEvent("session_start");
	// The C++ type of each value picks its kind: 0.5f is a float, 0.25 a double. The shift gives
	// 1099511627776, too large for an int32. The empty braces leave the variant on its first
	// alternative, monostate, which is written as kind "none" with a null value.
	EngineAnalyticsService::CustomEvent("level_success", {{"index", std::int32_t{12}},
	                                                      {"big", std::int64_t{1} << 40},
	                                                      {"ratio", 0.5f},
	                                                      {"exact", 0.25},
	                                                      {"high_quality", true},
	                                                      {"progression", std::string("w:z")},
	                                                      {"gone", {}}});
	const std::vector<Engine::Json> events = sdk.Recorded(EngineAnalyticsService::RECORD, "CustomEvent");
	ASSERT_EQ(events.size(), 2u);
	EXPECT_EQ(events[0].GetString("name"), "session_start");
	// Find gives a null pointer for a key that is absent, unlike a key whose value is null.
	EXPECT_EQ(events[0].Find("parameters"), nullptr);
	EXPECT_EQ(events[1].Find("parameters")->Dump(),
	          R"([{"name":"index","kind":"int32","value":12},{"name":"big","kind":"int64","value":1099511627776},)"
	          R"({"name":"ratio","kind":"float","value":0.5},{"name":"exact","kind":"double","value":0.25},)"
	          R"({"name":"high_quality","kind":"bool","value":true},)"
	          R"({"name":"progression","kind":"string","value":"w:z"},{"name":"gone","kind":"none","value":null}])");
}
