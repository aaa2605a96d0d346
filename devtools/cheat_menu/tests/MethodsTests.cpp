/*
 * Checks which registered cheats Methods finds, in what order and with which attributes. Tests
 * fill the static CheatRegistry, either through the system's own installers or with small made-up
 * declarations, and compare what GetMethods returns. The main module comes first and the others
 * follow in the order they were registered, with excluded types and foreign modules left out. The
 * set of modules is fixed at the first scan, so each test starts and ends with Reset.
 */
#include "SystemCheats.h"
#include "devtools/cheat_menu/CheatMenuCanvas.h"
#include "devtools/cheat_menu/CheatsInstall.h"
#include "devtools/cheat_menu/HideEntityCheat.h"
#include "devtools/cheat_menu/Methods.h"
#include "engine/reflection/CheatAttribute.h"
#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/DoOnceCheatAttribute.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/reflection/SelectionCheatAttribute.h"
#include "engine/reflection/ToggleCheatAttribute.h"
#include "engine/testing/LogCapture.h"
#include "game_template/core/Coins.h"
#include "toolkit/audio/AudioCheats.h"
#include "toolkit/widgets/FollowingHandUICheats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo::Cheats {
namespace {
using Engine::Reflection::CheatAttribute;
using Engine::Reflection::CheatRegistry;
using Engine::Reflection::CheatType;
using Engine::Reflection::DoOnceCheatAttribute;
using Engine::Reflection::MarkedEnumerations;
using Engine::Reflection::SelectionCheatAttribute;
using Engine::Reflection::ToggleCheatAttribute;

void Nothing() {}
void Flag(bool /*on*/) {}

class MethodsTest : public ::testing::Test {
protected:
	void SetUp() override { Reset(); }
	void TearDown() override { Reset(); }
	// Clears all three static stores together: a module list kept by Methods would otherwise
	// outlast the registry it was scanned from.
	static void Reset() {
		CheatRegistry::ResetForTests();
		MarkedEnumerations::ResetForTests();
		Methods::ResetForTests();
	}

