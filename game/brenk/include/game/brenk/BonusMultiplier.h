#pragma once

#include "toolkit/tween_animators/TweenAnimator.h"
#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Mirrowick::Brenk {
/// The win screen's multiplier wheel: a swinging arrow selects the factor that the rewarded ad applies to the coins
/// of the level. Main thread only.
class BonusMultiplier : public Engine::Behaviour {
public:
	static constexpr std::string_view LOCALIZATION_MULTIPLIER_ID = "Generic/Get";

	/// The deviation past which the arrow's angle is read from the other side of its rest position (degrees).
	float m_MultiplierAngleValue = 90.0f;
	/// Ascending deviations (degrees); a deviation below limit i selects value i.
	std::vector<float> m_AngleMultiplierLimits;
	std::vector<int32_t> m_MultiplierValues;
	Engine::Handle<Tarvo::Widgets::RewardedAdButton> m_MultiplierRewardedAdButton;
	std::vector<Engine::Handle<Engine::Text>> m_GainMultiplierTexts;
	std::vector<Engine::Handle<Engine::Text>> m_IndicatorMultiplierTexts;
	Engine::Handle<Engine::RectTransform> m_ArrowParent;
	Engine::Handle<Tarvo::TweenAnimators::TweenAnimator> m_MultiplierRotationLoop;
	/// The factor the level's coins are multiplied by when the wheel's rewarded ad is completed.
	int32_t m_MultiplierSelected = 1;
	int32_t m_FinalScore = 0;

	[[nodiscard]] int32_t MultiplierSelected() const { return m_MultiplierSelected; }

	/// Indicators read "Generic/Get" in upper case with X = the selection; gains the coin sprite and selection x
	/// the final score.
	void SetMultiplierValue();
	/// Selection 1, the arrow swings, the ad button's completion reaches RewardAdCompleted.
	void Initialization();
	/// Bound to the ad button's press: the interface stops taking input and the arrow stops.
	void OnRewardedAdButtonClicked();
	/// Not completed: selection 1 and the arrow swings again; then the screen manager credits the coins.
	void RewardAdCompleted(bool completed);

	/// The selection for an arrow at eulerZ degrees; none at or beyond the last limit.
	[[nodiscard]] std::optional<int32_t> SelectionAt(float eulerZ) const;

	/// Reads the authored values; references are wired by the templates.
	static void FromJson(const Engine::Json& json, BonusMultiplier& component);
	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override;
	void OnDisable() override;
	/// Reads the arrow once everything else of the frame has moved it.
	void LateUpdate() override;

private:
	void StopListening();

	std::optional<Engine::UIEvent<bool>::ListenerId> m_AdListener;
	Engine::Handle<Tarvo::Widgets::RewardedAdButton> m_ListenedButton;
};
} // namespace Mirrowick::Brenk
