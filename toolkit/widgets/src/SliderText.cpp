/*
 * Shows a number as text with a set count of decimals, formatted for the current culture. Awake
 * has to run first, as it finds the label and throws if there is none.
 */
#include "toolkit/widgets/SliderText.h"

#include "toolkit/widgets/DecimalText.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"

#include <stdexcept>

namespace Tarvo::Widgets {
void SliderText::SetValue(const float v) {
	const std::string text = FormatDecimals(v, m_DecimalCount, Engine::Application::CurrentCulture());
	if (Engine::Text* plain = m_Text.Get()) {
		plain->SetText(text);
	} else if (Engine::Text* rich = m_RichLabel.Get()) {
		rich->SetText(text);
	}
}

void SliderText::Awake() {
	Engine::Text* label = GetComponent<Engine::Text>();
	if (label == nullptr) {
		throw std::runtime_error("[SliderText] Missing Text Component or Text (rich-text label)");
	}
	// One of the two handles is filled, and SetValue writes to whichever it finds.
	if (label->richText()) {
		m_RichLabel = label;
	} else {
		m_Text = label;
	}
}
} // namespace Tarvo::Widgets
