/*
 * Decides whether the calendar opens and carries out the claim. Show compares the saved day stamp
 * with today's before opening; a collect, plain or after a successful ad, has the boxes claim,
 * then updates the record, announces the claim and hides the panel after a delay. m_Lock lets one
 * claim through per opening.
 */
#include "game_template/daily_reward/DailyRewardController.h"

#include "game_template/daily_reward/DailyBoxManager.h"

#include "game_template/save_system/BaseData.h"
#include "game_template/vibration/VibrationManager.h"

#include "foundations/core/Debug.h"
#include "foundations/extensions/TimeExtensions.h"

#include "engine/core/SceneObject.h"

#include <cmath>

namespace Quennel::DailyRewardSystem {
namespace {
double TodayKey() {
	return TimeExtensions::ToDayTimestamp(TimeExtensions::Now());
}
} // namespace

void DailyRewardController::OnEnable() {
	if (Tarvo::Widgets::RewardedAdButton* const button = m_RewardedAdButton.Get()) {
		// Remembers the button listened to, so OnDisable removes the listener from that one even
		// if m_RewardedAdButton has changed since.
		m_ListenedButton = button;
		m_AdCompleted = button->OnRewardedAdCompleted.AddListener([this](const bool success) {
			if (success) {
				LaunchCollect(true);
			}
		});
	}
}

void DailyRewardController::OnDisable() {
	if (Tarvo::Widgets::RewardedAdButton* const button = m_ListenedButton.Get()) {
		button->OnRewardedAdCompleted.RemoveListener(m_AdCompleted);
	}
	m_ListenedButton = nullptr;
}

void DailyRewardController::Show() {
	// Only a stamp equal to today's keeps the panel shut, so a later one, left after the clock was
	// set back, still opens it.
	if (std::abs(SaveSystem::BaseData::Instance().connectionTimestamp - TodayKey()) < 0.1) {
		return;
	}
	Initialization();
}

void DailyRewardController::Initialization() {
	m_Lock = false;
	// Activated first, so that components under the panel can subscribe before the boxes raise the
	// selected day.
	sceneObject().SetActive(true);
	DailyBoxManager* const boxes = DailyBoxManager::Instance();
	if (boxes == nullptr) {
		Debug::LogError("[DailyReward] The panel has no day box manager", this);
	}
	// An empty calendar has nothing to claim: the panel stays closed.
	if (boxes == nullptr || !boxes->Initialization()) {
		sceneObject().SetActive(false);
	}
}

void DailyRewardController::LaunchCollect(const bool withAd) {
	if (m_Lock) {
		return;
	}
	m_Lock = true;
	if (const Vibration::VibrationManager* const vibration = Vibration::VibrationManager::Instance()) {
		vibration->Vibration(Vibration::HapticType::MediumImpact);
	}
	// Must come before the count goes up: the boxes look for count + 1, so after the increment the
	// following day's box would claim instead.
	OnCollected.Raise(withAd);
	SaveSystem::BaseData& record = SaveSystem::BaseData::Instance();
	record.connectionTimestamp = TodayKey();
	record.dayRewardClaimedCount += 1;
	StartRoutine(HideAfter(m_HideDuration));
	OnRewardClaimed.Raise();
}

Engine::Routine DailyRewardController::HideAfter(const float seconds) {
	co_await Engine::Wait::Seconds(seconds);
	Hide();
}

void DailyRewardController::Hide() {
	sceneObject().SetActive(false);
}
} // namespace Quennel::DailyRewardSystem
