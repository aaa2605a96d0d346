#pragma once

#include "engine/reflection/CheatAttributeBase.h"

#include <cstdint>

namespace Engine::Reflection {
/// Base of the numeric cheats. Both forms hold their values as single-precision floats; the integer form marks the
/// cheat as whole numbers, so its operation takes a 32-bit integer instead of a float. Integers past 2^24 lose
/// precision on the way in (2147483647 is held as 2147483648). Give every number of a declaration as int or every
/// one as float: the form follows the arguments' type.
class CheatAttributeAdvancedBase : public CheatAttributeBase {
public:
	[[nodiscard]] bool IsWholeNumbers() const { return m_IsWholeNumbers; }
	[[nodiscard]] float DefaultValue() const { return m_DefaultValue; }
	[[nodiscard]] float MinValue() const { return m_MinValue; }
	[[nodiscard]] float MaxValue() const { return m_MaxValue; }

protected:
	CheatAttributeAdvancedBase(std::string_view displayName, const float defaultValue, const float minValue,
	                           const float maxValue, const Reflection::CheatType cheatType)
	    : CheatAttributeBase(displayName, cheatType), m_IsWholeNumbers(false), m_DefaultValue(defaultValue),
	      m_MinValue(minValue), m_MaxValue(maxValue) {}
	CheatAttributeAdvancedBase(std::string_view displayName, const std::int32_t defaultValue,
	                           const std::int32_t minValue, const std::int32_t maxValue,
	                           const Reflection::CheatType cheatType)
	    : CheatAttributeBase(displayName, cheatType), m_IsWholeNumbers(true),
	      m_DefaultValue(static_cast<float>(defaultValue)), m_MinValue(static_cast<float>(minValue)),
	      m_MaxValue(static_cast<float>(maxValue)) {}

private:
	bool m_IsWholeNumbers;
	float m_DefaultValue;
	float m_MinValue;
	float m_MaxValue;
};
} // namespace Engine::Reflection
