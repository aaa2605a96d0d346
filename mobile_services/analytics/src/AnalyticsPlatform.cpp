/*
 * Turns each standard analytics call into an event name and an ordered parameter list, then hands
 * both to the virtual LogEvent that the concrete backend implements. Small helpers build the
 * lists, so events of one kind share the same parameter names and order. Most ad events carry only
 * what the caller passed, while shown interstitials and rewarded ads add a count read from the
 * player's profile at that moment. No state is kept here between calls.
 */
#include "mobile_services/analytics/AnalyticsPlatform.h"

#include "mobile_services/analytics/AnalyticsEvents.h"
#include "mobile_services/analytics/AnalyticsParameters.h"

#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include <string>

namespace Tarvo::Analytics {
namespace {
using Events = AnalyticsEvents;
using Parameters = AnalyticsParameters;
using MobileToolkit::Common::MobileToolkitProfile;

// An ad without a known network reports none, which is not the empty text.
AnalyticsValue Network(const std::optional<std::string_view> networkID) {
	// A default-made value holds std::monostate because that is the variant's first alternative;
	// reordering the alternatives would change what "none" is here.
	return networkID ? AnalyticsValue(std::string(*networkID)) : AnalyticsValue();
}
// The same "index" parameter carries notification ids, critical-path ids and level numbers, so
// only the event name tells them apart. Indexed(7) gives one pair, "index" with the int32_t 7.
AnalyticsData Indexed(const int32_t index) {
	return {{std::string(Parameters::Index), index}};
}
AnalyticsData Placed(const std::string_view placementID) {
	return {{std::string(Parameters::Placement), std::string(placementID)}};
}
// The network pair stays in the list even when the network is unknown; only its value is then
// none.
AnalyticsData PlacedAndCounted(const std::string_view placementID, const int32_t count,
                               const std::optional<std::string_view> networkID) {
	return {{std::string(Parameters::Placement), std::string(placementID)},
	        {std::string(Parameters::Count), count},
	        {std::string(Parameters::Network), Network(networkID)}};
}
} // namespace

void AnalyticsPlatform::LogSession() {
	// The one-argument form is a separate virtual method, so a backend sees the session start
	// without any parameter list, not with an empty one.
	LogEvent(Events::SessionStart);
}

void AnalyticsPlatform::LogSessionFromNotification(const int32_t notificationID) {
	LogEvent(Events::SessionNotification, Indexed(notificationID));
}

void AnalyticsPlatform::LogAdBannerShown(const std::string_view placementID,
                                         const std::optional<std::string_view> networkID) {
	LogPlacementAndNetwork(Events::AdBannerShown, placementID, networkID);
}

void AnalyticsPlatform::LogAdBannerClicked(const std::string_view placementID,
                                           const std::optional<std::string_view> networkID) {
	LogPlacementAndNetwork(Events::AdBannerClicked, placementID, networkID);
}

void AnalyticsPlatform::LogAdInterstitialShown(const std::string_view placementID,
                                               const std::optional<std::string_view> networkID) {
	// The count is only read here, not raised. A caller that wants the current showing included
	// has to raise the profile's count before reporting it.
	LogEvent(Events::AdInterstitialShown,
	         PlacedAndCounted(placementID, MobileToolkitProfile::Instance().AdsInterSeenCount(), networkID));
}

void AnalyticsPlatform::LogAdInterstitialClicked(const std::string_view placementID,
                                                 const std::optional<std::string_view> networkID) {
	LogPlacementAndNetwork(Events::AdInterstitialClicked, placementID, networkID);
}

void AnalyticsPlatform::LogCriticalPathInterShown(const int32_t interID) {
	LogEvent(Events::AdCriticalInterShown, Indexed(interID));
}

void AnalyticsPlatform::LogCriticalPathInterClosed(const int32_t interID) {
	LogEvent(Events::AdCriticalInterClosed, Indexed(interID));
}

void AnalyticsPlatform::LogAdRewardedShown(const std::string_view placementID,
                                           const std::optional<std::string_view> networkID) {
	// Rewarded ads have their own count in the profile, read under the same rule as the
	// interstitial one.
	LogEvent(Events::AdRewardedShown,
	         PlacedAndCounted(placementID, MobileToolkitProfile::Instance().AdsRewardedSeenCount(), networkID));
}

void AnalyticsPlatform::LogAdRewardedClicked(const std::string_view placementID,
                                             const std::optional<std::string_view> networkID) {
	LogPlacementAndNetwork(Events::AdRewardedClicked, placementID, networkID);
}

void AnalyticsPlatform::LogFloatingSpaceShown(const std::string_view placementID) {
	LogEvent(Events::FloatingSpaceShown, Placed(placementID));
}

void AnalyticsPlatform::LogFloatingSpaceClicked(const std::string_view placementID) {
	LogEvent(Events::FloatingSpaceClicked, Placed(placementID));
}

void AnalyticsPlatform::LogLevelStarted(const int32_t level, const std::string_view progressionPhase) {
	// A level that starts has no score yet, so passing none keeps the "score" parameter out of
	// this event.
	LogLevelResult(Events::LevelStart, level, std::nullopt, progressionPhase);
}

void AnalyticsPlatform::LogLevelSuccess(const int32_t level, const std::optional<int32_t> score,
                                        const std::string_view progressionPhase) {
	LogLevelResult(Events::LevelSuccess, level, score, progressionPhase);
}

void AnalyticsPlatform::LogLevelFailed(const int32_t level, const std::optional<int32_t> score,
                                       const std::string_view progressionPhase) {
	LogLevelResult(Events::LevelFail, level, score, progressionPhase);
}

void AnalyticsPlatform::LogPlacementAndNetwork(const std::string_view eventName, const std::string_view placementID,
                                               const std::optional<std::string_view> networkID) {
	LogEvent(eventName, {{std::string(Parameters::Placement), std::string(placementID)},
	                     {std::string(Parameters::Network), Network(networkID)}});
}

// Builds the list from the level and whatever else is known. Level 5 with score 120 and phase
// "boss" gives index 5, score 120, progression "boss"; level 5 with neither gives index 5 alone.
// Unlike an unknown network, a missing score or phase leaves no pair behind.
void AnalyticsPlatform::LogLevelResult(const std::string_view eventName, const int32_t level,
                                       const std::optional<int32_t> score, const std::string_view progressionPhase) {
	AnalyticsData data = Indexed(level);
	// Tests whether a score is present, not its value, so a score of 0 is still sent.
	if (score) {
		data.emplace_back(std::string(Parameters::Score), *score);
	}
	if (!progressionPhase.empty()) {
		data.emplace_back(std::string(Parameters::Progression), std::string(progressionPhase));
	}
	LogEvent(eventName, data);
}
} // namespace Tarvo::Analytics
