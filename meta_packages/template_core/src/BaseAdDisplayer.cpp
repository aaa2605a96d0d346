/*
 * Requests an interstitial through a delayed routine. The static call finds the scene's displayer,
 * which starts the routine only if its own condition, the platform check and the ad manager all
 * agree.
 */
#include "meta_packages/template_core/BaseAdDisplayer.h"

#include "meta_packages/template_core/InputLockGuard.h"

#include "mobile_services/ads/AdManager.h"

#include "foundations/core/Debug.h"

namespace Tarvo::Templates::Core {
void BaseAdDisplayer::RequestAd() {
	BaseAdDisplayer* const displayer = _Instance();
	if (displayer == nullptr) {
		Debug::LogWarningCat(TAG, " No ad displayer is in the scene: no ad is requested");
		return;
	}
	displayer->_RequestAd();
}

void BaseAdDisplayer::_RequestAd() {
	if (!CanShowAd()) {
		return;
	}
	if (!MobileToolkit::Ads::AdManager::HasPlatform()) {
		Debug::LogWarningCat("<color=red>", TAG, " ADS ARE NOT SET UP </color>");
		return;
	}
	if (MobileToolkit::Ads::AdManager::WillInterstitialBeShown()) {
		(void)StartRoutine(_DisplayAd(m_DelayBetweenClickAndAd, m_LockInputsBeforeAd));
	}
}

Engine::Routine BaseAdDisplayer::_DisplayAd(const float delay, const bool lockInputs) {
	// Lives in the routine's frame, so a lock taken here spans the wait and the ShowAd call, and
	// is also released if the routine is stopped during the wait.
	InputLockGuard lock;
	if (lockInputs) {
		lock.Take(LOCK);
	}
	co_await Engine::Wait::Seconds(delay);
	MobileToolkit::Ads::AdManager::ShowAd(MobileToolkit::Ads::AdType::Interstitial);
}
} // namespace Tarvo::Templates::Core
