#pragma once

#include <cstdint>

namespace Quennel::GameTemplate {
/// The phases of a game; any state may follow any state.
enum class State : std::int32_t {
	MENU = 0,
	INGAME = 1,
	WIN = 2,
	LOSE = 3,
	UNLOCK = 4,
	SKIN = 5,
	SETTINGS = 6,
	CHEST_ROOM = 7,
	MEMORY_META = 8,
	MYSTERY_BOX = 9,
};
} // namespace Quennel::GameTemplate
