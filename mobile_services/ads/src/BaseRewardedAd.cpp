/*
 * Takes a rewarded video through the shared load and show path and carries its reward from the
 * provider's report to the close. The close passes the reward flag to the waiters, resets it and
 * loads the next video. A display error while showing opens a dialog and then closes the ad the
 * same way.
 */
#include "mobile_services/ads/BaseRewardedAd.h"

#include "mobile_services/native_bridge/PloskNative.h"

#include "foundations/core/Debug.h"

namespace Tarvo::MobileToolkit::Ads {
Engine::Event<BaseRewardedAd, bool>& BaseRewardedAd::OnAfterClose() {
	static Engine::Event<BaseRewardedAd, bool> event;
	return event;
}

void BaseRewardedAd::ShowAdUnavailablePopup() {
	Native::PloskNative::Dialogs().ShowDialog(
	    "No rewarded video available", "Please check your internet connection and try again", "OK", Native::Action{});
}

BaseRewardedAd::BaseRewardedAd(AdManager& manager) : BaseAd(manager, AdType::RewardedVideo) {}

void BaseRewardedAd::_Load(const std::string_view placementID) {
	LoadUnlessReady(placementID);
}

bool BaseRewardedAd::_Show(const std::string_view placementID) {
	return ShowWhenReady(placementID, m_IsShowing);
}

void BaseRewardedAd::_Hide() {
	Debug::LogWarning("[AdFlow] Rewarded videos cannot be manually hidden");
}

void BaseRewardedAd::OnRewardSuccess() {
	// Carried over, a late reward would pay out the next video whether or not it is watched.
	if (!m_IsShowing) {
		Debug::LogWarning("[AdFlow] A reward arrived while no rewarded video was showing; dropped");
		return;
	}
	m_ShouldReward = true;
}

void BaseRewardedAd::OnShowError(const std::string_view error) {
	BaseAd::OnShowError(error);
	if (m_IsShowing) {
		Native::PloskNative::Dialogs().ShowDialog(
		    "Error while showing video", "Please check your internet connection and try again", "OK", Native::Action{});
		OnHide();
	}
}

void BaseRewardedAd::OnHide() {
	if (!m_IsShowing) {
		return;
	}
	BaseAd::OnHide();
	// Cleared before the event, so a close reported again from a listener returns at once.
	m_IsShowing = false;
	OnAfterClose().Raise(m_ShouldReward);
	// Must precede Load, which does nothing while the unit counts as ready.
	SetReady(false);
	// Reset after the event has read it; left set, it would reward the next video too.
	m_ShouldReward = false;
	Load(m_PlacementName);
}
} // namespace Tarvo::MobileToolkit::Ads
