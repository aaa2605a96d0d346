#pragma once

#include "engine/reflection/CheatAttributeAdvancedBase.h"

namespace Engine::Reflection {
/// A stepped value with minus and plus buttons; the step comes first. Only the trigger button or a submitted value
/// calls the operation.
class SelectionCheatAttribute : public CheatAttributeAdvancedBase {
public:
	SelectionCheatAttribute(std::string_view displayName, const float step, const float defaultValue,
	                        const float minValue, const float maxValue)
	    : CheatAttributeAdvancedBase(displayName, defaultValue, minValue, maxValue, CheatType::Selection),
	      m_StepValue(step) {}
	SelectionCheatAttribute(std::string_view displayName, const std::int32_t step, const std::int32_t defaultValue,
	                        const std::int32_t minValue, const std::int32_t maxValue)
	    : CheatAttributeAdvancedBase(displayName, defaultValue, minValue, maxValue, CheatType::Selection),
	      m_StepValue(static_cast<float>(step)) {}

	[[nodiscard]] float StepValue() const { return m_StepValue; }

private:
	float m_StepValue;
};
} // namespace Engine::Reflection
