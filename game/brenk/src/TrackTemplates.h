#pragma once

namespace Mirrowick::Brenk::Track {
/// Template names of the track pieces, as level models place them.
inline constexpr const char* ROCK = "Rock";
inline constexpr const char* GATE = "Gate";
inline constexpr const char* COINS = "Coins";
inline constexpr const char* GIFT = "Gift";
inline constexpr const char* JUMP = "Jump";
inline constexpr const char* SPEED_ZONE = "SpeedZone";
inline constexpr const char* DOUBLE_SWITCHER = "DoubleSwitcher";
inline constexpr const char* TRIPLE_SWITCHER = "TripleSwitcher";
inline constexpr const char* FX_OBSTACLE_HIT = "FX_ObstacleHit";
inline constexpr const char* FX_COLLECT = "FX_Collect";

/// Registers the code templates of the track pieces and their effects.
void RegisterTrackTemplates();
} // namespace Mirrowick::Brenk::Track
