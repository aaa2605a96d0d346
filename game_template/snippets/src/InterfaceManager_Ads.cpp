/*
 * Handles the privacy panel and the interstitial between levels. RequestAd brings up the menu at
 * once and, when an ad is due, starts a routine that waits, subscribes to the closing event and
 * asks for the ad. Both a closed ad and one that never started end in OnInterstitialClosed, which
 * lifts the block on the start gesture and enters the menu again.
 */
#include "game_template/snippets/InterfaceManager.h"

#include "game_template/save_system/BaseData.h"
#include "game_template/save_system/LevelBasedData.h"
#include "game_template/vibration/VibrationManager.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/BaseInterstitialAd.h"
#include "mobile_services/consent_flow/GDPRPrivacy.h"
#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

#include "foundations/core/Debug.h"

namespace Quennel::GameTemplate::Snippets {
namespace {
int32_t RecordLevel() {
	const auto* const record = SaveSystem::BaseData::GetInstance<SaveSystem::LevelBasedData>();
	return record != nullptr ? record->level : 0;
}
} // namespace

void InterfaceManager::ShowGDPR() {
	const Tarvo::MobileToolkit::MobileToolkitManager* const toolkit =
	    Tarvo::MobileToolkit::MobileToolkitManager::Instance();
	if (toolkit == nullptr) {
		Debug::LogWarning("[InterfaceManager] There is no toolkit manager; the privacy settings cannot open");
		return;
	}
	Tarvo::MobileToolkit::GDPRPrivacy::InstantiatePanel(toolkit->ProjectType());
}

void InterfaceManager::RequestAd() {
	using Tarvo::MobileToolkit::Ads::AdManager;
	if (m_SecurityOnNextClicked) {
		return;
	}
	m_SecurityOnNextClicked = true;
	if (const Vibration::VibrationManager* const vibration = Vibration::VibrationManager::Instance()) {
		vibration->Vibration(Vibration::HapticType::LightImpact);
	}
	// With m_LevelBeforeFirstAd at 3, indexes up to 3 show no ad and 4 is the first that can.
	// After a win the index has already been raised.
	if (!AdManager::WillInterstitialBeShown() || m_LevelBeforeFirstAd >= RecordLevel()) {
		NextButton();
		return;
	}
	// Set before the menu appears, so the start gesture is refused from its first moment.
	m_SecurityOnPlayBeforeInterFinished = true;
	NextButton();
	StartRoutine(ShowInterstitialAfterDelay());
}

Engine::Routine InterfaceManager::ShowInterstitialAfterDelay() {
	using namespace Tarvo::MobileToolkit::Ads;
	co_await Engine::Wait::Seconds(m_DelayBetweenNextAd);
	// Set and subscribed before ShowAd, so that a closing reported during that call is not missed.
	m_InterstitialRequested = true;
	m_InterstitialClose = BaseInterstitialAd::OnAfterClose().Subscribe([this] { OnInterstitialClosed(); });
	const bool started = AdManager::ShowAd(AdType::Interstitial);
	// One that never started never reports its closing: the start gesture must not stay refused.
	if (!started && m_InterstitialRequested) {
		Debug::LogWarning("[InterfaceManager] The interstitial did not start; the menu takes input again");
		OnInterstitialClosed();
	}
}

void InterfaceManager::OnInterstitialClosed() {
	m_InterstitialClose.Reset();
	if (!m_InterstitialRequested) {
		return;
	}
	// Cleared before the menu is requested; a further closing report then returns early above.
	m_InterstitialRequested = false;
	m_SecurityOnPlayBeforeInterFinished = false;
	NextButton();
}
} // namespace Quennel::GameTemplate::Snippets
