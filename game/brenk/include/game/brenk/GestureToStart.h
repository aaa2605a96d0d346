#pragma once

#include <cstdint>

namespace Mirrowick::Brenk {
/// The finger gesture that starts a level from the menu.
enum class GestureToStart : std::int32_t {
	TAP = 0,
	RELEASE = 1,
	MOVE = 2,
};
} // namespace Mirrowick::Brenk
