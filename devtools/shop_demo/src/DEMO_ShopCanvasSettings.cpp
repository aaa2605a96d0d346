/*
 * Runs the settings panel: its two switches, the consent button and the fade-and-scale animation.
 * A switch change is written to the saved record and passed to the audio or haptics service, and
 * on opening, the record's values are pushed back into the switches. Opening and closing are
 * requested as game states, while _Show and _Hide carry out the visible part.
 */
#include "devtools/shop_demo/DEMO_ShopCanvasSettings.h"

#include "meta_packages/template_core/BaseData.h"
#include "meta_packages/template_core/BaseGameManager.h"

#include "mobile_services/consent_flow/GDPRPrivacy.h"
#include "mobile_services/native_bridge/HapticsManager.h"
#include "mobile_services/toolkit_manager/MobileToolkitManager.h"
#include "toolkit/audio/AudioManager.h"

#include "foundations/core/Debug.h"

namespace Tarvo::Shop::Demo {
void DEMO_ShopCanvasSettings::Awake() {
	BaseCanvas::Awake();
	if (Templates::Core::SettingsSliderButton* const sound = m_SoundSlider.Get()) {
		m_Sound = sound->OnValueChanged.Subscribe([this](const bool value) { UpdateSound(value); });
	}
	if (Templates::Core::SettingsSliderButton* const vibration = m_VibrationSlider.Get()) {
		m_Vibration = vibration->OnValueChanged.Subscribe([this](const bool value) { UpdateVibrations(value); });
	}
}

void DEMO_ShopCanvasSettings::TriggerShow() {
	if (Templates::Core::BaseGameManager* const states = Templates::Core::BaseGameManager::Instance()) {
		states->InSettings();
	}
}

// Goes to the menu state whatever was open before, so settings opened during play do not lead back
// to the game.
void DEMO_ShopCanvasSettings::TriggerHide() {
	if (Templates::Core::BaseGameManager* const states = Templates::Core::BaseGameManager::Instance()) {
		states->InMenu();
	}
}

void DEMO_ShopCanvasSettings::OnGDPRClick() {
	const MobileToolkit::MobileToolkitManager* const toolkit = MobileToolkit::MobileToolkitManager::Instance();
	if (toolkit == nullptr) {
		Debug::LogWarning("[ShopDemo] No toolkit manager: the consent panel cannot open");
		return;
	}
	MobileToolkit::GDPRPrivacy::InstantiatePanel(toolkit->ProjectType());
}

// Without a record the sound still switches; the choice is just not stored in one.
void DEMO_ShopCanvasSettings::UpdateSound(const bool value) {
	if (Templates::Core::BaseData* const record = Templates::Core::BaseData::Instance()) {
		record->Sounds = value;
	}
	Audio::AudioManager::SetAudioEnabled(value);
}

void DEMO_ShopCanvasSettings::UpdateVibrations(const bool value) {
	if (Templates::Core::BaseData* const record = Templates::Core::BaseData::Instance()) {
		record->Haptics = value;
	}
	MobileToolkit::Native::HapticsManager::SetHapticsEnabled(value);
}

// This is a plain function that returns WaitFor's coroutine, so the switches are set and both
// tweens started during the call itself. The returned routine does nothing but wait for them.
Engine::Routine DEMO_ShopCanvasSettings::_Show() {
	if (const Templates::Core::BaseData* const record = Templates::Core::BaseData::Instance()) {
		for (const auto& [slider, value] :
		     {std::pair{m_SoundSlider, record->Sounds}, {m_VibrationSlider, record->Haptics}}) {
			if (Templates::Core::SettingsSliderButton* const live = slider.Get()) {
				live->SetValue(value, true);
			}
		}
	}
	for (const Engine::Handle<TweenAnimators::TweenAnimator>& tween : {m_ColorTween, m_AppearTween}) {
		if (TweenAnimators::TweenAnimator* const live = tween.Get()) {
			live->Play();
		}
	}
	return WaitFor(m_ColorTween, m_AppearTween);
}

Engine::Routine DEMO_ShopCanvasSettings::_Hide() {
	for (const Engine::Handle<TweenAnimators::TweenAnimator>& tween : {m_ColorTween, m_AppearTween}) {
		if (TweenAnimators::TweenAnimator* const live = tween.Get()) {
			live->PlayReverse();
		}
	}
	return WaitFor(m_AppearTween, m_ColorTween);
}

// The handles are taken by value because a coroutine keeps its parameters in its own frame;
// references could dangle once _Show or _Hide has returned. An empty handle is skipped, and the
// second one is looked up after the first wait has ended.
Engine::Routine DEMO_ShopCanvasSettings::WaitFor(const Engine::Handle<TweenAnimators::TweenAnimator> first,
                                                 const Engine::Handle<TweenAnimators::TweenAnimator> second) {
	for (const Engine::Handle<TweenAnimators::TweenAnimator>& tween : {first, second}) {
		if (TweenAnimators::TweenAnimator* const live = tween.Get()) {
			co_await live->WaitForCompletion();
		}
	}
}
} // namespace Tarvo::Shop::Demo
