#pragma once

#include "mobile_services/ads/BaseAd.h"

#include "engine/core/Event.h"

namespace Tarvo::MobileToolkit::Ads {
/// The rewarded-video unit; closes as the interstitial does, OnAfterClose carrying whether the reward was earned
/// while the video showed.
class BaseRewardedAd : public BaseAd {
public:
	/// Raised after a rewarded video closed, with whether the reward was earned; subscribe for one video.
	[[nodiscard]] static Engine::Event<BaseRewardedAd, bool>& OnAfterClose();
	/// The "No rewarded video available" dialog.
	static void ShowAdUnavailablePopup();

	explicit BaseRewardedAd(AdManager& manager);

	[[nodiscard]] bool IsShowing() const { return m_IsShowing; }

	void _Load(std::string_view placementID) override;
	bool _Show(std::string_view placementID) override;
	/// Refused with a warning.
	void _Hide() override;
	/// The player earned the reward of the video showing; one reported while no video shows is dropped (warned).
	void OnRewardSuccess();
	/// While showing: the error dialog, then the close sequence.
	void OnShowError(std::string_view error) override;
	/// The close sequence; a close reported for a video that is not showing is ignored.
	void OnHide() override;

protected:
	bool m_ShouldReward = false;
	bool m_IsShowing = false;
};
} // namespace Tarvo::MobileToolkit::Ads
