/*
 * Adapts the static ad manager to an object that widgets can hold and query. Queries and show
 * requests pass straight through, and the manager's broad status event is narrowed to a yes or no
 * for rewarded video.
 */
#include "toolkit/widgets/AdManagerAds.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/BaseRewardedAd.h"
#include "mobile_services/toolkit_manager/BuildSettings.h"

namespace Tarvo::Widgets {
namespace {
using MobileToolkit::Ads::AdManager;
using MobileToolkit::Ads::AdStatus;
using MobileToolkit::Ads::AdType;
} // namespace

// Built on the first call. The static keeps one owner until the program exits, so widgets that
// hold it weakly still find it.
std::shared_ptr<AdManagerAds> AdManagerAds::Shared() {
	static const std::shared_ptr<AdManagerAds> shared = std::make_shared<AdManagerAds>();
	return shared;
}

bool AdManagerAds::IsRewardedVideoReady() const {
	return AdManager::IsAdReady(AdType::RewardedVideo);
}

bool AdManagerAds::ShowRewardedVideo(const std::string& placement) {
	return AdManager::ShowAd(AdType::RewardedVideo, placement);
}

bool AdManagerAds::IsPlaytestBuild() const {
	return MobileToolkit::BuildSettings::GetSettings().IsPlaytestBuild;
}

Engine::Subscription AdManagerAds::SubscribeRewardedStatus(std::function<void(bool available)> handler) {
	return AdManager::OnAdStatusChanged().Subscribe(
	    [handler = std::move(handler)](const AdType type, const AdStatus status) {
		    // The event covers other ad types too, whose changes must not touch a rewarded button.
		    if (type != AdType::RewardedVideo) {
			    return;
		    }
		    // Showing uses up the ready video, so it reports false; a finished load reports true.
		    // Other statuses call nothing, and the listener keeps its last value.
		    if (status == AdStatus::Show) {
			    handler(false);
		    } else if (status == AdStatus::LoadSuccess) {
			    handler(true);
		    }
	    });
}

Engine::Subscription AdManagerAds::SubscribeAfterClose(std::function<void(bool rewarded)> handler) {
	return MobileToolkit::Ads::BaseRewardedAd::OnAfterClose().Subscribe(std::move(handler));
}

void AdManagerAds::StartLastingRoutine(Engine::Routine routine) {
	AdManager::StaticStartRoutine(std::move(routine));
}

bool AdManagerAds::IsBannerVisible() const {
	return AdManager::IsBannerVisible();
}

float AdManagerAds::BannerYMax() const {
	return AdManager::BannerYMax();
}
} // namespace Tarvo::Widgets
