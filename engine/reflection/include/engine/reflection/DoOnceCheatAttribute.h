#pragma once

#include "engine/reflection/CheatAttributeBase.h"

namespace Engine::Reflection {
/// A one-shot cheat: the operation takes no argument and runs on the first press only.
class DoOnceCheatAttribute : public CheatAttributeBase {
public:
	explicit DoOnceCheatAttribute(std::string_view displayName) : CheatAttributeBase(displayName, CheatType::DoOnce) {}
};
} // namespace Engine::Reflection
