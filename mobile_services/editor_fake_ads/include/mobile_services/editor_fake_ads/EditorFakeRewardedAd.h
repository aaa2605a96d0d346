#pragma once

#include "mobile_services/ads/BaseRewardedAd.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <string_view>

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds {
/// Loads after 2 s while the settings make fake rewarded videos available; shows a copy of the overlay whose root
/// button clicks, "CloseButton" closes without reward and "RewardButton" closes with it.
class EditorFakeRewardedAd : public BaseRewardedAd {
public:
	static constexpr std::string_view OVERLAY_RESOURCE_PATH = "EditorFakeAds_Rewarded";

	using BaseRewardedAd::BaseRewardedAd;

	void ProviderLoad(std::string_view placementID) override;
	void ProviderShow(std::string_view placementID) override;
	/// Destroys the overlay.
	void HideFakeObject();
	/// The overlay goes, then the close without reward.
	void Close();
	/// The overlay goes, then the close with the reward.
	void DoReward();
	/// Waits delay seconds when above 0, then calls callback; with 0 the callback runs at once, in the caller.
	Engine::Routine AddDelay(float delay, std::function<void()> callback);

private:
	Engine::Routine LoadAfterDelay();

	Engine::Handle<Engine::SceneObject> m_FakeRewarded;
};
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds
