/*
 * Polls the controls each frame instead of listening to them, so a value set by code shows just
 * like one set by input.
 */
#include "ControlLook.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Tarvo::Cheats {
void ControlLook::LateUpdate() {
	if (const Engine::InputField* field = Field.Get()) {
		if (Engine::Text* label = FieldLabel.Get()) {
			label->SetText(field->text());
		}
	}
	if (const Engine::Slider* slider = Slider.Get()) {
		if (Engine::Image* fill = SliderFill.Get()) {
			fill->SetFillAmount(slider->normalizedValue());
		}
	}
	if (const Engine::Button* button = Button.Get()) {
		if (Engine::Image* image = ButtonImage.Get()) {
			Engine::Color color = image->color();
			// Only the alpha is replaced, so the image keeps its own tint when the button is
			// disabled and enabled again.
			color.a = button->interactable() ? 1.0f : 0.35f;
			image->SetColor(color);
		}
	}
}
} // namespace Tarvo::Cheats
