#pragma once

#include "toolkit/widgets/AdManagerAds.h"
#include "toolkit/widgets/IRewardedAds.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>

namespace Tarvo::Widgets {
/// A multicast event with one bool, listened to from code or authored data.
class RewardedAdEvent : public Engine::UIEvent<bool> {};

/// A button bound to one rewarded-video placement: interactable while a rewarded video is ready, shows it when
/// clicked and reports whether the reward was earned.
class RewardedAdButton : public Engine::Button {
public:
	RewardedAdButton() = default;
	/// A copy subscribes afresh at its first frame.
	RewardedAdButton(const RewardedAdButton& other);
	RewardedAdButton& operator=(const RewardedAdButton&) = delete;

	/// Raised with whether a rewarded video is available.
	RewardedAdEvent OnRewardedAdStatusChanged;
	/// Raised with whether the reward was earned.
	RewardedAdEvent OnRewardedAdCompleted;
	std::string m_PlacementName;
	/// In a playtest build, report the reward as earned at once.
	bool m_IncludedInPlaytests = false;

	void SetPlacementName(std::string placementName) { m_PlacementName = std::move(placementName); }
	/// The ad flow (the scene's ad manager unless set); held weakly, the ad flow owns it. Set before the first frame.
	void SetRewardedAds(std::weak_ptr<IRewardedAds> ads) { m_Ads = std::move(ads); }

	/// Shows the rewarded video when one is ready; without a placement logs an error.
	void _OnButtonClicked();
	/// The rewarded video closed.
	void BaseRewardedAd_onAfterClose(bool success);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override;

private:
	/// Applied 0.1 s after the status on the ad flow's lasting object; nothing once the button is gone.
	static Engine::Routine DeferredStatus(Engine::Handle<RewardedAdButton> button, bool available);
	void ApplyStatus(bool available);

	std::weak_ptr<IRewardedAds> m_Ads = AdManagerAds::Shared();
	Engine::Subscription m_StatusSubscription;
	Engine::Subscription m_CloseSubscription;
	bool m_ListeningToClick = false;
};
} // namespace Tarvo::Widgets
