/*
 * Checks that registering the adapter types fills the platform lists by category and gives the
 * facade its backends without duplicates. It follows the order the program relies on: register the
 * types, run the static constructors for the platform interface, then initialize the facade.
 */
#include "mobile_services/analytics_adapters/AdjustManager.h"
#include "mobile_services/analytics_adapters/AnalyticsAdapterTypes.h"
#include "mobile_services/analytics_adapters/FacebookManager.h"
#include "mobile_services/analytics_adapters/FirebaseAmbergateMAX.h"
#include "mobile_services/analytics_adapters/GameAnalyticsManager.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/analytics_testing/AnalyticsTestWorld.h"
#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

#include "sdks/game_analytics/GameAnalyticsSdk.h"
#include "sdks/mobile_analytics/MobileAnalyticsSdk.h"

#include "engine/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

using Sdks::Testing::SdkTestEnvironment;
using Tarvo::MobileToolkit::IInstantiablePlatform;
using Tarvo::MobileToolkit::MobileToolkitManager;
using PlatformType = IInstantiablePlatform::PlatformType;

TEST(AnalyticsAdapterTypes, TheSweepRegistersTheAdaptersByCategoryAndTheFacadeGetsEveryBackend) {
	Tarvo::Analytics::Testing::AnalyticsTestWorld world{R"({"SendAnalyticsInDebug": true})"};
	// Registered twice on purpose: the exact lists and the event counts below would show an
	// adapter or backend that was added again.
	Tarvo::Analytics::RegisterAnalyticsAdapterTypes();
	Tarvo::Analytics::RegisterAnalyticsAdapterTypes();
	// This is what calls the RegisterPlatform functions; registering the types alone leaves the
	// platform lists unfilled.
	Engine::Reflection::TypeRegistry::CallStaticConstructorOfInheritedTypes(typeid(IInstantiablePlatform));

	// Reduces a category to its types in listed order, so the comparisons below also check the
	// order of registration.
	const auto types = [](const PlatformType category) {
		std::vector<std::type_index> listed;
		for (const auto& entry : MobileToolkitManager::InstantiablePlatforms().at(category)) {
			listed.push_back(entry.Type);
		}
		return listed;
	};
	using Tarvo::Analytics::GameAnalytics::GameAnalyticsManager;
	// FacebookAnalytics must not show up here, since it is a logging backend without the platform
	// interface.
	EXPECT_EQ(types(PlatformType::Analytics),
	          (std::vector<std::type_index>{typeid(GameAnalyticsManager), typeid(Tarvo::Facebook::FacebookManager)}));
	EXPECT_EQ(types(PlatformType::Attribution), (std::vector<std::type_index>{typeid(Tarvo::TvAdjust::AdjustManager)}));
	EXPECT_EQ(types(PlatformType::Other),
	          (std::vector<std::type_index>{typeid(Tarvo::TvFirebase::FirebaseAmbergateMAX)}));
	// A category for which no adapter registers has no entry at all, not an empty list.
	EXPECT_EQ(MobileToolkitManager::InstantiablePlatforms().count(PlatformType::ExtraAds), 0u);

	Tarvo::Analytics::TvAnalytics::Initialize();
	// The game analytics SDK is started directly, because no platform object is instantiated in
	// this test to do it.
	Sdks::GameAnalytics::GameAnalyticsSdk::Initialize();
	world.Sdk.StepSeconds(1.0);
	// A single event per SDK is the evidence that duplicates were dropped: a backend listed twice
	// would log the session start twice.
	EXPECT_EQ(SdkTestEnvironment::Recorded(Sdks::GameAnalytics::GameAnalyticsSdk::RECORD, "NewDesignEvent").size(), 1u);
	EXPECT_EQ(SdkTestEnvironment::Recorded(Sdks::MobileAnalytics::MobileAnalyticsSdk::RECORD, "LogEvent").size(), 1u)
	    << "one session start each: no backend listed twice";
}
