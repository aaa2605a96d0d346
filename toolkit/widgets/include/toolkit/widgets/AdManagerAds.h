#pragma once

#include "toolkit/widgets/IBannerAds.h"
#include "toolkit/widgets/IRewardedAds.h"

#include <memory>

namespace Tarvo::Widgets {
/// The ad flow of the scene's ad manager as the widgets see it: rewarded-ad buttons and the safe zone are given
/// Shared() and ask the ad manager afresh at every call, so they work with or without one.
class AdManagerAds final : public IRewardedAds, public IBannerAds {
public:
	/// The one adapter, kept for the program's life.
	[[nodiscard]] static std::shared_ptr<AdManagerAds> Shared();

	[[nodiscard]] bool IsRewardedVideoReady() const override;
	bool ShowRewardedVideo(const std::string& placement) override;
	[[nodiscard]] bool IsPlaytestBuild() const override;
	[[nodiscard]] Engine::Subscription SubscribeRewardedStatus(std::function<void(bool available)> handler) override;
	[[nodiscard]] Engine::Subscription SubscribeAfterClose(std::function<void(bool rewarded)> handler) override;
	void StartLastingRoutine(Engine::Routine routine) override;

	[[nodiscard]] bool IsBannerVisible() const override;
	[[nodiscard]] float BannerYMax() const override;
};
} // namespace Tarvo::Widgets
