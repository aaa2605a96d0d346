#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Sdks::AdMediation {
namespace Detail {
struct Raiser;
}

enum class BannerPosition {
	TopLeft = 0,
	TopCenter = 1,
	TopRight = 2,
	Centered = 3,
	CenterLeft = 4,
	CenterRight = 5,
	BottomLeft = 6,
	BottomCenter = 7,
	BottomRight = 8,
};

/// What the SDK tells about one ad: who served it and what its impression earned.
struct AdInfo {
	std::string NetworkName;
	std::string AdUnitIdentifier;
	std::string Placement;
	/// "BANNER", "INTER" or "REWARDED".
	std::string AdFormat;
	/// US dollars.
	double Revenue = 0.0;
};

struct ErrorInfo {
	int Code = 0;
	std::string Message;
	/// The text form the callers log.
	[[nodiscard]] std::string ToString() const;
};

/// Delivered with the initialisation.
struct SdkConfiguration {
	bool IsSuccessfullyInitialized = false;
	std::string CountryCode;
};

struct Reward {
	std::string Label;
	int Amount = 0;
};

/// The faults and timings of the stand-in; a fresh engine starts from these defaults.
struct MediationSettings {
	double InitializationDelaySeconds = 0.2;
	double LoadDelaySeconds = 0.5;
	/// Share of loads that get an ad: 1 fills all, 0 none.
	double FillRate = 1.0;
	/// Every show fails to display.
	bool DisplayFails = false;
	/// How long the player keeps a full-screen ad open before closing it.
	double ShowSeconds = 1.0;
	/// A shown banner loads a new ad (a new paid impression) this often; a failed banner load retries as often.
	double BannerRefreshSeconds = 30.0;
	double Revenue = 0.0123;
	std::string NetworkName = "StandInNetwork";
	bool RewardEarned = true;
	float BannerWidth = 320.0f;
	float BannerHeight = 50.0f;
	/// The initialisation never reports back.
	bool InitializationNeverAnswers = false;
	/// A loaded full-screen ad silently stops being ready this long after it loaded (0: never).
	double ReadyAdExpiresAfterSeconds = 0.0;
	/// Every closed full-screen ad is reported hidden twice.
	bool SecondHiddenReport = false;
	/// The reward of a rewarded video is reported after its hidden report instead of before.
	bool RewardAfterHidden = false;
	/// Seeds the fill draws, so a run with a fill rate between 0 and 1 repeats.
	std::uint32_t Seed = 1;
};

template <typename... Args> using SdkEvent = Engine::Event<Detail::Raiser, Args...>;

struct BannerCallbacks {
	SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
	SdkEvent<std::string, ErrorInfo> OnAdLoadFailedEvent;
	SdkEvent<std::string, AdInfo> OnAdClickedEvent;
	SdkEvent<std::string, AdInfo> OnAdCollapsedEvent;
	SdkEvent<std::string, AdInfo> OnAdRevenuePaidEvent;
};

struct FullScreenCallbacks {
	SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
	SdkEvent<std::string, ErrorInfo> OnAdLoadFailedEvent;
	SdkEvent<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
	SdkEvent<std::string, AdInfo> OnAdHiddenEvent;
	SdkEvent<std::string, AdInfo> OnAdClickedEvent;
	SdkEvent<std::string, AdInfo> OnAdRevenuePaidEvent;
};

struct RewardedCallbacks : FullScreenCallbacks {
	SdkEvent<std::string, Reward, AdInfo> OnAdReceivedRewardEvent;
};

/// Stand-in for the ad mediation SDK: initialises, loads and shows ads after delays on the real-time clock, and calls
/// back through the main-thread queue, as the SDK does; every call and callback is recorded in "ad_mediation".
/// Main thread only.
class MediationSdk {
public:
	static constexpr std::string_view RECORD = "ad_mediation";

	[[nodiscard]] static MediationSettings& Settings();

	/// Raised once, on a frame after InitializeSdk.
	[[nodiscard]] static SdkEvent<SdkConfiguration>& OnSdkInitializedEvent();
	[[nodiscard]] static BannerCallbacks& Banner();
	[[nodiscard]] static FullScreenCallbacks& Interstitial();
	[[nodiscard]] static RewardedCallbacks& Rewarded();

	/// Kept, never logged: the record says only whether a key was given.
	static void SetSdkKey(std::string_view sdkKey);
	static void InitializeSdk();
	[[nodiscard]] static bool IsInitialized();
	static void SetHasUserConsent(bool hasUserConsent);

	/// The banner loads (and later refreshes) by itself once created.
	static void CreateBanner(std::string_view adUnitId, BannerPosition position);
	static void SetBannerBackgroundColor(std::string_view adUnitId, Engine::Color color);
	static void ShowBanner(std::string_view adUnitId);
	static void HideBanner(std::string_view adUnitId);
	static void DestroyBanner(std::string_view adUnitId);
	/// In screen pixels; all zero while the banner has no loaded ad.
	[[nodiscard]] static Engine::Rect GetBannerLayout(std::string_view adUnitId);

	static void LoadInterstitial(std::string_view adUnitId);
	[[nodiscard]] static bool IsInterstitialReady(std::string_view adUnitId);
	static void ShowInterstitial(std::string_view adUnitId, std::string_view placement = "",
	                             std::string_view customData = "");
	static void LoadRewardedAd(std::string_view adUnitId);
	[[nodiscard]] static bool IsRewardedAdReady(std::string_view adUnitId);
	static void ShowRewardedAd(std::string_view adUnitId, std::string_view placement = "",
	                           std::string_view customData = "");

	/// The player taps the ad on screen (a visible banner or the full-screen ad of the unit); a tapped banner
	/// collapses again when the player comes back, ShowSeconds later.
	static void ClickAd(std::string_view adUnitId);
};
} // namespace Sdks::AdMediation
