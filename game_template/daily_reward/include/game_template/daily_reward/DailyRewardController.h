#pragma once

#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"

namespace Quennel::DailyRewardSystem {
/// The daily reward panel: opens unless today's reward was claimed, and claims it once per opening, plainly or with
/// a rewarded video. Needs the loaded record. Main thread only.
class DailyRewardController : public Engine::Behaviour {
public:
	/// Raised with withAd while a reward is collected, before the record advances.
	static inline Engine::Event<DailyRewardController, bool> OnCollected;
	/// Raised after the record advanced.
	static inline Engine::Event<DailyRewardController> OnRewardClaimed;

	Engine::Handle<Tarvo::Widgets::RewardedAdButton> m_RewardedAdButton;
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

	// The button listened to while enabled, and its listener.
	Engine::Handle<Tarvo::Widgets::RewardedAdButton> m_ListenedButton;
	Engine::UIEvent<bool>::ListenerId m_AdCompleted = 0;
};
} // namespace Quennel::DailyRewardSystem
