#pragma once

#include "mobile_services/native_bridge/HapticsManager.h"

// The haptics and sounds of the leaderboard, each skipped when its manager is missing from the scene.
namespace Tarvo::Leaderboard::Feedback {
void Haptic(MobileToolkit::Native::HapticType type);
void ClickSound();
void TickSound();
void ValidationSound();
} // namespace Tarvo::Leaderboard::Feedback
