#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Shadow;
} // namespace Engine

namespace Tarvo::Templates::Core {
/// An animated on/off switch on an object that also carries a UI button; authored in the "on" layout (status image
/// on the left, knob on the right). A click toggles it; clicks during a fade do nothing.
class SettingsSliderButton : public Engine::Behaviour {
public:
	Engine::Handle<Engine::Image> m_StatusImage;
	Engine::Handle<Engine::RectTransform> m_CircleImage;
	Engine::Handle<Engine::Image> m_BackgroundImage;
	Engine::Handle<Engine::Shadow> m_BackgroundShadow;
	// Asset references
	std::string m_OnSprite;
	std::string m_OffSprite;
	// Display options
	Engine::Color m_OnColor{1, 1, 1, 1};
	Engine::Color m_OffColor{1, 1, 1, 1};
	Engine::Color m_OnShadowColor{1, 1, 1, 1};
	Engine::Color m_OffShadowColor{1, 1, 1, 1};
	float m_FadeDuration = 0.3f;
	/// Read by nothing.
	float m_OffsetFromBorder = 0.0f;

	Engine::Event<SettingsSliderButton, bool> OnValueChanged;

	/// Shows value, at once or fading over m_FadeDuration (the button clickable again when the status image's move
	/// ends); raises nothing.
	void SetValue(bool value, bool instant);
	/// SetValue(not on, false), then OnValueChanged with the new value.
	void Toggle();
	[[nodiscard]] bool On() const { return m_On; }

protected:
	/// Binds the button's click to Toggle and captures the two positions from the authored layout.
	void Awake() override;

private:
	Engine::Vector3 m_LeftPosition;
	Engine::Vector3 m_RightPosition;
	bool m_On = true;
	Engine::Handle<Engine::Button> m_Button;
};
} // namespace Tarvo::Templates::Core
