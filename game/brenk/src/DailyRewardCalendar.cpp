/*
 * Owns the rewards of the calendar days and hands them to the day boxes by position. FromJson
 * rebuilds the list and then calls AssignDays, which needs m_Boxes to be set already; without it
 * the boxes stay as they are.
 */
#include "game/brenk/DailyRewardCalendar.h"

#include "AuthoredFields.h"

#include "foundations/core/Debug.h"

#include <algorithm>

namespace Mirrowick::Brenk {
void DailyRewardCalendar::AssignDays() {
	Quennel::DailyRewardSystem::DailyBoxManager* const manager = m_Boxes.Get();
	if (manager == nullptr) {
		return;
	}
	const std::size_t boxes = manager->m_DailyBoxes.size();
	if (!m_Days.empty() && m_Days.size() != boxes) {
		Debug::LogWarningCat("[DailyRewardCalendar] ", m_Days.size(), " days for ", boxes,
		                     " boxes; the boxes past the last day show the last day");
	}
	for (std::size_t i = 0; i < boxes; ++i) {
		if (Quennel::DailyRewardSystem::DailyBox* const box = manager->m_DailyBoxes[i].Get()) {
			// The box gets a plain pointer while m_Days keeps ownership, so any change to m_Days
			// must be followed by this assignment. With 5 days and 7 boxes, boxes 5 and 6 both
			// point at day 4; with no days each box gets null.
			box->m_DailyRewardData = m_Days.empty() ? nullptr : m_Days[std::min(i, m_Days.size() - 1)].get();
		}
	}
}

void DailyRewardCalendar::FromJson(const Engine::Json& json, DailyRewardCalendar& calendar) {
	const Engine::Json* const days = json.Find("m_Days");
	if (days == nullptr || !days->IsArray()) {
		return;
	}
	using namespace AuthoredFields;
	// Destroys the rewards the boxes may still point at; the AssignDays call at the end replaces
	// those pointers. Without an array in the JSON the method has already returned and the old
	// days remain.
	calendar.m_Days.clear();
	for (const Engine::Json& day : days->Elements()) {
		auto reward = std::make_unique<CurrencyDailyRewardData>();
		Quennel::DailyRewardSystem::RewardData& data = reward->m_RewardData;
		ReadInt(day, "m_Value", data.m_Value);
		ReadBool(day, "m_CanCollectWithAd", data.m_CanCollectWithAd);
		ReadInt(day, "m_MultiplierValue", data.m_MultiplierValue);
		ReadString(day, "m_Sprite", data.m_Sprite);
		ReadString(day, "m_OverrideText", data.m_OverrideText);
		calendar.m_Days.push_back(std::move(reward));
	}
	calendar.AssignDays();
}
} // namespace Mirrowick::Brenk
