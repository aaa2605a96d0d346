#pragma once

#include "engine/reflection/CheatType.h"

#include <string>
#include <string_view>

namespace Engine::Reflection {
/// The declaration attached to a static operation that makes it a developer cheat: the text its menu row shows (the
/// operation's own name when empty) and the kind of row. Register declared operations through CheatRegistry.
class CheatAttributeBase {
public:
	CheatAttributeBase(std::string_view displayName, Reflection::CheatType cheatType)
	    : m_DisplayName(displayName), m_CheatType(cheatType) {}
	virtual ~CheatAttributeBase() = default;

	[[nodiscard]] const std::string& DisplayName() const { return m_DisplayName; }
	[[nodiscard]] Reflection::CheatType CheatType() const { return m_CheatType; }

private:
	std::string m_DisplayName;
	Reflection::CheatType m_CheatType;
};
} // namespace Engine::Reflection
