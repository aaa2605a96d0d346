/*
 * Forwards paid ad revenue from the mediation SDK to mobile analytics as ad_impression events.
 * Start subscribes one static handler to the interstitial, banner and rewarded sources, and
 * nothing else is needed to pass an event on. The subscriptions live in members, so they last as
 * long as the component.
 */
#include "mobile_services/analytics_adapters/FirebaseAmbergateMAX.h"

#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

#include "sdks/mobile_analytics/MobileAnalyticsSdk.h"

namespace Tarvo::TvFirebase {
using Sdks::AdMediation::MediationSdk;

Engine::Routine FirebaseAmbergateMAX::Instantiate(Engine::SceneObject&) {
	co_return;
}

void FirebaseAmbergateMAX::RegisterPlatform() {
	MobileToolkit::MobileToolkitManager::AddInstantiablePlatform<FirebaseAmbergateMAX>(PlatformType::Other);
}

void FirebaseAmbergateMAX::Start() {
	m_InterstitialRevenue = MediationSdk::Interstitial().OnAdRevenuePaidEvent.Subscribe(&OnAdRevenuePaidEvent);
	m_BannerRevenue = MediationSdk::Banner().OnAdRevenuePaidEvent.Subscribe(&OnAdRevenuePaidEvent);
	m_RewardedRevenue = MediationSdk::Rewarded().OnAdRevenuePaidEvent.Subscribe(&OnAdRevenuePaidEvent);
}

// The unit name is taken from adInfo, which leaves the first argument unused. Revenue stays a
// number under "value", with "currency" fixed to USD: 0.0123 is logged as value 0.0123, currency
// USD.
void FirebaseAmbergateMAX::OnAdRevenuePaidEvent(const std::string&, const Sdks::AdMediation::AdInfo& adInfo) {
	Sdks::MobileAnalytics::MobileAnalyticsSdk::LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
	                                                                      {"ad_source", adInfo.NetworkName},
	                                                                      {"ad_unit_name", adInfo.AdUnitIdentifier},
	                                                                      {"ad_format", adInfo.AdFormat},
	                                                                      {"value", adInfo.Revenue},
	                                                                      {"currency", std::string("USD")}});
}
} // namespace Tarvo::TvFirebase
