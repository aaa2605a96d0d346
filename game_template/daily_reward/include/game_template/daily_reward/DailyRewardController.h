#pragma once

#include "game_template/daily_reward/RewardedAdSeam.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"

namespace Quennel::DailyRewardSystem {
/// The daily reward panel: opens unless today's reward was claimed, and claims it once per opening, plainly or with
/// a rewarded video. Needs the loaded record. Main thread only.
class DailyRewardController : public Engine::Behaviour {
public:
	/// Raised with withAd while a reward is collected, before the record advances.
	static inline Engine::Event<DailyRewardController, bool> OnCollected;
	/// Raised after the record advanced.
	static inline Engine::Event<DailyRewardController> OnRewardClaimed;

	Engine::Handle<RewardedAdSeam> m_RewardedAdButton;
	/// Seconds from a claim to the panel closing.
	float m_HideDuration = 0.0f;
	bool m_Lock = false;

	/// Opens the panel unless the record's last claim is today.
	void Show();
	/// The collect button: a claim without ad.
	void Collect() { LaunchCollect(false); }
	/// Deactivates the panel's object.
	void Hide();

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void Initialization();
	void LaunchCollect(bool withAd);
	Engine::Routine HideAfter(float seconds);

	Engine::Subscription m_AdCompleted;
};
} // namespace Quennel::DailyRewardSystem
