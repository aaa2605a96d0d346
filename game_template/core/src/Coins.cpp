/*
 * Changes the balance inside the loaded record and only then raises onChanged, so a listener that
 * reads the balance finds the new one. A missing record raises before anything is changed or
 * announced.
 */
#include "game_template/core/Coins.h"

#include "game_template/save_system/BaseData.h"

#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/reflection/SelectionCheatAttribute.h"

#include <algorithm>
#include <limits>

namespace Quennel::GameTemplate {
namespace {
// Callers compute in 64 bits, where no sum of two 32-bit values overflows, and the result is cut
// here.
int32_t Saturated(const int64_t value) {
	return static_cast<int32_t>(
	    std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
} // namespace

void Coins::Gain(const int32_t amount) {
	int32_t& coins = SaveSystem::BaseData::Instance().coins;
	coins = Saturated(static_cast<int64_t>(coins) + amount);
	// Announces the amount asked for, even if less fitted: a gain of 10 at 5 below the top adds 5
	// and announces 10.
	onChanged.Raise(amount);
}

void Coins::Spend(const int32_t amount) {
	int32_t& coins = SaveSystem::BaseData::Instance().coins;
	coins = Saturated(static_cast<int64_t>(coins) - amount);
	// The negation of the lowest amount has no 32-bit value of its own.
	onChanged.Raise(Saturated(-static_cast<int64_t>(amount)));
}

bool Coins::Enough(const int32_t amount) {
	return SaveSystem::BaseData::Instance().coins >= amount;
}

void Coins::InstallCheats() {
	Engine::Reflection::CheatRegistry::Register(
	    Engine::Reflection::MarkedEnumerations::MainModuleName(), "Quennel.GameTemplate.Coins", "SetCoins",
	    Engine::Reflection::SelectionCheatAttribute("Set coins amount", 100, 100, 0,
	                                                std::numeric_limits<int32_t>::max()),
	    &Coins::SetCoins);
}

// Takes negative values too; the minimum of 0 is declared for the cheat alone.
void Coins::SetCoins(const int32_t amount) {
	SaveSystem::BaseData::Instance().coins = amount;
	onChanged.Raise(amount);
}
} // namespace Quennel::GameTemplate
