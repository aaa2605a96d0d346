#pragma once

#include "engine/reflection/DataAssetReference.h"

#include <cstdint>
#include <variant>

namespace Engine::Reflection {
/// One argument handed to a cheat operation: a toggle's bool, a whole-number row's integer, a numeric row's float
/// or a dropdown's asset.
using CheatArgument = std::variant<bool, std::int32_t, float, DataAssetReference>;
} // namespace Engine::Reflection
