#pragma once

#include <cstdint>

namespace Engine::Reflection {
/// The control a cheat menu row builds for a declared cheat.
enum class CheatType : std::int32_t { Button = 0, DoOnce = 1, Toggle = 2, Dropdown = 3, Slider = 4, Selection = 5 };
} // namespace Engine::Reflection
