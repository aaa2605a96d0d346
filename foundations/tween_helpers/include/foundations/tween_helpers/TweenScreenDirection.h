#pragma once

#include <cstdint>

namespace Tarvo::TweenHelpers {
/// The screen edge a UI rectangle slides through; stored as a 32-bit integer by sequence clips.
enum class TweenScreenDirection : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };
} // namespace Tarvo::TweenHelpers
