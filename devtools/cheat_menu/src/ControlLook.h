#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Slider;
class Text;
} // namespace Engine

namespace Tarvo::Cheats {
/// Draws the state of a row's control, which has no look of its own: a field's text on a label, a slider's value as
/// a fill, a disabled button dimmed. Any part left null is skipped.
class ControlLook : public Engine::Behaviour {
public:
	Engine::Handle<Engine::InputField> Field;
	Engine::Handle<Engine::Text> FieldLabel;
	Engine::Handle<Engine::Slider> Slider;
	Engine::Handle<Engine::Image> SliderFill;
	Engine::Handle<Engine::Button> Button;
	Engine::Handle<Engine::Image> ButtonImage;

protected:
	void LateUpdate() override;
};
} // namespace Tarvo::Cheats
