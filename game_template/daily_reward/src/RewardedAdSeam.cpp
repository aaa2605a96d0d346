/*
 * Listens for a video's close only while one started by Click is under way, so the active
 * subscription doubles as the busy flag.
 */
#include "game_template/daily_reward/RewardedAdSeam.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/BaseRewardedAd.h"

namespace Quennel::DailyRewardSystem {
using Tarvo::MobileToolkit::Ads::AdManager;
using Tarvo::MobileToolkit::Ads::AdType;
using Tarvo::MobileToolkit::Ads::BaseRewardedAd;

void RewardedAdSeam::Click() {
	if (m_AfterClose.IsActive()) {
		return;
	}
	// Subscribed before the ad starts so that no close is missed, and dropped again if none
	// starts.
	m_AfterClose = BaseRewardedAd::OnAfterClose().Subscribe([this](const bool success) { Completed(success); });
	if (!AdManager::ShowAd(AdType::RewardedVideo)) {
		m_AfterClose.Reset();
	}
}

void RewardedAdSeam::Completed(const bool success) {
	// Reset before raising, so a listener can call Click again.
	m_AfterClose.Reset();
	OnRewardedAdCompleted.Raise(success);
}
} // namespace Quennel::DailyRewardSystem
