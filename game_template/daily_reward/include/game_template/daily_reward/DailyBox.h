#pragma once

#include "game_template/daily_reward/BaseDailyRewardData.h"
#include "game_template/daily_reward/DailyBoxDisplayer.h"
#include "game_template/daily_reward/DailyBoxStatus.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

#include <cstdint>
#include <string_view>

namespace Quennel::DailyRewardSystem {
/// One day of the calendar's window: shows its day's reward and, when it is today's box, claims it on collect.
class DailyBox : public Engine::Behaviour {
public:
	static constexpr std::string_view ANALYTICS_EVENT_DAY = "DailyRewardCollected:Day_";

	/// Raised by today's box when initialised, with whether the ad button is offered and the ad's multiplier.
	static inline Engine::Event<DailyBox, bool, int32_t> OnInitializeSelected;

	const BaseDailyRewardData* m_DailyRewardData = nullptr;
	Engine::Handle<DailyBoxDisplayer> m_DailyBoxDisplayer;
	Engine::Handle<DailyBoxStatus> m_DailyBoxStatus;
	/// The 1-based day shown.
	int32_t m_DayValue = 0;

	/// Shows day dayValue + 1 (dayValue is 0-based). Needs the loaded record.
	void Initialization(int32_t dayValue);

protected:
	void Awake() override;

private:
	void OnCollected(bool withAd);

	Engine::Subscription m_Collected;
};
} // namespace Quennel::DailyRewardSystem
