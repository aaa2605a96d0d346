/*
 * Ties a button to a rewarded video: it can be pressed while a video is ready, and a click shows
 * one and reports the outcome. Start applies the present readiness and subscribes to later
 * changes, which reach the button after a short delay through DeferredStatus. A click subscribes
 * to the close event, starts the show, and ends in OnRewardedAdCompleted once the video closes.
 */
#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/SceneObject.h"
#include "foundations/core/Debug.h"

namespace Tarvo::Widgets {
namespace {
constexpr float STATUS_DELAY_SECONDS = 0.1f;
} // namespace

// The subscriptions and the listening flag are not copied, so the copy's own Start sets them up
// for itself.
RewardedAdButton::RewardedAdButton(const RewardedAdButton& other)
    : Button(other), OnRewardedAdStatusChanged(other.OnRewardedAdStatusChanged),
      OnRewardedAdCompleted(other.OnRewardedAdCompleted), m_PlacementName(other.m_PlacementName),
      m_IncludedInPlaytests(other.m_IncludedInPlaytests), m_Ads(other.m_Ads) {}

void RewardedAdButton::Start() {
	const std::shared_ptr<IRewardedAds> ads = m_Ads.lock();
	const bool ready = ads != nullptr && ads->IsRewardedVideoReady();
	SetInteractable(ready);
	OnRewardedAdStatusChanged.Invoke(ready);
	if (ads != nullptr) {
		const Engine::Handle<RewardedAdButton> self = this;
		const std::weak_ptr<IRewardedAds> weakAds = m_Ads;
		m_StatusSubscription = ads->SubscribeRewardedStatus([self, weakAds](const bool available) {
			if (const std::shared_ptr<IRewardedAds> lasting = weakAds.lock()) {
				// The ads service runs the wait, and the routine holds a handle instead of this. A
				// button destroyed during the 0.1 seconds is therefore skipped when the handle is
				// resolved.
				lasting->StartLastingRoutine(DeferredStatus(self, available));
			}
		});
	}
	// Keeps a repeated Start from adding a second listener, which would handle one click twice.
	if (!m_ListeningToClick) {
		m_ListeningToClick = true;
		const Engine::Handle<RewardedAdButton> self = this;
		onClick.AddListener([self] {
			if (RewardedAdButton* button = self.Get()) {
				button->_OnButtonClicked();
			}
		});
	}
}

Engine::Routine RewardedAdButton::DeferredStatus(const Engine::Handle<RewardedAdButton> button, const bool available) {
	co_await Engine::Wait::Seconds(STATUS_DELAY_SECONDS);
	if (RewardedAdButton* live = button.Get()) {
		live->ApplyStatus(available);
	}
}

void RewardedAdButton::ApplyStatus(const bool available) {
	SetInteractable(available);
	OnRewardedAdStatusChanged.Invoke(available);
}

void RewardedAdButton::_OnButtonClicked() {
	if (m_PlacementName.empty()) {
		Debug::LogError("[RewardedAdButton] No placement set!");
		return;
	}
	const std::shared_ptr<IRewardedAds> ads = m_Ads.lock();
	if (ads == nullptr || !ads->IsRewardedVideoReady()) {
		return;
	}
	// One close subscription at most, however often the button is clicked.
	if (!m_CloseSubscription.IsActive()) {
		const Engine::Handle<RewardedAdButton> self = this;
		// Subscribing before the show means that a close reported during ShowRewardedVideo itself
		// is still received.
		m_CloseSubscription = ads->SubscribeAfterClose([self](const bool success) {
			if (RewardedAdButton* button = self.Get()) {
				button->BaseRewardedAd_onAfterClose(success);
			}
		});
	}
	const bool started = ads->ShowRewardedVideo(m_PlacementName);
	// An included playtest build reports success at once. That call also drops the close
	// subscription, so a later close does not report the same click again.
	if (ads->IsPlaytestBuild() && m_IncludedInPlaytests) {
		BaseRewardedAd_onAfterClose(true);
		return;
	}
	// A show that never started will not close: some later video's close is not this click's.
	if (!started) {
		m_CloseSubscription.Reset();
	}
}

void RewardedAdButton::BaseRewardedAd_onAfterClose(const bool success) {
	// Dropped before the event is raised, so a handler that starts another video can get a new
	// subscription.
	m_CloseSubscription.Reset();
	OnRewardedAdCompleted.Invoke(success);
}
} // namespace Tarvo::Widgets
