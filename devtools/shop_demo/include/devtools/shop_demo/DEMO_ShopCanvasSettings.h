#pragma once

#include "meta_packages/template_core/BaseCanvas.h"
#include "meta_packages/template_core/SettingsSliderButton.h"

#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

namespace Tarvo::Shop::Demo {
/// The settings: sound and vibration switches written into the record (stored at the next pause or quit), shown
/// through a colour then an appear tween, hidden through both reversed.
class DEMO_ShopCanvasSettings final : public Templates::Core::BaseCanvas {
public:
	Engine::Handle<TweenAnimators::TweenAnimator> m_ColorTween;
	Engine::Handle<TweenAnimators::TweenAnimator> m_AppearTween;
	Engine::Handle<Templates::Core::SettingsSliderButton> m_SoundSlider;
	Engine::Handle<Templates::Core::SettingsSliderButton> m_VibrationSlider;

	void TriggerShow();
	void TriggerHide();
	/// The consent panel of the toolkit's project type; without a toolkit manager logs and does nothing.
	void OnGDPRClick();
	void UpdateSound(bool value);
	void UpdateVibrations(bool value);

protected:
	void Awake() override;
	Engine::Routine _Show() override;
	Engine::Routine _Hide() override;

private:
	static Engine::Routine WaitFor(Engine::Handle<TweenAnimators::TweenAnimator> first,
	                               Engine::Handle<TweenAnimators::TweenAnimator> second);

	Engine::Subscription m_Sound;
	Engine::Subscription m_Vibration;
};
} // namespace Tarvo::Shop::Demo
