/*
 * Holds the event names as compile-time views of literals, so they can be passed on or kept
 * without any concern for lifetime. The texts are what a backend receives: renaming a constant
 * changes nothing outside the program, while editing its text starts a differently named event.
 */
#pragma once

#include <string_view>

namespace Tarvo::Analytics {
/// The event names the facade's standard calls send.
struct AnalyticsEvents {
	static constexpr std::string_view SessionStart = "session_start";
	static constexpr std::string_view SessionNotification = "session_notification";
	static constexpr std::string_view AdBannerShown = "ad_banner_show";
	static constexpr std::string_view AdBannerClicked = "ad_banner_click";
	static constexpr std::string_view AdInterstitialShown = "ad_interstitial_show";
	static constexpr std::string_view AdInterstitialClicked = "ad_interstitial_click";
	static constexpr std::string_view AdRewardedShown = "ad_rewarded_show";
	static constexpr std::string_view AdRewardedClicked = "ad_rewarded_click";
	static constexpr std::string_view FloatingSpaceShown = "ad_floatingspace_show";
	static constexpr std::string_view FloatingSpaceClicked = "ad_floatingspace_click";
	// The wording differs within this pair: the first text ends in "show", the second in "closed".
	static constexpr std::string_view AdCriticalInterShown = "ad_critical_inter_show";
	static constexpr std::string_view AdCriticalInterClosed = "ad_critical_inter_closed";
	static constexpr std::string_view LevelStart = "level_start";
	static constexpr std::string_view LevelSuccess = "level_success";
	static constexpr std::string_view LevelFail = "level_fail";
	// This text and the next end in an underscore: each is the start of a name, not a whole one.
	static constexpr std::string_view GDPRAdConsentPrefix = "gdpr_adconsent_";
	static constexpr std::string_view GDPRAnalyticsConsentPrefix = "gdpr_analyticsconsent_";
	static constexpr std::string_view GDPRForgetMe = "gdpr_forgetme";
	static constexpr std::string_view GDPRInitialConsent = "gdpr_initialconsent";
};
} // namespace Tarvo::Analytics
