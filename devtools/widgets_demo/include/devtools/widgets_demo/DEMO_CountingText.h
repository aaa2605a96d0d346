#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Tarvo::Widgets {
class CountingText;

/// Counts a number to the typed target over the slider's seconds.
class DEMO_CountingText : public Engine::Behaviour {
public:
	/// Counts to the field's whole number; other text warns and counts nothing.
	void Go();
	/// Writes the duration as "#.0s" in the current culture: .5s, 2.0s.
	void SetDurationText(float value);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::InputField> m_TargetValue;
	Engine::Handle<Engine::Slider> m_Duration;
	Engine::Handle<Engine::Text> m_DurationText;
	Engine::Handle<CountingText> m_CountingText;

protected:
	// At the first frame rather than on creation: the counter finds its label when it wakes.
	void Start() override;
};

/// value in the "#.0" form of the current culture: one decimal, no integer digit below 1.
[[nodiscard]] std::string FormatOneDecimal(float value);
} // namespace Tarvo::Widgets
