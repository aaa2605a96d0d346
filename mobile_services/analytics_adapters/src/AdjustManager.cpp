/*
 * Connects the game's ad flow, ad mediation and consent state to the attribution SDK. Instantiate
 * decides from the settings whether the adapter's object survives, and Start then wires up the
 * event sources, starts the SDK and applies the stored consent choice. Seen ads pass through a
 * settings lookup that turns the ad type into an event token, while paid ad revenue goes straight
 * from the mediation event to the SDK. The subscriptions are held in members, so they share the
 * adapter's lifetime.
 */
#include "mobile_services/analytics_adapters/AdjustManager.h"

#include "mobile_services/analytics/AnalyticsSettings.h"
#include "mobile_services/consent/GDPR.h"
#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

#include "sdks/attribution/AttributionSdk.h"

#include "engine/core/SceneObject.h"
#include "foundations/core/Debug.h"

namespace Tarvo::TvAdjust {
namespace {
using Analytics::AnalyticsSettings;
using MobileToolkit::Common::MobileToolkitProfile;
using Sdks::AdMediation::MediationSdk;
using Sdks::Attribution::AttributionSdk;
using AskConsentBehaviour = MobileToolkitProfile::AskConsentBehaviour;
} // namespace

// Destroying the object here takes the adapter with it, so callers should hold a handle rather
// than a reference across this call. Nothing is awaited; the co_return makes the body a coroutine,
// as the Routine return type requires.
Engine::Routine AdjustManager::Instantiate(Engine::SceneObject& platformObject) {
	if (!AnalyticsSettings::GetSettings().ShouldInstantiateAttribution(Analytics::ForcedAttributionPlatform::Adjust)) {
		Engine::Object::Destroy(&platformObject);
	}
	co_return;
}

void AdjustManager::RegisterPlatform() {
	MobileToolkit::MobileToolkitManager::AddInstantiablePlatform<AdjustManager>(PlatformType::Attribution);
}

// The SDK is started before the consent branches below, because they may call
// TrackThirdPartySharing straight away.
void AdjustManager::Start() {
	m_Adjust = Engine::Handle<Sdks::Attribution::AttributionComponent>(
	    &sceneObject().AddComponent<Sdks::Attribution::AttributionComponent>());
	// The lambda captures this, so the subscription must not outlive the adapter; keeping it in a
	// member ties the two together.
	m_AdSeen = MobileToolkit::Ads::AdManager::OnAdSeen().Subscribe(
	    [this](const MobileToolkit::Ads::AdType adType, const std::string& placementName,
	           const MobileToolkit::Ads::AdManager::NetworkName& networkName) {
		    AdManager_onAdSeen(adType, placementName, networkName);
	    });
	// The three formats share one static handler, which needs no adapter instance to forward the
	// revenue.
	m_BannerRevenue = MediationSdk::Banner().OnAdRevenuePaidEvent.Subscribe(&OnAdRevenuePaid);
	m_InterstitialRevenue = MediationSdk::Interstitial().OnAdRevenuePaidEvent.Subscribe(&OnAdRevenuePaid);
	m_RewardedRevenue = MediationSdk::Rewarded().OnAdRevenuePaidEvent.Subscribe(&OnAdRevenuePaid);
	StartSdk();
	// Covers a choice changed later in the session; the branches below deal with the state at
	// start-up.
	m_ConsentChanged = MobileToolkit::GDPR::OnConsentChanged().Subscribe([this] { GDPRCallback(); });
	const MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
	// A pending question defers the decision to GDPRCallback, and an earlier refusal is reported
	// at once. In the remaining cases, such as HasAsked with analytics consent granted, nothing is
	// sent.
	if (profile.AskConsent() == AskConsentBehaviour::ShouldAsk) {
		MobileToolkit::GDPR::AddConsentCallback(
		    MobileToolkit::ConsentCallback::Of<&AdjustManager::GDPRCallback>(*this, "AdjustManager.GDPRCallback"));
	} else if (profile.AskConsent() == AskConsentBehaviour::HasAsked && !profile.AnalyticsConsent()) {
		AttributionSdk::TrackThirdPartySharing(false);
	}
	PostInitialization();
}

// Ad types other than the two full-screen ones fall through without an event, so a banner view
// tracks nothing and logs nothing.
void AdjustManager::AdManager_onAdSeen(const MobileToolkit::Ads::AdType adType, const std::string& /*placementName*/,
                                       const MobileToolkit::Ads::AdManager::NetworkName& /*networkName*/) {
	if (adType == MobileToolkit::Ads::AdType::Interstitial) {
		OnInterstitialSeen();
	} else if (adType == MobileToolkit::Ads::AdType::RewardedVideo) {
		OnRewardedVideoSeen();
	}
}

// Settings are read once, at start, so a token or sandbox flag changed afterwards does not reach
// the running SDK.
void AdjustManager::StartSdk() {
	const AnalyticsSettings& settings = AnalyticsSettings::GetSettings();
	Sdks::Attribution::AttributionConfig config;
	config.AppToken = settings.Adjust_AppToken;
	config.Environment = settings.Adjust_ForceSandboxMode ? Sdks::Attribution::AttributionEnvironment::Sandbox
	                                                      : Sdks::Attribution::AttributionEnvironment::Production;
	config.AllowSuppressLogLevel = true;
	config.LogLevel = Sdks::Attribution::AttributionLogLevel::Suppress;
	config.SendInBackground = false;
	AttributionSdk::Start(config);
}

void AdjustManager::OnInterstitialSeen() {
	TrackShowEvent(AnalyticsSettings::GetSettings().Adjust_InterShowEvent,
	               "[Adjust] There is no InterShowEvent defined in the Adjust settings. Consider adding this event to "
	               "track inter shows with Adjust");
}

void AdjustManager::OnRewardedVideoSeen() {
	TrackShowEvent(AnalyticsSettings::GetSettings().Adjust_RewardedShowEvent,
	               "[Adjust] There is no RewardedShowEvent defined in the Adjust settings. Consider adding this event "
	               "to track rewarded shows with Adjust");
}

// An empty token means the event is not configured. The warning repeats for each such ad seen, and
// no event reaches the SDK.
void AdjustManager::TrackShowEvent(const std::string& token, const std::string_view missingWarning) {
	if (token.empty()) {
		Debug::LogWarning(missingWarning);
		return;
	}
	LogEvent(token, std::nullopt, std::nullopt);
}

// Absent parameter sets become empty ones, so the SDK event has both fields filled in either case.
void AdjustManager::LogEvent(const std::string_view eventToken, const std::optional<Parameters>& callbackParameters,
                             const std::optional<Parameters>& partnerParameters) {
	Sdks::Attribution::AttributionEvent event;
	event.EventToken = std::string(eventToken);
	event.CallbackParameters = callbackParameters.value_or(Parameters{});
	event.PartnerParameters = partnerParameters.value_or(Parameters{});
	AttributionSdk::TrackEvent(event);
}

void AdjustManager::OnAdRevenuePaid(const std::string& adUnitID, const Sdks::AdMediation::AdInfo& adInfo) {
	Sdks::Attribution::AdRevenue revenue;
	revenue.Source = "applovin_max_sdk";
	revenue.Revenue = adInfo.Revenue;
	revenue.Currency = "USD";
	revenue.AdRevenueNetwork = adInfo.NetworkName;
	revenue.AdRevenueUnit = adUnitID;
	revenue.AdRevenuePlacement = adInfo.Placement;
	AttributionSdk::TrackAdRevenue(revenue);
}

// Reached both from the one-off consent callback and from later consent changes. Only a refusal is
// forwarded; a grant makes no SDK call.
void AdjustManager::GDPRCallback() {
	if (!MobileToolkitProfile::Instance().AnalyticsConsent()) {
		AttributionSdk::TrackThirdPartySharing(false);
	}
}

void AdjustManager::GDPRForgetUser() {
	AttributionSdk::GdprForgetMe();
}

void AdjustManager::_UpdateConversionValue(const int value) {
	AttributionSdk::UpdateConversionValue(value);
}
} // namespace Tarvo::TvAdjust
