/*
 * Runs all ads through one platform object: finds it by the configured class name, creates it,
 * initialises it, then makes up to three ad units and passes load, show and hide requests to them.
 * Preinitialize must run before Initialize, which gives no ads without the platform created there
 * and may itself wait for the consent callback. Static load, show, hide and ready requests go to
 * the single manager and do nothing or answer false when there is none. Interstitials are paced by
 * a try counter and a timestamp, both reset when a full-screen ad closes.
 */
#include "mobile_services/ads/AdManager.h"

#include "mobile_services/ads/AdSettings.h"

#include "mobile_services/consent/GDPR.h"
#include "mobile_services/native_bridge/PloskNative.h"
#include "mobile_services/toolkit_manager/BuildSettings.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/core/EngineState.h"
#include "foundations/core/Debug.h"
#include "foundations/extensions/TimeExtensions.h"

#include <set>

namespace Tarvo::MobileToolkit::Ads {
namespace {
using Common::MobileToolkitProfile;
using AskConsentBehaviour = MobileToolkitProfile::AskConsentBehaviour;

// Names already warned about. An engine reset empties the set, so a name can be reported again
// afterwards; the subscription is static so that the hook outlives this call.
std::set<std::string>& WarnedPlatformNames() {
	static std::set<std::string> names;
	static const Engine::Subscription resetHook = Engine::EngineState::AddResetHook([] { names.clear(); });
	return names;
}

double Now() {
	return TimeExtensions::ToTimestamp(TimeExtensions::Now());
}
} // namespace

// A local static, built on first use and independent of any manager, so listeners can subscribe
// before one exists. The other three events work the same way.
Engine::Event<AdManager, AdType, AdStatus>& AdManager::OnAdStatusChanged() {
	static Engine::Event<AdManager, AdType, AdStatus> event;
	return event;
}

Engine::Event<AdManager, AdType, std::string, AdManager::NetworkName>& AdManager::OnAdSeen() {
	static Engine::Event<AdManager, AdType, std::string, NetworkName> event;
	return event;
}

Engine::Event<AdManager, AdType, std::string, AdManager::NetworkName>& AdManager::OnAdClicked() {
	static Engine::Event<AdManager, AdType, std::string, NetworkName> event;
	return event;
}

Engine::Event<AdManager, AdType>& AdManager::OnAdClosed() {
	static Engine::Event<AdManager, AdType> event;
	return event;
}

AdManager::AdManager() {
	m_CanShowBanner = true;
}

bool AdManager::HasPlatform() {
	return GetPlatformType() != nullptr;
}

const AdPlatformRegistry::Entry* AdManager::GetPlatformType() {
	const std::string& className = AdSettings::GetSettings().MainAdPlatformClassName;
	if (className.empty()) {
		return nullptr;
	}
	const AdPlatformRegistry::Entry* entry = AdPlatformRegistry::Find(className);
	// Asked by the start-up and again by the pre-initialisation: one warning per name is enough.
	if (entry == nullptr && WarnedPlatformNames().insert(className).second) {
		Debug::LogWarningCat("[AdFlow] No ad platform is named ", className, "; ads are off");
	}
	return entry;
}

Engine::Routine AdManager::Preinitialize() {
	if (AdManager* manager = _Instance()) {
		co_await manager->_PreinitializeRoutine();
	}
}

Engine::Routine AdManager::_PreinitializeRoutine() {
	const AdPlatformRegistry::Entry* platformType = GetPlatformType();
	if (platformType == nullptr) {
		co_return;
	}
	m_ActivePlatform = platformType->Create();
	if (m_ActivePlatform->HasPreinitialization()) {
		co_await m_ActivePlatform->Preinitialize();
	}
}

void AdManager::Initialize() {
	AdManager* manager = _Instance();
	if (manager == nullptr) {
		return;
	}
	// While consent is still to be asked, initialisation is left to the consent callback instead
	// of starting now.
	if (MobileToolkitProfile::Instance().AskConsent() == AskConsentBehaviour::ShouldAsk) {
		GDPR::AddConsentCallback(ConsentCallback::Of<&AdManager::_Initialize>(*manager, "AdManager._Initialize"));
		return;
	}
	manager->_Initialize();
}

void AdManager::_Initialize() {
	StartRoutine(_InitializeRoutine());
}

bool AdManager::IsInitialized() {
	const AdManager* manager = _Instance();
	return manager != nullptr && manager->m_IsInitialized;
}

Engine::Routine AdManager::_InitializeRoutine() {
	// Also refused while a first initialisation waits for its platform: units are made once.
	if (m_IsInitialized || m_InitializationStarted) {
		co_return;
	}
	if (m_ActivePlatform == nullptr) {
		Debug::LogWarning("[AdFlow] The ad manager was initialised without a pre-initialised platform; no ads");
		co_return;
	}
	// Has to be set before the co_await below: m_IsInitialized turns true only at the very end, so
	// it cannot stop a call that arrives during the wait.
	m_InitializationStarted = true;
	const AdSettings& settings = AdSettings::GetSettings();
	m_MaxTimeBetweenFullScreenAd = settings.MaxTimeBetweenFullScreenAd;
	m_MaxTriesBetweenInterstitials = settings.MaxTriesBetweenInterstitials;
	// A playtest build counts as having ads removed. That leaves out the banner and the
	// interstitial, but the rewarded unit is still made, and _ShowAd answers its requests with a
	// dialog.
	m_AdsRemoved = BuildSettings::GetSettings().IsPlaytestBuild;
	MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
	if (profile.AskConsent() == AskConsentBehaviour::HasAsked) {
		m_ActivePlatform->SetConsent(profile.AdsConsent());
	}
	m_ConsentChanged = GDPR::OnConsentChanged().Subscribe([this] { OnGDPRConsentChanged(); });
	co_await m_ActivePlatform->Initialize();

	if (!m_AdsRemoved && settings.EnableBanners) {
		m_Banner = m_ActivePlatform->CreateBanner(*this);
		_LoadAd(AdType::Banner, std::nullopt);
		// If the banner has not loaded yet, this show returns false but marks it to appear once it
		// has.
		if (settings.ShowBannerOnLoad) {
			_ShowAd(AdType::Banner, std::nullopt);
		}
	}
	if (!m_AdsRemoved && settings.EnableInterstitials) {
		m_Interstitial = m_ActivePlatform->CreateInterstitial(*this);
		_LoadAd(AdType::Interstitial, std::nullopt);
	}
	if (settings.EnableRewardedVideos) {
		m_RewardedVideo = m_ActivePlatform->CreateRewardedVideo(*this);
		_LoadAd(AdType::RewardedVideo, std::nullopt);
	}
	// Start-up counts as a full-screen ad for the time limit: with a limit of 60 seconds, no
	// interstitial passes by time during the first 60.
	m_LastFullScreenAdTimestamp = Now();
	m_ActivePlatform->PostInitialization();
	m_IsInitialized = true;
}

bool AdManager::ShowAd(const AdType adType, const std::optional<std::string_view> placementName) {
	AdManager* manager = _Instance();
	return manager != nullptr && manager->_ShowAd(adType, placementName);
}

// Interstitials must pass the removal and pacing checks, banners removal and m_CanShowBanner,
// rewarded videos only the playtest check. FloatingSpace never reaches the switch, because the id
// lookup throws std::invalid_argument for it.
bool AdManager::_ShowAd(const AdType adType, const std::optional<std::string_view> placementName) {
	const std::string name =
	    placementName ? std::string(*placementName) : AdSettings::GetSettings().GetDefaultPlacementName(adType);
	// Only the lookup's failures matter: a unit shows what it loaded under the id of its last load.
	(void)GetPlacementID(adType, name);
	BaseAd* unit = nullptr;
	switch (adType) {
	case AdType::RewardedVideo:
		if (BuildSettings::GetSettings().IsPlaytestBuild) {
			Native::PloskNative::Dialogs().ShowDialog("Ads disabled", "Ads have been deactivated for this test", "OK",
			                                          Native::Action{});
			return false;
		}
		unit = m_RewardedVideo.get();
		break;
	case AdType::Interstitial:
		// The pacing check comes last because it counts a try: requests made with ads removed or
		// without a unit must not count. A try stays counted even if the unit then proves not
		// ready.
		if (m_AdsRemoved || m_Interstitial == nullptr || !CheckFullScreenAdRules()) {
			return false;
		}
		unit = m_Interstitial.get();
		break;
	case AdType::Banner:
		if (m_AdsRemoved || !m_CanShowBanner) {
			return false;
		}
		unit = m_Banner.get();
		break;
	default: return false;
	}
	return unit != nullptr && unit->Show(name);
}

void AdManager::HideAd(const AdType adType) {
	if (AdManager* manager = _Instance()) {
		manager->_HideAd(adType);
	}
}

void AdManager::_HideAd(const AdType adType) {
	if (adType == AdType::Banner && !m_AdsRemoved && m_Banner != nullptr) {
		m_Banner->Hide();
	}
}

void AdManager::LoadAd(const AdType adType, const std::optional<std::string_view> placementName) {
	if (AdManager* manager = _Instance()) {
		manager->_LoadAd(adType, placementName);
	}
}

void AdManager::_LoadAd(const AdType adType, const std::optional<std::string_view> placementName) {
	// Removing ads switches off banners and interstitials only, so rewarded videos go on loading.
	if (adType == AdType::FloatingSpace || (adType != AdType::RewardedVideo && m_AdsRemoved)) {
		return;
	}
	if (BaseAd* unit = GetAd(adType)) {
		unit->Load(placementName);
	}
}

bool AdManager::IsAdReady(const AdType adType) {
	const AdManager* manager = _Instance();
	return manager != nullptr && manager->_IsAdReady(adType);
}

bool AdManager::_IsAdReady(const AdType adType) const {
	const BaseAd* unit = GetAd(adType);
	return unit != nullptr && unit->Ready();
}

bool AdManager::WillInterstitialBeShown() {
	const AdManager* manager = _Instance();
	return manager != nullptr && manager->_WillInterstitialBeShown();
}

// Forecasts the next show request without counting it. CheckFullScreenAdRules raises the counter
// before testing, hence the plus one: with a limit of 3 and 2 tries counted, 3 is tested and
// passes.
bool AdManager::_WillInterstitialBeShown() const {
	if (m_AdsRemoved || m_Interstitial == nullptr || !m_Interstitial->Ready()) {
		return false;
	}
	return PassesPacing(m_InterstitialTriesSinceLast + 1);
}

// Every call counts as a try, passed or refused, so call it once per real show request; use
// _WillInterstitialBeShown to ask without counting.
bool AdManager::CheckFullScreenAdRules() {
	m_InterstitialTriesSinceLast = m_InterstitialTriesSinceLast + 1;
	return PassesPacing(m_InterstitialTriesSinceLast);
}

// Reaching either limit is enough, and with both at 0 nothing is held back. With limits of 3 tries
// and 60 seconds, the second try is refused at exactly 60 seconds after the last full-screen ad
// but passes at 61, and the third passes at once.
bool AdManager::PassesPacing(const int32_t tries) const {
	if (m_MaxTriesBetweenInterstitials == 0 && m_MaxTimeBetweenFullScreenAd == 0) {
		return true;
	}
	const bool byTries = m_MaxTriesBetweenInterstitials > 0 && tries >= m_MaxTriesBetweenInterstitials;
	if (m_MaxTimeBetweenFullScreenAd <= 0) {
		return byTries;
	}
	return byTries || Now() - m_LastFullScreenAdTimestamp > static_cast<double>(m_MaxTimeBetweenFullScreenAd);
}

void AdManager::SetMaxTriesBetweenInterstitials(const int32_t tries) {
	if (AdManager* manager = _Instance()) {
		manager->m_MaxTriesBetweenInterstitials = tries;
	}
}

void AdManager::SetMaxTimeBetweenFullScreenAds(const int32_t seconds) {
	if (AdManager* manager = _Instance()) {
		manager->m_MaxTimeBetweenFullScreenAd = seconds;
	}
}

bool AdManager::IsBannerVisible() {
	if (!IsCreated(false)) {
		return false;
	}
	const AdManager* manager = _Instance();
	return manager != nullptr && manager->m_Banner != nullptr && manager->m_Banner->Shown();
}

float AdManager::BannerYMax() {
	// A visible banner implies a manager and a banner unit, so neither pointer needs a test here.
	return IsBannerVisible() ? _Instance()->m_Banner->GetYMax() : 0.0f;
}

void AdManager::StaticStartRoutine(Engine::Routine routine) {
	if (AdManager* manager = _Instance()) {
		manager->StartRoutine(std::move(routine));
	}
}

std::string AdManager::GetPlacementID(const AdType adType, const std::string_view placementName) {
	return AdSettings::GetSettings().GetPlacementID(adType, placementName);
}

void AdManager::AdSeen(const AdType type, const std::string& placementName, const NetworkName& networkName) {
	if (type == AdType::RewardedVideo) {
		MobileToolkitProfile::Instance().AdRewardedSeen();
	} else if (type == AdType::Interstitial) {
		MobileToolkitProfile::Instance().AdInterSeen();
	}
	OnAdSeen().Raise(type, placementName, networkName);
}

void AdManager::AdClicked(const AdType type, const std::string& placementName, const NetworkName& networkName) {
	OnAdClicked().Raise(type, placementName, networkName);
}

// A closed rewarded video restarts the interstitial pacing too. The reset precedes the event, so a
// listener that calls WillInterstitialBeShown gets an answer based on the new values.
void AdManager::AdClosed(const AdType type) {
	AdManager* manager = _Instance();
	if (manager != nullptr && (type == AdType::Interstitial || type == AdType::RewardedVideo)) {
		manager->m_InterstitialTriesSinceLast = 0;
		manager->m_LastFullScreenAdTimestamp = Now();
	}
	OnAdClosed().Raise(type);
}

void AdManager::SendAdStatusNotification(const AdType type, const AdStatus status) {
	OnAdStatusChanged().Raise(type, status);
}

void AdManager::SetCanShowBanner(const bool canShowBanner) {
	// Stored first because _ShowAd reads it; while false, it also refuses later banner requests
	// from other callers.
	m_CanShowBanner = canShowBanner;
	if (canShowBanner) {
		_ShowAd(AdType::Banner, std::nullopt);
	} else {
		_HideAd(AdType::Banner);
	}
}

bool AdManager::FakeInterstitialsAvailable() {
	return AdSettings::GetSettings().FakeInterstitialsAvailable;
}

bool AdManager::FakeRewardedVideosAvailable() {
	return AdSettings::GetSettings().FakeRewardedVideosAvailable;
}

// Null for a kind that is disabled or not yet created, and for FloatingSpace, so callers must test
// the result.
BaseAd* AdManager::GetAd(const AdType adType) const {
	switch (adType) {
	case AdType::Banner: return m_Banner.get();
	case AdType::Interstitial: return m_Interstitial.get();
	case AdType::RewardedVideo: return m_RewardedVideo.get();
	default: return nullptr;
	}
}

void AdManager::OnGDPRConsentChanged() {
	if (m_ActivePlatform != nullptr) {
		m_ActivePlatform->SetConsent(MobileToolkitProfile::Instance().AdsConsent());
	}
}
} // namespace Tarvo::MobileToolkit::Ads
