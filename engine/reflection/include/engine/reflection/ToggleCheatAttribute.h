#pragma once

#include "engine/reflection/CheatAttributeBase.h"

namespace Engine::Reflection {
/// An on/off cheat: the operation takes one bool; the row starts at the default without calling it.
class ToggleCheatAttribute : public CheatAttributeBase {
public:
	ToggleCheatAttribute(std::string_view displayName, const bool toggleDefaultValue)
	    : CheatAttributeBase(displayName, CheatType::Toggle), m_DefaultValue(toggleDefaultValue) {}

	[[nodiscard]] bool DefaultValue() const { return m_DefaultValue; }

private:
	bool m_DefaultValue;
};
} // namespace Engine::Reflection
