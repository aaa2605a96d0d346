/*
 * Turns the angle of a swinging arrow into a score multiplier that a rewarded ad can grant.
 * OnEnable fetches the score once and starts the swing; LateUpdate then maps the arrow's angle to
 * a multiplier and rewrites the labels. OnRewardedAdButtonClicked pauses the swing tween while the
 * ad is open, and RewardAdCompleted passes the outcome to the InterfaceManager. The ad listener is
 * attached on enable and removed on disable.
 */
#include "game/brenk/BonusMultiplier.h"

#include "game/brenk/InterfaceManager.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/Library.h"

#include "toolkit/localization/LocalizationTools.h"

#include "engine/core/CloneMap.h"

#include <cmath>
#include <string>

namespace Mirrowick::Brenk {
void BonusMultiplier::SetMultiplierValue() {
	const std::string selection = std::to_string(m_MultiplierSelected);
	for (const Engine::Handle<Engine::Text>& indicator : m_IndicatorMultiplierTexts) {
		if (Engine::Text* const label = indicator.Get()) {
			Tarvo::Localization::LocalizationTools::Localize(*label, std::string(LOCALIZATION_MULTIPLIER_ID),
			                                                 Tarvo::Localization::LocalizationEngine::Case::UpperCase,
			                                                 {"X", selection});
		}
	}
	// The product is widened to 64 bits before multiplying, so a large score times the multiplier
	// cannot overflow 32 bits.
	const std::string gain = std::string(Library::SHOP_COINS_PREFIX) +
	                         std::to_string(static_cast<int64_t>(m_MultiplierSelected) * m_FinalScore);
	for (const Engine::Handle<Engine::Text>& gainText : m_GainMultiplierTexts) {
		if (Engine::Text* const label = gainText.Get()) {
			label->SetText(gain);
		}
	}
}

void BonusMultiplier::Initialization() {
	m_MultiplierSelected = 1;
	if (Tarvo::TweenAnimators::TweenAnimator* const swing = m_MultiplierRotationLoop.Get()) {
		swing->Play();
	}
	// Drops an earlier listener first; otherwise a repeated Initialization would make one ad
	// report its result twice.
	StopListening();
	if (Tarvo::Widgets::RewardedAdButton* const button = m_MultiplierRewardedAdButton.Get()) {
		// The button is remembered beside the listener id, so StopListening removes the id from
		// the very button that issued it.
		m_ListenedButton = button;
		m_AdListener =
		    button->OnRewardedAdCompleted.AddListener([this](const bool completed) { RewardAdCompleted(completed); });
	}
}

void BonusMultiplier::OnRewardedAdButtonClicked() {
	if (InterfaceManager* const screens = InterfaceManager::Instance()) {
		screens->SetUIInteractable(false, 0.0f);
		screens->OnPressOpenButton();
	}
	if (Tarvo::TweenAnimators::TweenAnimator* const swing = m_MultiplierRotationLoop.Get()) {
		swing->Pause();
	}
}

void BonusMultiplier::RewardAdCompleted(const bool completed) {
	// An ad that was not completed lets the arrow swing again, while a completed one leaves the
	// tween paused.
	if (!completed) {
		m_MultiplierSelected = 1;
		if (Tarvo::TweenAnimators::TweenAnimator* const swing = m_MultiplierRotationLoop.Get()) {
			swing->Resume();
		}
	}
	if (InterfaceManager* const screens = InterfaceManager::Instance()) {
		screens->OnAfterCloseRewardedAd_Win(completed);
	}
}

// Folds the angle into a deviation from zero, then looks for the band that holds it. Returns
// nothing when the deviation lies beyond the last limit.
std::optional<int32_t> BonusMultiplier::SelectionAt(const float eulerZ) const {
	const float z = std::fabs(eulerZ);
	// Angles just below 360 count as small swings to the other side. With m_MultiplierAngleValue
	// 90, z = 350 gives 10 and z = 30 stays 30.
	const float deviation = 360.0f - z > m_MultiplierAngleValue ? z : 360.0f - z;
	float lower = 0.0f;
	for (std::size_t i = 0; i < m_AngleMultiplierLimits.size() && i < m_MultiplierValues.size(); ++i) {
		// Bands include their lower limit and exclude their upper one, so limits must ascend. With
		// limits 10 and 30, a deviation of 10 picks the second value.
		if (lower <= deviation && deviation < m_AngleMultiplierLimits[i]) {
			return m_MultiplierValues[i];
		}
		lower = m_AngleMultiplierLimits[i];
	}
	return std::nullopt;
}

void BonusMultiplier::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_MultiplierRewardedAdButton);
	for (Engine::Handle<Engine::Text>& label : m_GainMultiplierTexts) {
		map.Remap(label);
	}
	for (Engine::Handle<Engine::Text>& label : m_IndicatorMultiplierTexts) {
		map.Remap(label);
	}
	map.Remap(m_ArrowParent);
	map.Remap(m_MultiplierRotationLoop);
}

void BonusMultiplier::OnEnable() {
	const LevelManager* const levels = LevelManager::Instance();
	m_FinalScore = levels != nullptr ? levels->m_CurrencyToEarn : 0;
	SetMultiplierValue();
	Initialization();
}

void BonusMultiplier::OnDisable() {
	StopListening();
}

void BonusMultiplier::LateUpdate() {
	const Engine::RectTransform* const arrow = m_ArrowParent.Get();
	if (arrow == nullptr) {
		return;
	}
	// Outside all bands the last selection and its labels stay.
	if (const std::optional<int32_t> selection = SelectionAt(arrow->localEulerAngles().z)) {
		m_MultiplierSelected = *selection;
		SetMultiplierValue();
	}
}

void BonusMultiplier::StopListening() {
	// Both the button and the listener id are needed to detach; the button may already be gone,
	// and then only the local state is cleared.
	if (Tarvo::Widgets::RewardedAdButton* const button = m_ListenedButton.Get(); button != nullptr && m_AdListener) {
		button->OnRewardedAdCompleted.RemoveListener(*m_AdListener);
	}
	m_AdListener.reset();
	m_ListenedButton = {};
}

void BonusMultiplier::FromJson(const Engine::Json& json, BonusMultiplier& component) {
	component.m_MultiplierAngleValue = json.GetFloat("m_MultiplierAngleValue", component.m_MultiplierAngleValue);
	if (const Engine::Json* const limits = json.Find("m_AngleMultiplierLimits")) {
		// An authored list replaces the defaults rather than extending them. Limits and values are
		// paired by index, and SelectionAt ignores the surplus of the longer list.
		component.m_AngleMultiplierLimits.clear();
		for (const Engine::Json& limit : limits->Elements()) {
			component.m_AngleMultiplierLimits.push_back(limit.AsFloat());
		}
	}
	if (const Engine::Json* const values = json.Find("m_MultiplierValues")) {
		component.m_MultiplierValues.clear();
		for (const Engine::Json& value : values->Elements()) {
			component.m_MultiplierValues.push_back(value.AsInt());
		}
	}
}
} // namespace Mirrowick::Brenk
