#pragma once

#include "engine/reflection/CheatAttributeAdvancedBase.h"

namespace Engine::Reflection {
/// A slider cheat between a minimum and a maximum; with needButtonToTriggerCheat only its trigger button (or a
/// submitted value) calls the operation, otherwise every move does.
class SliderCheatAttribute : public CheatAttributeAdvancedBase {
public:
	SliderCheatAttribute(std::string_view displayName, const float defaultValue, const float minValue,
	                     const float maxValue, const bool needButtonToTriggerCheat)
	    : CheatAttributeAdvancedBase(displayName, defaultValue, minValue, maxValue, CheatType::Slider),
	      m_NeedButtonToTriggerCheat(needButtonToTriggerCheat) {}
	SliderCheatAttribute(std::string_view displayName, const std::int32_t defaultValue, const std::int32_t minValue,
	                     const std::int32_t maxValue, const bool needButtonToTriggerCheat)
	    : CheatAttributeAdvancedBase(displayName, defaultValue, minValue, maxValue, CheatType::Slider),
	      m_NeedButtonToTriggerCheat(needButtonToTriggerCheat) {}

	[[nodiscard]] bool NeedButtonToTriggerCheat() const { return m_NeedButtonToTriggerCheat; }

private:
	bool m_NeedButtonToTriggerCheat;
};
} // namespace Engine::Reflection
