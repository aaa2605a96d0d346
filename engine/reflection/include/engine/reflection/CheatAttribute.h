#pragma once

#include "engine/reflection/CheatAttributeBase.h"

namespace Engine::Reflection {
/// A button cheat: the operation takes no argument and runs on every press.
class CheatAttribute : public CheatAttributeBase {
public:
	explicit CheatAttribute(std::string_view displayName) : CheatAttributeBase(displayName, CheatType::Button) {}
};
} // namespace Engine::Reflection
