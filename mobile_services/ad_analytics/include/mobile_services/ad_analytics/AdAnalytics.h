#pragma once

#include "mobile_services/ads/AdType.h"

#include <optional>
#include <string>

namespace Tarvo::Analytics {
/// Turns the ad flow's seen, clicked and closed events into analytics events through the facade; the first
/// MAX_INTER_CRITICAL_PATH interstitials of the player's life are also reported as critical-path events when seen
/// and when they close after being seen.
class AdAnalytics {
public:
	/// Makes the facade's initialisation subscribe the handlers before it reports the session start. Call once
	/// per run, before the start-up initialises the facade.
	static void Register();

	static void OnAdSeen(MobileToolkit::Ads::AdType type, const std::string& placementName,
	                     const std::optional<std::string>& networkName);
	static void OnAdClicked(MobileToolkit::Ads::AdType type, const std::string& placementName,
	                        const std::optional<std::string>& networkName);
	static void OnAdClosed(MobileToolkit::Ads::AdType type);

private:
	static void Subscribe();
};
} // namespace Tarvo::Analytics
