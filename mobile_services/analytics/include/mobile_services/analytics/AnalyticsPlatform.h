#pragma once

#include "mobile_services/analytics/AnalyticsData.h"

#include "mobile_services/consent/IGDPRForgettable.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarvo::Analytics {
/// An analytics backend. Each standard call becomes a named event with parameters through the two-argument LogEvent
/// (the session start through the one-argument form); a backend implements the generic forms, consent and forget-me
/// and may override any standard call. Progression phases are texts, empty for none; an ad network may be none.
class AnalyticsPlatform : public MobileToolkit::IGDPRForgettable {
public:
	~AnalyticsPlatform() override = default;

	virtual void LogSession();
	virtual void LogSessionFromNotification(int32_t notificationID);
	virtual void LogAdBannerShown(std::string_view placementID, std::optional<std::string_view> networkID);
	virtual void LogAdBannerClicked(std::string_view placementID, std::optional<std::string_view> networkID);
	virtual void LogAdInterstitialShown(std::string_view placementID, std::optional<std::string_view> networkID);
	virtual void LogAdInterstitialClicked(std::string_view placementID, std::optional<std::string_view> networkID);
	virtual void LogCriticalPathInterShown(int32_t interID);
	virtual void LogCriticalPathInterClosed(int32_t interID);
	virtual void LogAdRewardedShown(std::string_view placementID, std::optional<std::string_view> networkID);
	virtual void LogAdRewardedClicked(std::string_view placementID, std::optional<std::string_view> networkID);
	virtual void LogFloatingSpaceShown(std::string_view placementID);
	virtual void LogFloatingSpaceClicked(std::string_view placementID);
	virtual void LogLevelStarted(int32_t level, std::string_view progressionPhase);
	virtual void LogLevelSuccess(int32_t level, std::optional<int32_t> score, std::string_view progressionPhase);
	virtual void LogLevelFailed(int32_t level, std::optional<int32_t> score, std::string_view progressionPhase);
	virtual void SetConsent(bool consent) = 0;
	void GDPRForgetUser() override = 0;
	virtual void LogEvent(std::string_view eventName) = 0;
	virtual void LogEvent(std::string_view eventName, const AnalyticsData& data) = 0;
	virtual void LogEvent(std::string_view eventName, const AnalyticsData& data, float valueToSum) = 0;

protected:
	AnalyticsPlatform() = default;

private:
	void LogPlacementAndNetwork(std::string_view eventName, std::string_view placementID,
	                            std::optional<std::string_view> networkID);
	void LogLevelResult(std::string_view eventName, int32_t level, std::optional<int32_t> score,
	                    std::string_view progressionPhase);
};
} // namespace Tarvo::Analytics
