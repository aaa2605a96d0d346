#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo::Widgets {
/// A number label that shows a value at once or counts to it, one step per frame, with a prefix, a suffix, a fixed
/// number of decimals or the huge-money form, and an optional transform of the whole text. Needs a label on its
/// object.
class CountingText : public Engine::Behaviour {
public:
	/// Takes the text with prefix and suffix and gives the text to show.
	using TextModifier = std::function<std::string(const std::string&)>;

	bool m_HugeMoneyMode = false;
	/// Most decimals shown; also passed to the huge-money text.
	int m_DecimalCount = 0;
	std::string m_Prefix;
	std::string m_Suffix;

	/// Stores and shows value at once; a count in progress overwrites it on its next frame.
	void SetValue(double value);
	/// Counts from the current value over duration seconds (scaled), showing from at once; without a current value
	/// logs an error and does nothing.
	void CountTo(double value, float duration);
	/// Counts from baseValue, replacing a count in progress; a duration of 0 or less shows targetValue at once.
	void CountFromTo(double baseValue, double targetValue, float duration);
	/// Shows the number without storing it.
	void SetText(double value);
	/// Shows prefix + text + suffix, through the modifier when one is set.
	void SetText(std::string_view text);
	/// The value last stored; throws std::logic_error before any.
	[[nodiscard]] double Value() const;
	void StringModifier(TextModifier modifier) { m_StringModifier = std::move(modifier); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;

private:
	void FindTextComponents();
	Engine::Routine CountRoutine(double from, double to, float duration);

	Engine::Handle<Engine::Text> m_Text;
	Engine::Handle<Engine::Text> m_RichLabel;
	bool m_IsRichLabel = false;
	bool m_TextComponentFound = false;
	std::optional<double> m_CurrentValue;
	TextModifier m_StringModifier;
	Engine::RoutineHandle m_CurrentRoutine;
};
} // namespace Tarvo::Widgets
