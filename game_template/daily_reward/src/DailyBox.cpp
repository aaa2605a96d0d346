/*
 * Runs one day of the calendar: Initialization fills the box from its reward chain, and a collect
 * event makes the box of the next day claim its reward and log it. Both paths pick that box by
 * comparing its 1-based day with the saved claim count plus one.
 */
#include "game_template/daily_reward/DailyBox.h"

#include "game_template/daily_reward/DailyRewardController.h"

#include "game_template/save_system/BaseData.h"
#include "mobile_services/analytics/TvAnalytics.h"

#include "foundations/core/Debug.h"

#include <string>

namespace Quennel::DailyRewardSystem {
void DailyBox::Awake() {
	m_Collected = DailyRewardController::OnCollected.Subscribe([this](const bool withAd) { OnCollected(withAd); });
}

void DailyBox::Initialization(const int32_t dayValue) {
	// The argument counts from 0, so 0 becomes day 1.
	m_DayValue = dayValue + 1;
	if (m_DailyRewardData == nullptr) {
		Debug::LogError("[DailyReward] A day box has no reward", this);
		return;
	}
	const BaseDailyRewardData& shown = m_DailyRewardData->GetDailyRewardData();
	if (DailyBoxDisplayer* const displayer = m_DailyBoxDisplayer.Get()) {
		displayer->Initialization(m_DayValue, shown.m_RewardData.m_Sprite, shown.m_RewardData.GetText());
	}
	if (DailyBoxStatus* const status = m_DailyBoxStatus.Get()) {
		status->ManageStatus(m_DayValue);
	}
	if (m_DayValue == SaveSystem::BaseData::Instance().dayRewardClaimedCount + 1) {
		OnInitializeSelected.Raise(shown.m_RewardData.m_CanCollectWithAd, shown.m_RewardData.m_MultiplierValue);
	}
}

void DailyBox::OnCollected(const bool withAd) {
	if (m_DayValue != SaveSystem::BaseData::Instance().dayRewardClaimedCount + 1) {
		return;
	}
	if (DailyBoxStatus* const status = m_DailyBoxStatus.Get()) {
		status->Collected();
	}
	// The claim goes to the day's own asset, not to the one shown, so moving on to a fallback is
	// up to that asset's Claim.
	if (m_DailyRewardData != nullptr) {
		m_DailyRewardData->Claim(withAd, transform());
	}
	// Pads to four digits: day 3 is logged as 0003, while five digits stay as they are.
	std::string day = std::to_string(m_DayValue);
	if (day.size() < 4) {
		day.insert(0, 4 - day.size(), '0');
	}
	Tarvo::Analytics::TvAnalytics::LogEvent(std::string(ANALYTICS_EVENT_DAY) + day);
}
} // namespace Quennel::DailyRewardSystem
