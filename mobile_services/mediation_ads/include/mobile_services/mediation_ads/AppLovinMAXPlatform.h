#pragma once

#include "mobile_services/ads/AdPlatform.h"

#include "sdks/ad_mediation/MediationSdk.h"

#include "engine/core/Subscription.h"
#include "engine/math/Color.h"

#include <optional>
#include <string>

namespace Tarvo::AppLovinMAX {
/// The shipped ad platform over the ad mediation SDK: the SDK is initialised in the pre-initialisation (waited for
/// without limit) and the three units translate requests into SDK calls and SDK callbacks into unit notifications.
/// Its settings come from the ad settings' table; the SDK key is passed on, never logged.
class AppLovinMAXPlatform : public MobileToolkit::Ads::AdPlatform {
public:
	static constexpr const char* TypeName = "Tarvo.AppLovinMAX.AppLovinMAXPlatform";

	void SetConsent(bool consent) override;
	void _Initialize() override {}
	Engine::Routine _InitializeRoutine() override { return {}; }
	[[nodiscard]] bool _HasPreinitialization() const override { return true; }
	[[nodiscard]] bool _AsynchronousInitialization() const override { return false; }
	void PostInitialization() override {}
	[[nodiscard]] std::unique_ptr<MobileToolkit::Ads::BaseBannerAd>
	CreateBanner(MobileToolkit::Ads::AdManager& m) override;
	[[nodiscard]] std::unique_ptr<MobileToolkit::Ads::BaseInterstitialAd>
	CreateInterstitial(MobileToolkit::Ads::AdManager& m) override;
	[[nodiscard]] std::unique_ptr<MobileToolkit::Ads::BaseRewardedAd>
	CreateRewardedVideo(MobileToolkit::Ads::AdManager& m) override;
	/// Loads the settings, gives the SDK its key and initialises it, then waits frame by frame for its answer.
	Engine::Routine Preinitialize() override;
	[[nodiscard]] std::vector<MobileToolkit::Ads::AdSettingsField> SettingsFields() override;

	[[nodiscard]] const std::string& GetAppKey() const { return m_AppKey; }
	[[nodiscard]] Sdks::AdMediation::BannerPosition BannerPosition() const { return m_BannerPosition; }
	[[nodiscard]] const Engine::Color& BannerBGColor() const { return m_BannerBGColor; }

private:
	Sdks::AdMediation::BannerPosition m_BannerPosition = Sdks::AdMediation::BannerPosition::BottomCenter;
	Engine::Color m_BannerBGColor = Engine::Color::white;
	std::string m_AppKey;
	std::string m_AdMobAndroidAppID;
	std::string m_AdMobiOSAppID;
	std::string m_AdMobAndroidAppIDChina;
	std::string m_AdMobiOSAppIDChina;
	bool m_Initialized = false;
	std::optional<Sdks::AdMediation::SdkConfiguration> m_ActiveSDKConfiguration;
	Engine::Subscription m_SdkInitialized;
};
} // namespace Tarvo::AppLovinMAX
