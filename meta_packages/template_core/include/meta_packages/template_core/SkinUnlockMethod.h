#pragma once

#include <cstdint>

namespace Tarvo::Templates::Core {
/// How a skin is unlocked; the value is the offset added to the skin's number to form its saved id, so ids of
/// different methods stay apart while numbers stay below 100.
enum class SkinUnlockMethod : int32_t { ByDefault = 0, Shop = 100, ChestRoom = 200, MysteryBox = 300 };

/// The highest skin number that keeps ids of different methods apart.
inline constexpr int32_t MAX_SKIN_NUMBER = 99;
} // namespace Tarvo::Templates::Core
