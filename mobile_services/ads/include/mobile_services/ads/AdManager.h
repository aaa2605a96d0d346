#pragma once

#include "mobile_services/ads/AdPlatform.h"
#include "mobile_services/ads/AdPlatformRegistry.h"
#include "mobile_services/ads/AdStatus.h"
#include "mobile_services/ads/AdType.h"
#include "mobile_services/ads/BaseBannerAd.h"
#include "mobile_services/ads/BaseInterstitialAd.h"
#include "mobile_services/ads/BaseRewardedAd.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "foundations/core/ProtectedSingletonComponent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo::MobileToolkit::Ads {
/// The one owner of the ad flow: one banner, one interstitial and one rewarded-video unit made by the platform the
/// ad settings name, the interstitial pacing, the seen counters and the flow's static events. Without an ad
/// manager, or for a kind whose unit was not created, the static operations answer false or do nothing. Main
/// thread only.
class AdManager : public Core::Singletons::ProtectedSingletonComponent<AdManager> {
public:
	using NetworkName = std::optional<std::string>;

	[[nodiscard]] static Engine::Event<AdManager, AdType, AdStatus>& OnAdStatusChanged();
	[[nodiscard]] static Engine::Event<AdManager, AdType, std::string, NetworkName>& OnAdSeen();
	[[nodiscard]] static Engine::Event<AdManager, AdType, std::string, NetworkName>& OnAdClicked();
	[[nodiscard]] static Engine::Event<AdManager, AdType>& OnAdClosed();

	AdManager();

	/// Whether the settings name a registered platform (an unknown name is warned about).
	[[nodiscard]] static bool HasPlatform();
	/// The registered platform the settings name; none for an empty or unknown name.
	[[nodiscard]] static const AdPlatformRegistry::Entry* GetPlatformType();
	/// Creates the platform and waits for its pre-initialisation; ends at once without an ad manager or platform.
	static Engine::Routine Preinitialize();
	/// Waits for the consent panel's acceptance when it is still to be shown, then creates and loads the units.
	static void Initialize();
	[[nodiscard]] static bool IsInitialized();
	/// Whether showing started. A null name is the kind's default name; FloatingSpace raises
	/// "[AdSettings] Unexpected AdType" once an ad manager exists.
	static bool ShowAd(AdType adType, std::optional<std::string_view> placementName = std::nullopt);
	/// Banners only.
	static void HideAd(AdType adType);
	static void LoadAd(AdType adType, std::optional<std::string_view> placementName = std::nullopt);
	[[nodiscard]] static bool IsAdReady(AdType adType);
	/// The pacing answer the next ShowAd(Interstitial) would get, counting nothing.
	[[nodiscard]] static bool WillInterstitialBeShown();
	static void SetMaxTriesBetweenInterstitials(int32_t tries);
	static void SetMaxTimeBetweenFullScreenAds(int32_t seconds);
	[[nodiscard]] static bool IsBannerVisible();
	/// Screen pixels covered by the banner; 0 when none is visible.
	[[nodiscard]] static float BannerYMax();
	/// Runs the routine on the ad manager's lasting object; nothing without one.
	static void StaticStartRoutine(Engine::Routine routine);
	[[nodiscard]] static std::string GetPlacementID(AdType adType, std::string_view placementName);

	// Called by the units.
	static void AdSeen(AdType type, const std::string& placementName, const NetworkName& networkName);
	static void AdClicked(AdType type, const std::string& placementName, const NetworkName& networkName);
	static void AdClosed(AdType type);
	static void SendAdStatusNotification(AdType type, AdStatus status);

	[[nodiscard]] bool CanShowBanner() const { return m_CanShowBanner; }
	/// Stores the value, then shows (true) or hides (false) the banner.
	void SetCanShowBanner(bool canShowBanner);
	[[nodiscard]] static bool FakeInterstitialsAvailable();
	[[nodiscard]] static bool FakeRewardedVideosAvailable();
	/// The unit of the kind; none for FloatingSpace and for a unit not created.
	[[nodiscard]] BaseAd* GetAd(AdType adType) const;
	void OnGDPRConsentChanged();

private:
	Engine::Routine _PreinitializeRoutine();
	void _Initialize();
	Engine::Routine _InitializeRoutine();
	bool _ShowAd(AdType adType, std::optional<std::string_view> placementName);
	void _HideAd(AdType adType);
	void _LoadAd(AdType adType, std::optional<std::string_view> placementName);
	[[nodiscard]] bool _IsAdReady(AdType adType) const;
	[[nodiscard]] bool _WillInterstitialBeShown() const;
	bool CheckFullScreenAdRules();
	[[nodiscard]] bool PassesPacing(int32_t tries) const;

	int32_t m_MaxTriesBetweenInterstitials = 0;
	int32_t m_MaxTimeBetweenFullScreenAd = 0;
	std::unique_ptr<AdPlatform> m_ActivePlatform;
	bool m_IsInitialized = false;
	std::unique_ptr<BaseBannerAd> m_Banner;
	std::unique_ptr<BaseInterstitialAd> m_Interstitial;
	std::unique_ptr<BaseRewardedAd> m_RewardedVideo;
	int32_t m_InterstitialTriesSinceLast = 0;
	double m_LastFullScreenAdTimestamp = 0.0;
	bool m_AdsRemoved = false;
	bool m_CanShowBanner = false;
	bool m_InitializationStarted = false;
	Engine::Subscription m_ConsentChanged;
};
} // namespace Tarvo::MobileToolkit::Ads
