/*
 * Keeps one shared log of strings that a set of dummy cheat operations append to, and builds the
 * closures that bind those operations to the cheat registry. Nothing is registered until a caller
 * runs a closure; from then on an invoked cheat reaches its operation, which goes through Record
 * into the vector returned by Calls. That vector lasts as long as the process and is not emptied
 * here, so a test that needs a fresh log has to clear it first.
 */
#include "SystemCheats.h"

#include "devtools/cheat_menu/CheatsInstall.h"
#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/SelectionCheatAttribute.h"
#include "engine/reflection/ToggleCheatAttribute.h"

#include <cstdint>
#include <limits>

namespace Tarvo::Cheats::Testing {
namespace {
using Engine::Reflection::CheatRegistry;
using Engine::Reflection::SelectionCheatAttribute;
using Engine::Reflection::ToggleCheatAttribute;

constexpr std::int32_t INT_MAX_VALUE = std::numeric_limits<std::int32_t>::max();
constexpr const char* MAIN = "Mirrowick.Brenk";

// The branch is picked at compile time by the argument's type. A bool needs its own branch because
// std::to_string would promote it and write "1" or "0" instead of the words. A float goes through
// std::to_string with six decimals, so ChangePassangerCount(2.0f) is logged as
// "ChangePassangerCount 2.000000", while SetKeyCount(2) gives "SetKeyCount 2".
template <typename T> void Record(const std::string& operation, const T value) {
	if constexpr (std::is_same_v<T, bool>) {
		Calls().push_back(operation + (value ? " True" : " False"));
	} else {
		Calls().push_back(operation + " " + std::to_string(value));
	}
}

void SetCurrentLevel(const std::int32_t level) {
	Record("SetCurrentLevel", level);
}
void SetKeyCount(const std::int32_t keyCount) {
	Record("SetKeyCount", keyCount);
}
void SetPassengerSkinUnlock(const std::int32_t unlockCount) {
	Record("SetPassengerSkinUnlock", unlockCount);
}
void SetWagonSkinUnlock(const std::int32_t unlockCount) {
	Record("SetWagonSkinUnlock", unlockCount);
}
void ForceSelectedSkin(const bool value) {
	Record("ForceSelectedSkin", value);
}
void ForceIdleMovement(const bool value) {
	Record("ForceIdleMovement", value);
}
void ChangePassangerCount(const float count) {
	Record("ChangePassangerCount", count);
}
void SetLastLoopingUnlocked(const std::int32_t amount) {
	Record("SetLastLoopingUnlocked", amount);
}
void ToggleAmbience(const bool toggleValue) {
	Record("ToggleAmbience", toggleValue);
}
void ActiveFollowingHand(const bool active) {
	Record("ActiveFollowingHand", active);
}
void SetCoins(const std::int32_t amount) {
	Record("SetCoins", amount);
}
// The logged name carries a "Snippets." prefix because this operation is registered under the same
// method name as SetCurrentLevel. Level 3 gives "Snippets.SetCurrentLevel 3" here and
// "SetCurrentLevel 3" there, so a test can tell which of the two ran.
void SetTemplateLevel(const std::int32_t level) {
	Record("Snippets.SetCurrentLevel", level);
}
} // namespace

std::vector<std::string>& Calls() {
	// A function-local static is built on the first call, so the log exists whichever operation
	// runs first. The reference handed out is to the log itself, which lets a caller clear it.
	static std::vector<std::string> calls;
	return calls;
}

// The lambdas capture nothing and do their work only when called, so building the list has no
// effect on the registry and a caller may run just some of them. The list is made anew on each
// call.
std::vector<std::function<void()>> SystemCheatRegistrations() {
	return {
	    [] {
		    CheatRegistry::Register(MAIN, "Mirrowick.Brenk.GameManager", "SetCurrentLevel",
		                            SelectionCheatAttribute("Set current level", 1, 1, 1, INT_MAX_VALUE),
		                            &SetCurrentLevel);
	    },
	    [] {
		    CheatRegistry::Register(MAIN, "Mirrowick.Brenk.GameManager", "SetKeyCount",
		                            SelectionCheatAttribute("Set key count", 1, 3, 0, 3), &SetKeyCount);
	    },
	    [] {
		    CheatRegistry::Register(MAIN, "Mirrowick.Brenk.GameManager", "SetPassengerSkinUnlock",
		                            SelectionCheatAttribute("Set skin passenger unlock", 1, 6, 1, 6),
		                            &SetPassengerSkinUnlock);
	    },
	    [] {
		    CheatRegistry::Register(MAIN, "Mirrowick.Brenk.GameManager", "SetWagonSkinUnlock",
		                            SelectionCheatAttribute("Set skin wagon unlock", 1, 6, 1, 6), &SetWagonSkinUnlock);
	    },
	    [] {
		    CheatRegistry::Register(MAIN, "Mirrowick.Brenk.GameManager", "ForceSelectedSkin",
		                            ToggleCheatAttribute("Force Selected Skin", false), &ForceSelectedSkin);
	    },
	    [] {
		    CheatRegistry::Register(MAIN, "Mirrowick.Brenk.GameManager", "ForceIdleMovement",
		                            ToggleCheatAttribute("Force Passenger Idle Movement", false), &ForceIdleMovement);
	    },
	    [] {
		    // The bounds are float literals here, matching the float parameter of
		    // ChangePassangerCount; the other selection cheats use integers throughout.
		    CheatRegistry::Register(MAIN, "Mirrowick.Brenk.CharacterManager", "ChangePassangerCount",
		                            SelectionCheatAttribute("Set Passenger Count", 1.0f, 2.0f, 0.0f, 100.0f),
		                            &ChangePassangerCount);
	    },
	    [] {
		    CheatRegistry::Register(MAIN, "Mirrowick.Brenk.EndLevelPatternManager", "SetLastLoopingUnlocked",
		                            SelectionCheatAttribute("Set Unlocked Looping", 1, 0, 0, INT_MAX_VALUE),
		                            &SetLastLoopingUnlocked);
	    },
	    [] { InstallCheats(); },
	    [] {
		    CheatRegistry::Register("Tarvo.AudioManager.Cheats", "AudioCheats", "ToggleAmbience",
		                            ToggleCheatAttribute("Enable ambience sounds", true), &ToggleAmbience);
	    },
	    [] {
		    CheatRegistry::Register("Tarvo.Widgets.Cheats", "FollowingHandUICheats", "ActiveFollowingHand",
		                            ToggleCheatAttribute("Active Following Hand", false), &ActiveFollowingHand);
	    },
	    [] {
		    CheatRegistry::Register(MAIN, "Quennel.GameTemplate.Coins", "SetCoins",
		                            SelectionCheatAttribute("Set coins amount", 100, 100, 0, INT_MAX_VALUE), &SetCoins);
	    },
	    [] {
		    // Label, numbers and method name equal those of the first registration; only the type
		    // name and the bound function differ, so the type name has to be part of any lookup
		    // that wants one of the two.
		    CheatRegistry::Register(MAIN, "Quennel.GameTemplate.Snippets.GameManager", "SetCurrentLevel",
		                            SelectionCheatAttribute("Set current level", 1, 1, 1, INT_MAX_VALUE),
		                            &SetTemplateLevel);
	    },
	};
}
} // namespace Tarvo::Cheats::Testing
