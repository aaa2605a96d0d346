#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

namespace Quennel::DailyRewardSystem {
/// The calendar's link to the rewarded video, talking to the ad manager directly: Click shows a rewarded video and
/// OnRewardedAdCompleted reports how that one video ended. It stands where the toolkit's rewarded-ad button goes.
class RewardedAdSeam : public Engine::Behaviour {
public:
	/// Raised once per video started by Click, with whether the reward was earned.
	Engine::Event<RewardedAdSeam, bool> OnRewardedAdCompleted;

	/// Shows a rewarded video when one can start; nothing while one started here is still showing.
	void Click();
	/// The ad flow's report of how the video ended: raises OnRewardedAdCompleted.
	void Completed(bool success);

private:
	Engine::Subscription m_AfterClose;
};
} // namespace Quennel::DailyRewardSystem
