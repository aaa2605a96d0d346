/*
 * Keeps the ad button in step with the selected day: that day's box raises its ad flag and
 * multiplier while it is initialized, and the handler here writes the label and shows or hides the
 * container.
 */
#include "game_template/daily_reward/DailyRewardAdButton.h"

#include "game_template/daily_reward/DailyBox.h"

#include "NumberLabel.h"

namespace Quennel::DailyRewardSystem {
void DailyRewardAdButton::Awake() {
	m_InitializeSelected =
	    DailyBox::OnInitializeSelected.Subscribe([this](const bool canCollectWithAd, const int32_t multiplier) {
		    OnInitializeSelected(canCollectWithAd, multiplier);
	    });
}

void DailyRewardAdButton::OnInitializeSelected(const bool canCollectWithAd, const int32_t multiplier) {
	if (Engine::Text* const label = m_Text.Get()) {
		Detail::SetNumberLabel(*label, LOCALIZATION_AD_MULTIPLIER_PATH, AD_MULTIPLIER_PREFIX, multiplier);
	}
	// A day without an ad hides the container, though its label has been updated too.
	if (Engine::SceneObject* const container = m_Container.Get()) {
		container->SetActive(canCollectWithAd);
	}
}
} // namespace Quennel::DailyRewardSystem