	// "full name|text" of every method, in order.
	static std::vector<std::string> Listed(const std::vector<MethodCall>& methods) {
		std::vector<std::string> listed;
		for (const MethodCall& method : methods) {
			listed.push_back(method.Method.TypeFullName + "." + method.Method.Name + "|" +
			                 CheatMenuCanvas::GetMethodName(method));
		}
		return listed;
	}
};

TEST_F(MethodsTest, TheSystemsCheatsComeBackWithTheirKindsDefaultsAndRanges) {
	// The framework's modules install before the game's: the main module is still scanned first.
	const std::vector<std::function<void()>> registrations = Testing::SystemCheatRegistrations();
	// Entries 0 to 7 of the table are the game's cheats and the rest the framework's. Registering
	// the rest first makes registration order differ from the expected result.
	for (std::size_t i = 8; i < registrations.size(); ++i) {
		registrations[i]();
	}
	for (std::size_t i = 0; i < 8; ++i) {
		registrations[i]();
	}
	const std::vector<MethodCall> methods = Methods::GetMethods(false);

	// A float has 24 significant bits, too few for 2147483647, so the value lands on the next
	// power of two.
	constexpr float TOP = 2147483648.0f; // 2147483647 held as a float
	const struct Expected {
		const char* Text;
		const char* Operation;
		CheatType Kind;
		bool Whole;
		// Toggles use just Default, with 1 for on; their other numbers and Whole are fillers that
		// aren't compared.
		float Step, Default, Min, Max;
	} expected[] = {
	    {"Set current level", "Mirrowick.Brenk.GameManager.SetCurrentLevel", CheatType::Selection, true, 1, 1, 1, TOP},
	    {"Set key count", "Mirrowick.Brenk.GameManager.SetKeyCount", CheatType::Selection, true, 1, 3, 0, 3},
	    {"Set skin passenger unlock", "Mirrowick.Brenk.GameManager.SetPassengerSkinUnlock", CheatType::Selection, true,
	     1, 6, 1, 6},
	    {"Set skin wagon unlock", "Mirrowick.Brenk.GameManager.SetWagonSkinUnlock", CheatType::Selection, true, 1, 6, 1,
	     6},
	    {"Force Selected Skin", "Mirrowick.Brenk.GameManager.ForceSelectedSkin", CheatType::Toggle, false, 0, 0, 0, 0},
	    {"Force Passenger Idle Movement", "Mirrowick.Brenk.GameManager.ForceIdleMovement", CheatType::Toggle, false, 0,
	     0, 0, 0},
	    {"Set Passenger Count", "Mirrowick.Brenk.CharacterManager.ChangePassangerCount", CheatType::Selection, false, 1,
	     2, 0, 100},
	    {"Set Unlocked Looping", "Mirrowick.Brenk.EndLevelPatternManager.SetLastLoopingUnlocked", CheatType::Selection,
	     true, 1, 0, 0, TOP},
	    {"Cheats : Show hidden elements", "Tarvo.Cheats.HideEntityCheat.ToggleUI", CheatType::Toggle, false, 0, 1, 0,
	     0},
	    {"Enable ambience sounds", "AudioCheats.ToggleAmbience", CheatType::Toggle, false, 0, 1, 0, 0},
	    {"Active Following Hand", "FollowingHandUICheats.ActiveFollowingHand", CheatType::Toggle, false, 0, 0, 0, 0},
	};
	// Ends the test on a different count, as the loop indexes both lists with the same i.
	ASSERT_EQ(methods.size(), std::size(expected));
	for (std::size_t i = 0; i < methods.size(); ++i) {
		const Expected& e = expected[i];
		SCOPED_TRACE(e.Text);
		const Engine::Reflection::StaticOperation& method = methods[i].Method;
		EXPECT_EQ(method.TypeFullName + "." + method.Name, e.Operation);
		EXPECT_EQ(method.Declaration->DisplayName(), e.Text);
		EXPECT_EQ(method.Declaration->CheatType(), e.Kind);
		if (const auto* toggle = dynamic_cast<const ToggleCheatAttribute*>(method.Declaration.get())) {
			EXPECT_EQ(toggle->DefaultValue(), e.Default == 1);
		} else {
			// Cast to a reference, so a declaration that is neither a toggle nor a selection
			// throws instead of passing unnoticed.
			const auto& selection = dynamic_cast<const SelectionCheatAttribute&>(*method.Declaration);
			EXPECT_EQ(selection.IsWholeNumbers(), e.Whole);
			EXPECT_EQ(selection.StepValue(), e.Step);
			EXPECT_EQ(selection.DefaultValue(), e.Default);
			EXPECT_EQ(selection.MinValue(), e.Min);
			EXPECT_EQ(selection.MaxValue(), e.Max);
		}
	}
}

TEST_F(MethodsTest, ExcludedPrefixesOtherModulesMissingModulesAndLateModulesAreNeverScanned) {
	// Names a main module that has registered nothing yet; it gets its first cheat near the end of
	// the test.
	MarkedEnumerations::SetMainModuleName("Mirrowick.Missing");
	// Left out for its type name, which lies under the module's Snippets, while CoreCheats from
	// the same module is kept.
	CheatRegistry::Register("Tarvo.Templates.Core", "Tarvo.Templates.Core.Snippets.SnippetCheats+Inner", "Nested",
	                        CheatAttribute("nested"), &Nothing);
	CheatRegistry::Register("Tarvo.Templates.Core", "Tarvo.Templates.Core.CoreCheats", "Kept", CheatAttribute(""),
	                        &Nothing);
	CheatRegistry::Register("Tarvo.Templates.Level", "Tarvo.Templates.Level.Snippets.LevelCheats", "Excluded",
	                        CheatAttribute("excluded"), &Nothing);
	// Left out for its module, whose name lacks the framework's prefix.
	CheatRegistry::Register("Other.Module", "Other.Cheats", "NotTarvo", CheatAttribute("other"), &Nothing);
	CheatRegistry::Register("Tarvo.Fixture", "Tarvo.Fixture.FixtureCheats", "Once", DoOnceCheatAttribute("once"),
	                        &Nothing);
	CheatRegistry::Register("Tarvo.Fixture", "Tarvo.Fixture.FixtureCheats", "Flag", ToggleCheatAttribute("flag", true),
	                        &Flag);

	const Engine::Testing::LogCapture log;
	// The missing main module gives nothing and says nothing; an empty text shows the operation's name.
	EXPECT_EQ(Listed(Methods::GetMethods(false)), (std::vector<std::string>{"Tarvo.Templates.Core.CoreCheats.Kept|Kept",
	                                                                        "Tarvo.Fixture.FixtureCheats.Once|once",
	                                                                        "Tarvo.Fixture.FixtureCheats.Flag|flag"}));
	// With true the toggle drops out and the two cheats without a parameter remain.
	EXPECT_EQ(Listed(Methods::GetMethods(true)), (std::vector<std::string>{"Tarvo.Templates.Core.CoreCheats.Kept|Kept",
	                                                                       "Tarvo.Fixture.FixtureCheats.Once|once"}));
	// Asking for a module that isn't registered gives an empty list, not an error.
	EXPECT_TRUE(Methods::GetMethodsWithAssembly("Not.Loaded", {}).empty());
	// Without exclusions the nested type of the snippets is there.
	EXPECT_EQ(Methods::GetMethodsWithAssembly("Tarvo.Templates.Core", {}).size(), 2u);

	// A module loaded after the first scan is not scanned; the main module was on the list all along.
	CheatRegistry::Register("Tarvo.Late", "Tarvo.Late.LateCheats", "Late", CheatAttribute("late"), &Nothing);
	// The main module's name was noted at the first scan even though it had no cheats then, so its
	// new one is found.
	CheatRegistry::Register("Mirrowick.Missing", "Mirrowick.Missing.GameCheats", "Game", CheatAttribute("game"),
	                        &Nothing);
	const std::vector<std::string> again = Listed(Methods::GetMethods(false));
	// Game, Kept, Once and Flag, without Late. The assertion also guards front() against an empty
	// list.
	ASSERT_EQ(again.size(), 4u);
	EXPECT_EQ(again.front(), "Mirrowick.Missing.GameCheats.Game|game");
	// The capture has run since before the first scan, so none of the skipped or absent modules
	// may have logged anything.
	EXPECT_TRUE(log.Entries().empty());
}
} // namespace
} // namespace Tarvo::Cheats

namespace Tarvo::Cheats {
TEST_F(MethodsTest, TheModulesOwnDeclarationsAreListedAndTheGameTemplatesNever) {
	// Registers the game template's own cheats, none of which may show up in the list below.
	Quennel::GameTemplate::Coins::InstallCheats();
	Audio::AudioCheats::Install();
	Widgets::Cheats::FollowingHandUICheats::Install();
	InstallCheats();
	// Installed a second time on purpose: the expected list still holds the ambience cheat once,
	// in its first place.
	Audio::AudioCheats::Install();
	EXPECT_EQ(
	    Listed(Methods::GetMethods(false)),
	    (std::vector<std::string>{"AudioCheats.ToggleAmbience|Enable ambience sounds",
	                              "FollowingHandUICheats.ActiveFollowingHand|Active Following Hand",
	                              std::string(HideEntityCheat::TypeName) + ".ToggleUI|Cheats : Show hidden elements"}));
}
} // namespace Tarvo::Cheats
