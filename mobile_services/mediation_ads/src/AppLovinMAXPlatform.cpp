/*
 * Brings up the mediation SDK and hands out the units that work on it. Preinitialize fills the
 * members from the settings table through SettingsFields, passes the key on and waits for the
 * SDK's answer. The banner settings loaded there reach the SDK only later, through the unit that
 * CreateBanner builds.
 */
#include "mobile_services/mediation_ads/AppLovinMAXPlatform.h"

#include "mobile_services/ads/AdSettings.h"
#include "mobile_services/mediation_ads/ALMBannerAd.h"
#include "mobile_services/mediation_ads/ALMInterstitialAd.h"
#include "mobile_services/mediation_ads/ALMRewardedVideoAd.h"

namespace Tarvo::AppLovinMAX {
using MobileToolkit::Ads::AdSettingsAttribute;
using MobileToolkit::Ads::AdSettingsField;
using Sdks::AdMediation::MediationSdk;

namespace {
// The shape of an ad network's application id; the game does not read these while it runs.
constexpr const char* APP_ID_PLACEHOLDER = "ca-app-pub-0000000000000000~0000000000";
} // namespace

void AppLovinMAXPlatform::SetConsent(const bool consent) {
	MediationSdk::SetHasUserConsent(consent);
}

// Position and colour are handed over at construction, so a setting loaded after this call does
// not reach the banner.
std::unique_ptr<MobileToolkit::Ads::BaseBannerAd> AppLovinMAXPlatform::CreateBanner(MobileToolkit::Ads::AdManager& m) {
	return std::make_unique<ALMBannerAd>(m, m_BannerPosition, m_BannerBGColor);
}

std::unique_ptr<MobileToolkit::Ads::BaseInterstitialAd>
AppLovinMAXPlatform::CreateInterstitial(MobileToolkit::Ads::AdManager& m) {
	return std::make_unique<ALMInterstitialAd>(m);
}

std::unique_ptr<MobileToolkit::Ads::BaseRewardedAd>
AppLovinMAXPlatform::CreateRewardedVideo(MobileToolkit::Ads::AdManager& m) {
	return std::make_unique<ALMRewardedVideoAd>(m);
}

// Each entry ties a key of the settings table to its editor attributes and to the member it fills.
// The entries point into this object, so they must not be used after it is gone. The position is
// an enum and needs a setter to convert the number; the others are bound directly. A colour is
// written as three digits per channel, so 000000255255 is opaque blue.
std::vector<AdSettingsField> AppLovinMAXPlatform::SettingsFields() {
	// The key's editor default is empty: each game authors its own in the settings table.
	return {
	    {"m_BannerPosition", AdSettingsAttribute("Banner Position", "Banners", "7"),
	     [this](const int32_t member) { m_BannerPosition = static_cast<Sdks::AdMediation::BannerPosition>(member); }},
	    {"m_BannerBGColor", AdSettingsAttribute("Banner BG Color", "Banners", "255255255255"), &m_BannerBGColor},
	    {"m_AppKey", AdSettingsAttribute("API Key", "AppLovin MAX Keys", ""), &m_AppKey},
	    {"m_AdMobAndroidAppID", AdSettingsAttribute("Android App ID", "AdMob App IDs", APP_ID_PLACEHOLDER),
	     &m_AdMobAndroidAppID},
	    {"m_AdMobiOSAppID", AdSettingsAttribute("iOS App ID", "AdMob App IDs", APP_ID_PLACEHOLDER), &m_AdMobiOSAppID},
	    {"m_AdMobAndroidAppIDChina", AdSettingsAttribute("Android App ID", "AdMob App IDs - China", APP_ID_PLACEHOLDER),
	     &m_AdMobAndroidAppIDChina},
	    {"m_AdMobiOSAppIDChina", AdSettingsAttribute("iOS App ID", "AdMob App IDs - China", APP_ID_PLACEHOLDER),
	     &m_AdMobiOSAppIDChina},
	};
}

Engine::Routine AppLovinMAXPlatform::Preinitialize() {
	MobileToolkit::Ads::AdSettings::LoadSettingsIntoObject(*this);
	// Subscribed before InitializeSdk, so an answer given during that call is not missed.
	m_SdkInitialized = MediationSdk::OnSdkInitializedEvent().Subscribe(
	    [this](const Sdks::AdMediation::SdkConfiguration& configuration) {
		    m_ActiveSDKConfiguration = configuration;
		    m_Initialized = true;
	    });
	MediationSdk::SetSdkKey(m_AppKey);
	MediationSdk::InitializeSdk();
	// Each pass gives up one frame; only the handler above ends the loop.
	while (!m_Initialized) {
		co_await nullptr;
	}
}
} // namespace Tarvo::AppLovinMAX
