/*
 * Shows a number in a text label and can run it from one value to another over time. Setting and
 * counting both store the number and pass it to the numeric SetText, which formats it and hands
 * the string to the other SetText for prefix, suffix, modifier and label. The label is looked up
 * on waking or at the first text shown, whichever comes first.
 */
#include "toolkit/widgets/CountingText.h"

#include "toolkit/widgets/DecimalText.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundations/core/Debug.h"
#include "foundations/extensions/NumberExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo::Widgets {
void CountingText::SetValue(const double value) {
	m_CurrentValue = value;
	SetText(value);
}

// Starts from the number last stored, so a call made while a count from 0 stands at 40 goes on
// from 40.
void CountingText::CountTo(const double value, const float duration) {
	if (!m_CurrentValue) {
		Debug::LogError("[CountingText] No value set. Set a value first or use CountFromTo");
		return;
	}
	CountFromTo(*m_CurrentValue, value, duration);
}

void CountingText::CountFromTo(const double baseValue, const double targetValue, const float duration) {
	// Without this stop, two routines would write their numbers to the same label in turn.
	StopRoutine(m_CurrentRoutine);
	m_CurrentRoutine = StartRoutine(CountRoutine(baseValue, targetValue, duration));
}

Engine::Routine CountingText::CountRoutine(const double from, const double to, const float duration) {
	float clock = 0.0f;
	while (clock < duration) {
		// The clock is read before it advances, so the first step shows the start value. Counting
		// 10 to 30 over 2 seconds, a clock of 0.5 gives t = 0.25 and shows 15.
		const float t = std::clamp(clock / duration, 0.0f, 1.0f);
		clock += Engine::Time::DeltaTime();
		m_CurrentValue = from + (to - from) * static_cast<double>(t);
		SetText(*m_CurrentValue);
		co_await nullptr;
	}
	// The loop's last t is below 1, so the exact target is written here. A duration of zero or
	// less skips the loop and lands here at once.
	m_CurrentValue = to;
	SetText(to);
}

void CountingText::SetText(const double value) {
	if (m_HugeMoneyMode) {
		if (!NumberExtensions::HugeMoneySuffixesInitialized()) {
			NumberExtensions::GenerateHugeMoneySuffixes();
		}
		SetText(NumberExtensions::ToHugeMoneyString(value, m_DecimalCount));
		return;
	}
	SetText(FormatDecimals(value, m_DecimalCount, Engine::Application::CurrentCulture()));
}

void CountingText::SetText(const std::string_view text) {
	if (!m_TextComponentFound) {
		FindTextComponents();
	}
	std::string shown = m_Prefix + std::string(text) + m_Suffix;
	if (m_StringModifier) {
		// The modifier receives the text with prefix and suffix already on it, and its result is
		// shown as it is.
		shown = m_StringModifier(shown);
	}
	Engine::Text* label = m_IsRichLabel ? m_RichLabel.Get() : m_Text.Get();
	if (label == nullptr) {
		Debug::LogError("[CountingText] No label on " + sceneObject().name());
		return;
	}
	label->SetText(shown);
}

double CountingText::Value() const {
	if (!m_CurrentValue) {
		throw std::logic_error("[CountingText] No value set");
	}
	return *m_CurrentValue;
}

void CountingText::Awake() {
	if (!m_TextComponentFound) {
		FindTextComponents();
	}
}

void CountingText::FindTextComponents() {
	// One label type serves both roles: with rich text on it is the rich-text label, else the plain text.
	Engine::Text* label = GetComponent<Engine::Text>();
	m_IsRichLabel = label != nullptr && label->richText();
	m_RichLabel = m_IsRichLabel ? label : nullptr;
	m_Text = m_IsRichLabel ? nullptr : label;
	m_TextComponentFound = true;
}
} // namespace Tarvo::Widgets
