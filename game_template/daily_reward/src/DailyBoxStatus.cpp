/*
 * Shows one of three containers for a day, chosen from its 1-based number and the saved claim
 * count.
 */
#include "game_template/daily_reward/DailyBoxStatus.h"

#include "game_template/save_system/BaseData.h"

namespace Quennel::DailyRewardSystem {
void DailyBoxStatus::SetStatus(const Status status) {
	m_Status = status;
	const auto show = [](const Engine::Handle<Engine::SceneObject>& container, const bool active) {
		if (Engine::SceneObject* const object = container.Get()) {
			object->SetActive(active);
		}
	};
	// Each container is set on every call, so the one shown before is switched off.
	show(m_NoClaimContainer, status == Status::NoClaim);
	show(m_SelectedContainer, status == Status::Selected);
	show(m_ClaimContainer, status == Status::Claim);
}

void DailyBoxStatus::ManageStatus(const int32_t dayValue) {
	const int32_t claimed = SaveSystem::BaseData::Instance().dayRewardClaimedCount;
	// With 2 days claimed, day 3 is selected, days 1 and 2 are claimed, and day 4 onwards is not.
	if (dayValue == claimed + 1) {
		SetStatus(Status::Selected);
	} else if (dayValue - 1 < claimed) {
		SetStatus(Status::Claim);
	} else {
		SetStatus(Status::NoClaim);
	}
}
} // namespace Quennel::DailyRewardSystem
