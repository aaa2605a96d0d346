/*
 * Drives a two-state switch whose knob and status image trade places. Awake takes both resting
 * positions from the authored layout, and a button click runs Toggle, which flips m_On through
 * SetValue and then raises OnValueChanged. SetValue puts colours and positions in place at once or
 * fades them over m_FadeDuration, and raises nothing itself. During a fade the button takes no
 * clicks.
 */
#include "meta_packages/template_core/SettingsSliderButton.h"

#include "engine/core/SceneObject.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace Tarvo::Templates::Core {
void SettingsSliderButton::Awake() {
	m_Button = Engine::Handle<Engine::Button>(GetComponent<Engine::Button>());
	if (Engine::Button* const button = m_Button.Get()) {
		button->onClick.AddListener([this] { Toggle(); });
	}
	// The layout must be authored in the on state, with the status image on the left and the knob
	// on the right: later moves only swap these two positions.
	if (Engine::Image* const status = m_StatusImage.Get()) {
		m_LeftPosition = status->sceneObject().transform().localPosition();
	}
	if (Engine::RectTransform* const knob = m_CircleImage.Get()) {
		m_RightPosition = knob->localPosition();
	}
}

void SettingsSliderButton::Toggle() {
	SetValue(!m_On, false);
	OnValueChanged.Raise(m_On);
}

void SettingsSliderButton::SetValue(const bool value, const bool instant) {
	Engine::Button* const button = m_Button.Get();
	if (button != nullptr) {
		// Off while a fade runs, so a second click can't start competing tweens; an instant set
		// leaves it on.
		button->SetInteractable(instant);
	}
	m_On = value;
	Engine::Image* const status = m_StatusImage.Get();
	Engine::RectTransform* const knob = m_CircleImage.Get();
	Engine::Image* const background = m_BackgroundImage.Get();
	Engine::Shadow* const shadow = m_BackgroundShadow.Get();
	if (status != nullptr) {
		status->SetSprite(value ? m_OnSprite : m_OffSprite);
	}
	const Engine::Color color = value ? m_OnColor : m_OffColor;
	const Engine::Color shadowColor = value ? m_OnShadowColor : m_OffShadowColor;
	const Engine::Vector3 knobTo = value ? m_RightPosition : m_LeftPosition;
	const Engine::Vector3 statusTo = value ? m_LeftPosition : m_RightPosition;
	if (instant) {
		if (background != nullptr) {
			background->SetColor(color);
		}
		if (shadow != nullptr) {
			shadow->SetEffectColor(shadowColor);
		}
		if (knob != nullptr) {
			knob->SetLocalPosition(knobTo);
		}
		if (status != nullptr) {
			status->sceneObject().transform().SetLocalPosition(statusTo);
		}
		return;
	}
	if (background != nullptr) {
		Engine::Tweens::Color(*background, color, m_FadeDuration);
	}
	if (shadow != nullptr) {
		Engine::Tweens::ShadowColor(*shadow, shadowColor, m_FadeDuration);
	}
	if (knob != nullptr) {
		Engine::Tweens::LocalMove(*knob, knobTo, m_FadeDuration);
	}
	if (status != nullptr) {
		// Held by handle: the button may be gone when the move ends.
		Engine::Tweens::LocalMove(status->sceneObject().transform(), statusTo, m_FadeDuration)
		    .OnComplete([handle = m_Button] {
			    if (Engine::Button* const clickable = handle.Get()) {
				    clickable->SetInteractable(true);
			    }
		    });
	} else if (button != nullptr) {
		// With no status image there is no move to wait for, so clicks are accepted again at once.
		button->SetInteractable(true);
	}
}
} // namespace Tarvo::Templates::Core
