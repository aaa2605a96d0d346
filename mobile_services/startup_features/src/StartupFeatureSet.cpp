/*
 * Connects the start-up to the concrete services through three adapters that hold no state and
 * forward to the static functions of the service. Install first runs the platform and analytics
 * registrations, then gives StartupFeatures one adapter per interface. The checker and ad manager
 * components come into being only when AddTo is called with the manager.
 */
#include "mobile_services/startup_features/StartupFeatureSet.h"

#include "mobile_services/ad_analytics/AdAnalytics.h"
#include "mobile_services/ad_platforms/AdPlatforms.h"
#include "mobile_services/ads/AdManager.h"
#include "mobile_services/analytics_adapters/AnalyticsAdapterTypes.h"
#include "mobile_services/internet_checker/InternetChecker.h"
#include "mobile_services/remote_settings/RemoteSettings.h"
#include "mobile_services/splash/StartupFeatures.h"

#include <memory>

namespace Tarvo::MobileToolkit {
namespace {
class CheckerFeature final : public IStartupInternetChecker {
public:
	void AddTo(MobileToolkitManager& manager) override { manager.AddFeature<InternetChecker>("InternetChecker"); }
	[[nodiscard]] bool HasTestedConnection() override { return InternetChecker::HasTestedConnection(); }
	void SendAnalytics() override { InternetChecker::SendAnalytics(); }
};

class AdsFeature final : public IStartupAdManager {
public:
	[[nodiscard]] bool HasPlatform() override { return Ads::AdManager::HasPlatform(); }
	void AddTo(MobileToolkitManager& manager) override { manager.AddFeature<Ads::AdManager>("Ads"); }
	Engine::Routine Preinitialize() override { return Ads::AdManager::Preinitialize(); }
	[[nodiscard]] bool IsCreated() override { return Ads::AdManager::IsCreated(false); }
	void Initialize() override { Ads::AdManager::Initialize(); }
};

class RemoteSettingsFeature final : public IStartupRemoteSettings {
public:
	void Initialize() override { Analytics::RemoteSettings::Initialize(); }
	void Timeout() override { Analytics::RemoteSettings::Timeout(); }
};
} // namespace

void StartupFeatureSet::Install() {
	static bool s_Installed = false;
	if (s_Installed) {
		return;
	}
	// Set before the work, so a call made from within one of the registrations would return at
	// once instead of registering again.
	s_Installed = true;
	Ads::AdPlatforms::RegisterAll();
	Analytics::AdAnalytics::Register();
	Analytics::RegisterAnalyticsAdapterTypes();
	// Ownership of each adapter passes to StartupFeatures, and nothing here keeps a pointer to it.
	StartupFeatures::SetInternetChecker(std::make_unique<CheckerFeature>());
	StartupFeatures::SetAdManager(std::make_unique<AdsFeature>());
	StartupFeatures::SetRemoteSettings(std::make_unique<RemoteSettingsFeature>());
}
} // namespace Tarvo::MobileToolkit
