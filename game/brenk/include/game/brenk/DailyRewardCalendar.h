#pragma once

#include "game/brenk/CurrencyDailyRewardData.h"

#include "game_template/daily_reward/DailyBoxManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>
#include <vector>

namespace Mirrowick::Brenk {
/// The coin rewards of the daily-reward panel's days, owned here for as long as the panel's boxes point at them:
/// box i of every window shows day i. Main thread only.
class DailyRewardCalendar : public Engine::Behaviour {
public:
	/// The panel's boxes, in day order.
	Engine::Handle<Quennel::DailyRewardSystem::DailyBoxManager> m_Boxes;
	/// One reward per day.
	std::vector<std::unique_ptr<CurrencyDailyRewardData>> m_Days;

	/// Gives box i day i's reward; the boxes past the last day get the last day's (with a warning), none without
	/// days.
	void AssignDays();

	/// Authored: "m_Days", a list of {"m_Value", "m_CanCollectWithAd", "m_MultiplierValue", "m_Sprite",
	/// "m_OverrideText"}; replaces the days and gives them to the boxes.
	static void FromJson(const Engine::Json& json, DailyRewardCalendar& calendar);
};
} // namespace Mirrowick::Brenk
