/*
 * Forwards the ad manager's seen, clicked and closed events to the analytics facade, picking the
 * log call by ad type. Registering only queues a step; the facade runs it while initialising, and
 * that step subscribes the handlers. The subscriptions share one state object with a flag that
 * ties an interstitial's seen event to its next close. The seen count is read from the player's
 * profile, so it must be raised before the event arrives.
 */
#include "mobile_services/ad_analytics/AdAnalytics.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/core/EngineState.h"

#include <vector>

namespace Tarvo::Analytics {
namespace {
using MobileToolkit::Ads::AdManager;
using MobileToolkit::Ads::AdType;
using MobileToolkit::Common::MobileToolkitProfile;

struct AdAnalyticsState {
	// Never removed while the run lasts; an engine reset (between tests) drops them.
	std::vector<Engine::Subscription> Subscriptions;
	// An interstitial that fails to display closes without an impression: its close is no critical-path event.
	bool InterstitialSeen = false;
};

AdAnalyticsState& State() {
	static AdAnalyticsState state;
	// Static, so the hook is added once, on the first call, and outlasts each reset; assigning a
	// fresh state drops the subscriptions and clears the flag together.
	static const Engine::Subscription resetHook = Engine::EngineState::AddResetHook([] { state = AdAnalyticsState{}; });
	return state;
}

// The view points into text's own storage, so use it only while that string lives; none stays
// none.
std::optional<std::string_view> View(const std::optional<std::string>& text) {
	return text ? std::optional<std::string_view>(*text) : std::nullopt;
}
} // namespace

void AdAnalytics::Register() {
	TvAnalytics::AddInitializationStep(&AdAnalytics::Subscribe);
}

void AdAnalytics::Subscribe() {
	AdAnalyticsState& state = State();
	state.Subscriptions.push_back(AdManager::OnAdSeen().Subscribe(&AdAnalytics::OnAdSeen));
	state.Subscriptions.push_back(AdManager::OnAdClicked().Subscribe(&AdAnalytics::OnAdClicked));
	state.Subscriptions.push_back(AdManager::OnAdClosed().Subscribe(&AdAnalytics::OnAdClosed));
}

void AdAnalytics::OnAdSeen(const AdType type, const std::string& placementName,
                           const std::optional<std::string>& networkName) {
	switch (type) {
	case AdType::Banner: TvAnalytics::LogAdBannerShown(placementName, View(networkName)); break;
	case AdType::Interstitial: {
		TvAnalytics::LogAdInterstitialShown(placementName, View(networkName));
		State().InterstitialSeen = true;
		// The count already includes this ad: the first gives index 1, and with a limit of 3 the
		// fourth sends only the ordinary event.
		const int32_t seen = MobileToolkitProfile::Instance().AdsInterSeenCount();
		if (seen <= TvAnalytics::MAX_INTER_CRITICAL_PATH) {
			TvAnalytics::LogCriticalPathInterShown(seen);
		}
		break;
	}
	case AdType::RewardedVideo: TvAnalytics::LogAdRewardedShown(placementName, View(networkName)); break;
	default: break;
	}
}

void AdAnalytics::OnAdClicked(const AdType type, const std::string& placementName,
                              const std::optional<std::string>& networkName) {
	switch (type) {
	case AdType::Banner: TvAnalytics::LogAdBannerClicked(placementName, View(networkName)); break;
	case AdType::Interstitial: TvAnalytics::LogAdInterstitialClicked(placementName, View(networkName)); break;
	case AdType::RewardedVideo: TvAnalytics::LogAdRewardedClicked(placementName, View(networkName)); break;
	default: break;
	}
}

void AdAnalytics::OnAdClosed(const AdType type) {
	if (type != AdType::Interstitial) {
		return;
	}
	// Read and cleared in one go, so one impression accounts for at most one close.
	const bool seen = State().InterstitialSeen;
	State().InterstitialSeen = false;
	const int32_t count = MobileToolkitProfile::Instance().AdsInterSeenCount();
	if (seen && count <= TvAnalytics::MAX_INTER_CRITICAL_PATH) {
		TvAnalytics::LogCriticalPathInterClosed(count);
	}
}
} // namespace Tarvo::Analytics
