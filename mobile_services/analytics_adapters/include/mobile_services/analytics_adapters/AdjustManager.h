#pragma once

#include "mobile_services/analytics_adapters/AttributionPlatform.h"
#include "mobile_services/toolkit_manager/IInstantiablePlatform.h"

#include "sdks/ad_mediation/MediationSdk.h"
#include "sdks/attribution/AttributionComponent.h"

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvo::TvAdjust {
/// The attribution adapter: starts the attribution SDK at its first frame, reports every paid ad impression's
/// revenue, tracks the configured event at each interstitial and rewarded video seen, and turns data sharing off
/// without analytics consent. Tokens are configuration and are never logged.
class AdjustManager : public MobileToolkit::Attribution::AttributionPlatform<AdjustManager>,
                      public MobileToolkit::IInstantiablePlatform {
public:
	using Parameters = std::vector<std::pair<std::string, std::string>>;

	/// Destroys platformObject (so the adapter never starts) when the settings force another attribution platform;
	/// ends at once.
	Engine::Routine Instantiate(Engine::SceneObject& platformObject) override;
	[[nodiscard]] std::string GetName() override { return "Adjust"; }
	/// Registers this adapter with the toolkit manager (its static initialiser).
	static void RegisterPlatform();

	/// The ad flow's seen report: the configured event of an interstitial or a rewarded video, or a warning when
	/// none is configured; other kinds send nothing. Apart from the base's conversion-window handler.
	void AdManager_onAdSeen(MobileToolkit::Ads::AdType adType, const std::string& placementName,
	                        const MobileToolkit::Ads::AdManager::NetworkName& networkName);
	/// An attribution event with the token and then the callback and partner parameters in order, tracked.
	static void LogEvent(std::string_view eventToken, const std::optional<Parameters>& callbackParameters,
	                     const std::optional<Parameters>& partnerParameters);
	/// An ad-revenue report from "applovin_max_sdk" in "USD", tracked.
	static void OnAdRevenuePaid(const std::string& adUnitID, const Sdks::AdMediation::AdInfo& adInfo);
	/// Turns data sharing off when analytics consent is refused; otherwise nothing.
	void GDPRCallback();
	void GDPRForgetUser() override;

protected:
	void Start() override;
	void _RegisterAppForAdNetworkAttribution() override {}
	void _UpdateConversionValue(int value) override;

private:
	void OnInterstitialSeen();
	void OnRewardedVideoSeen();
	/// Tracks the event of the token, or logs the warning when no token is configured.
	static void TrackShowEvent(const std::string& token, std::string_view missingWarning);
	void StartSdk();

	Engine::Handle<Sdks::Attribution::AttributionComponent> m_Adjust;
	Engine::Subscription m_AdSeen;
	Engine::Subscription m_BannerRevenue;
	Engine::Subscription m_InterstitialRevenue;
	Engine::Subscription m_RewardedRevenue;
	Engine::Subscription m_ConsentChanged;
};
} // namespace Tarvo::TvAdjust
