#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace Quennel::GameTemplate {
/// The coin wallet on the current record's coins: every change goes through it and is announced. Nothing here
/// stores the record; the change reaches the store with the game's next save. Each operation raises
/// "No class inherit from BaseData" when no record was loaded. Main thread only.
class Coins : public Engine::Behaviour {
public:
	/// Raised after every change: with +amount for Gain, -amount for Spend and the new total for SetCoins.
	static inline Engine::Event<Coins, int32_t> onChanged;

	/// Adds amount, saturating at the 32-bit limits.
	static void Gain(int32_t amount);
	/// Takes amount away without a lower bound (the balance may go negative), saturating at the 32-bit limits.
	static void Spend(int32_t amount);
	[[nodiscard]] static bool Enough(int32_t amount);
	/// Sets the balance. Also the developer cheat "Set coins amount" (whole numbers, step 100, default 100, 0 to
	/// 2147483647), declared for the cheat menu, which never lists the game template's types.
	static void SetCoins(int32_t amount);
	/// Declares "Set coins amount" in the game's main module; calling it again changes nothing.
	static void InstallCheats();
};
} // namespace Quennel::GameTemplate
