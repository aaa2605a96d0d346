/*
 * Makes the analytics adapters known to the type registry and hands the logging backends to the
 * analytics facade. Types registered with a RegisterPlatform function join the platform list when
 * the registry runs its static constructors for IInstantiablePlatform, which is a separate, later
 * step.
 */
#include "mobile_services/analytics_adapters/AnalyticsAdapterTypes.h"

#include "mobile_services/analytics_adapters/AdjustManager.h"
#include "mobile_services/analytics_adapters/FacebookAnalytics.h"
#include "mobile_services/analytics_adapters/FacebookManager.h"
#include "mobile_services/analytics_adapters/FirebaseAmbergateMAX.h"
#include "mobile_services/analytics_adapters/FirebaseAnalytics.h"
#include "mobile_services/analytics_adapters/GameAnalyticsManager.h"

#include "mobile_services/analytics/TvAnalytics.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarvo::Analytics {
void RegisterAnalyticsAdapterTypes() {
	using Engine::Reflection::TypeRegistry;
	using GameAnalytics::GameAnalyticsManager;
	using MobileToolkit::IInstantiablePlatform;
	// This class fills both roles, start-up platform and logging backend, so it is listed under
	// both interfaces. Facebook splits the same roles between FacebookManager and
	// FacebookAnalytics.
	TypeRegistry::Register<GameAnalyticsManager, IInstantiablePlatform, AnalyticsPlatform>(
	    "Tarvo.Analytics.GameAnalytics.GameAnalyticsManager", &GameAnalyticsManager::RegisterPlatform);
	TypeRegistry::Register<Facebook::FacebookManager, IInstantiablePlatform>(
	    "Tarvo.Facebook.FacebookManager", &Facebook::FacebookManager::RegisterPlatform);
	// No static constructor is passed, because this backend is not an instantiable platform and
	// has nothing to add to that list.
	TypeRegistry::Register<Facebook::FacebookAnalytics, AnalyticsPlatform>("Tarvo.Facebook.FacebookAnalytics");
	TypeRegistry::Register<TvAdjust::AdjustManager, IInstantiablePlatform>("Tarvo.TvAdjust.AdjustManager",
	                                                                       &TvAdjust::AdjustManager::RegisterPlatform);
	TypeRegistry::Register<TvFirebase::FirebaseAnalytics, AnalyticsPlatform>("Tarvo.TvFirebase.FirebaseAnalytics");
	TypeRegistry::Register<TvFirebase::FirebaseAmbergateMAX, IInstantiablePlatform>(
	    "Tarvo.TvFirebase.FirebaseAmbergateMAX", &TvFirebase::FirebaseAmbergateMAX::RegisterPlatform);

	// The facade is given backend types here, not instances. Registration above does not do this
	// by itself, so a new backend needs an entry in both places.
	TvAnalytics::AddAnalyticsPlatform<GameAnalyticsManager>();
	TvAnalytics::AddAnalyticsPlatform<Facebook::FacebookAnalytics>();
	TvAnalytics::AddAnalyticsPlatform<TvFirebase::FirebaseAnalytics>();
}
} // namespace Tarvo::Analytics
