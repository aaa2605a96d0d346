/*
 * Checks the analytics settings from two sources, the shared asset behind GetSettings and JSON
 * text parsed into a local object, and that an attribution platform is allowed when nothing is
 * forced or when it is the forced one.
 */
#include "mobile_services/analytics/AnalyticsSettings.h"

#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

using Tarvo::Analytics::AnalyticsSettings;
using Tarvo::Analytics::ForcedAttributionPlatform;
using Tarvo::Analytics::RemoteVariableType;

TEST(AnalyticsSettingsAsset, TheShippedAssetIsReadWithEmptyTokensAndNothingForced) {
	Engine::Testing::TestLoop loop;
	Engine::Resources::ResetForTests();
	// Capturing starts before GetSettings, so a warning or error logged while the asset is read
	// would fail the empty check.
	Engine::Testing::LogCapture log;
	const AnalyticsSettings& settings = AnalyticsSettings::GetSettings();
	EXPECT_TRUE(log.Entries().empty());
	EXPECT_FALSE(settings.SendAnalyticsInDebug);
	EXPECT_TRUE(settings.GetAdjustAppToken().empty());
	EXPECT_TRUE(settings.ShouldInstantiateAttribution(ForcedAttributionPlatform::Adjust));
}

TEST(AnalyticsSettingsAsset, ReadsRemoteVariablesAndEnumerationsByNumberOrName) {
	AnalyticsSettings settings;
	AnalyticsSettings::FromJson(*Engine::Json::Parse(R"({
		"RemoteSettings": [{"Key": "speed", "DefaultValue": "0.5", "VariableType": "Float"},
		                   {"Key": "lives", "DefaultValue": "3", "VariableType": 1},
		                   {"Key": "odd", "VariableType": 17}],
		"ForcedAttribution_International": 1, "Adjust_InterShowEvent": "abc123"})"),
	                            settings);
	// An assertion rather than an expectation, because the lines below index three elements.
	ASSERT_EQ(settings.RemoteSettings.size(), 3u);
	EXPECT_EQ(settings.RemoteSettings[0].VariableType, RemoteVariableType::Float);
	// The number 1 gives Int, just as a name such as "Float" gives its enumerator.
	EXPECT_EQ(settings.RemoteSettings[1].VariableType, RemoteVariableType::Int);
	EXPECT_EQ(settings.RemoteSettings[2].VariableType, RemoteVariableType::String) << "out of range keeps the default";
	EXPECT_EQ(settings.RemoteSettings[1].DefaultValue, "3");
	EXPECT_EQ(settings.GetAdjustInterShowEvent(), "abc123");
	EXPECT_TRUE(settings.ShouldInstantiateAttribution(ForcedAttributionPlatform::Tenjin));
	EXPECT_FALSE(settings.ShouldInstantiateAttribution(ForcedAttributionPlatform::Adjust));
	// The new value is given and kept as text, even for a Float variable.
	settings.RemoteSettings[0].UpdateCurrentValue("0.75");
	EXPECT_EQ(settings.RemoteSettings[0].CurrentValue, "0.75");
}
