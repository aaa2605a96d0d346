#pragma once

#include <cstdint>

namespace Tarvo::Templates::Core {
/// The states of a game on the packaged template; the first ten equal those of the game template.
enum class State : int32_t {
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
	END_LEVEL = 10,
	BOSS_FIGHT = 11,
	UPGRADE = 12,
	PAUSE = 13,
	TUTORIAL = 14,
	SHOP = 15,
};
} // namespace Tarvo::Templates::Core
