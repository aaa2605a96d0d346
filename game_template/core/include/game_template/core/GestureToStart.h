#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <functional>

namespace Quennel::GameTemplate {
/// The finger gesture that starts a level from the menu.
enum class GestureToStart : std::int32_t {
	TAP = 0,
	RELEASE = 1,
	MOVE = 2,
};

/// Calls onGesture on every press (TAP), release (RELEASE) or move (MOVE) of the finger the game's controls follow,
/// for as long as the subscription is held.
[[nodiscard]] Engine::Subscription SubscribeStartGesture(GestureToStart gesture, std::function<void()> onGesture);
} // namespace Quennel::GameTemplate
