/*
 * Takes a typed target and a slider's duration and passes them to a counting label, and writes
 * that duration as a short caption. Each step checks its links first, so an unlinked part makes
 * the call do nothing.
 */
#include "devtools/widgets_demo/DEMO_CountingText.h"

#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/DecimalText.h"

#include "foundations/core/Debug.h"

#include "engine/app/Application.h"
#include "engine/core/CloneMap.h"

#include <charconv>

namespace Tarvo::Widgets {
std::string FormatOneDecimal(const float value) {
	const Engine::Culture culture = Engine::Application::CurrentCulture();
	std::string text = FormatFixedDecimals(value, 1, culture);
	// "#.0": no integer digit below 1.
	const std::size_t integer = text.front() == '-' ? 1 : 0;
	// The separator is part of the comparison, so only a lone zero before it goes: 0.5 becomes .5
	// and -0.5 becomes -.5, while 10.5 keeps its digits.
	if (text.compare(integer, 1 + culture.DecimalSeparator.size(), "0" + culture.DecimalSeparator) == 0) {
		text.erase(integer, 1);
	}
	return text;
}

void DEMO_CountingText::Start() {
	if (CountingText* const counter = m_CountingText.Get()) {
		counter->SetValue(50);
	}
}

void DEMO_CountingText::Go() {
	const Engine::InputField* const field = m_TargetValue.Get();
	CountingText* const counter = m_CountingText.Get();
	const Engine::Slider* const duration = m_Duration.Get();
	if (field == nullptr || counter == nullptr || duration == nullptr) {
		return;
	}
	const std::string& text = field->text();
	int target = 0;
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), target);
	// The whole text must be consumed: "12a" stops early and is refused, as are empty text, a
	// leading space or plus sign, and numbers too large for int. "-5" passes.
	if (error != std::errc() || end != text.data() + text.size()) {
		Debug::LogWarningCat("[DEMO_CountingText] \"", text, "\" is no whole number: nothing to count to");
		return;
	}
	counter->CountTo(target, duration->value());
}

void DEMO_CountingText::SetDurationText(const float value) {
	if (Engine::Text* const label = m_DurationText.Get()) {
		label->SetText(FormatOneDecimal(value) + "s");
	}
}

void DEMO_CountingText::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_TargetValue);
	map.Remap(m_Duration);
	map.Remap(m_DurationText);
	map.Remap(m_CountingText);
}
} // namespace Tarvo::Widgets
