#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"

#include <functional>
#include <string>

namespace Tarvo::Widgets {
/// What a rewarded-ad button needs of the ad flow; the ad flow implements it (an adapter of the ad manager).
class IRewardedAds {
public:
	virtual ~IRewardedAds() = default;
	[[nodiscard]] virtual bool IsRewardedVideoReady() const = 0;
	/// Whether showing started; in a playtest build the "Ads disabled" dialog opens instead and it gives false.
	virtual bool ShowRewardedVideo(const std::string& placement) = 0;
	[[nodiscard]] virtual bool IsPlaytestBuild() const = 0;
	/// handler(false) at a rewarded video's Show status, handler(true) at its LoadSuccess; no other status.
	[[nodiscard]] virtual Engine::Subscription SubscribeRewardedStatus(std::function<void(bool available)> handler) = 0;
	/// handler(rewarded) each time a rewarded video closes.
	[[nodiscard]] virtual Engine::Subscription SubscribeAfterClose(std::function<void(bool rewarded)> handler) = 0;
	/// Runs routine on an object that lasts across scene loads and stays active.
	virtual void StartLastingRoutine(Engine::Routine routine) = 0;
};
} // namespace Tarvo::Widgets
