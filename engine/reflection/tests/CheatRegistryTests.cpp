/*
 * Checks which cheat declarations the registry accepts, the order in which it lists them, and how
 * the stored invokers treat their arguments. The small operations below append a line to s_Calls,
 * so a test can tell which ones ran and with what value. The fixture empties both the registry and
 * that record before each test, because both are static and outlive a single test.
 */
#include "engine/reflection/CheatAttribute.h"
#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/DoOnceCheatAttribute.h"
#include "engine/reflection/DropdownCheatAttribute.h"
#include "engine/reflection/SelectionCheatAttribute.h"
#include "engine/reflection/SliderCheatAttribute.h"
#include "engine/reflection/ToggleCheatAttribute.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Reflection {
namespace {
struct Skin {
	static void FromJson(const Json&, Skin&) {}
};
// A second asset type beside Skin, needed to show that assets of different types are not
// interchangeable.
struct Level {
	static void FromJson(const Json&, Level&) {}
};

std::vector<std::string> s_Calls;
void Press() {
	s_Calls.emplace_back("Press");
}
void Switch(const bool on) {
	s_Calls.push_back(on ? "Switch on" : "Switch off");
}
void SetCount(const std::int32_t count) {
	s_Calls.push_back("SetCount " + std::to_string(count));
}
void SetSpeed(const float speed) {
	s_Calls.push_back("SetSpeed " + std::to_string(speed));
}
void PickSkin(const Skin& /*skin*/) {
	s_Calls.emplace_back("PickSkin");
}

class CheatRegistryTest : public ::testing::Test {
protected:
	void SetUp() override {
		CheatRegistry::ResetForTests();
		s_Calls.clear();
	}
	// Cleared afterwards too, so that tests outside this fixture do not find these operations.
	void TearDown() override { CheatRegistry::ResetForTests(); }
};

TEST_F(CheatRegistryTest, DeclarationsThatDoNotFitTheirOperationAreRefusedNamingIt) {
	const struct Case {
		const char* Name;
		// Held as a function so that the registration happens inside the loop, once the log
		// capture exists.
		std::function<bool()> Register;
	} cases[] = {
	    {"button on a bool", [] { return CheatRegistry::Register("M", "T", "Op", CheatAttribute("b"), &Switch); }},
	    {"one-shot on an int",
	     [] { return CheatRegistry::Register("M", "T", "Op", DoOnceCheatAttribute("d"), &SetCount); }},
	    {"toggle without parameter",
	     [] { return CheatRegistry::Register("M", "T", "Op", ToggleCheatAttribute("t", true), &Press); }},
	    {"toggle on a float",
	     [] { return CheatRegistry::Register("M", "T", "Op", ToggleCheatAttribute("t", true), &SetSpeed); }},
	    {"integer selection on a float",
	     [] { return CheatRegistry::Register("M", "T", "Op", SelectionCheatAttribute("s", 1, 0, 0, 3), &SetSpeed); }},
	    {"float slider on an int",
	     [] {
		     // The float literals select the float constructor, so the declaration wants a float
		     // while SetCount takes std::int32_t.
		     return CheatRegistry::Register("M", "T", "Op", SliderCheatAttribute("s", 0.5f, 0.0f, 1.0f, false),
		                                    &SetCount);
	     }},
	    {"dropdown of levels on a skin",
	     [] {
		     // The declaration offers Level assets, but PickSkin takes a Skin.
		     return CheatRegistry::Register(
		         "M", "T", "Op", DropdownCheatAttribute("d", std::type_identity<Level>{}, "Levels", false), &PickSkin);
	     }},
	    {"toggle kind without a default",
	     [] { return CheatRegistry::Register("M", "T", "Op", CheatAttributeBase("t", CheatType::Toggle), &Switch); }},
	    {"kind outside the enumeration",
	     [] {
		     // The number 9 matches no case in the registry's switch, so the refusal comes from
		     // the return after it.
		     return CheatRegistry::Register("M", "T", "Op", CheatAttributeBase("x", static_cast<CheatType>(9)), &Press);
	     }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Built anew for each case: all of them log the same T.Op of M, and exactly one such
		// message is expected each time.
		const Testing::LogCapture log;
		EXPECT_FALSE(c.Register());
		EXPECT_EQ(log.CountContaining(LogType::Error, "[Cheats] The cheat T.Op of M is not registered: "), 1);
		// A refused operation must leave no entry. If it did, the next case, having the same three
		// names, would pass as a repeat and return true.
		EXPECT_TRUE(CheatRegistry::Modules().empty());
	}
}

TEST_F(CheatRegistryTest, ModulesTypesAndOperationsComeInRegistrationOrderAndARepeatIsIgnored) {
	// Tarvo.B comes before Tarvo.A, and Second before First, so alphabetical sorting would fail
	// the checks below.
	EXPECT_TRUE(CheatRegistry::Register("Tarvo.B", "Tarvo.B.Second", "Press", CheatAttribute("p"), &Press));
	EXPECT_TRUE(
	    CheatRegistry::Register("Tarvo.A", "Tarvo.A.Only", "Switch", ToggleCheatAttribute("s", false), &Switch));
	EXPECT_TRUE(CheatRegistry::Register("Tarvo.B", "Tarvo.B.First", "Count", SelectionCheatAttribute("c", 1, 3, 0, 3),
	                                    &SetCount));
	EXPECT_TRUE(CheatRegistry::Register("Tarvo.B", "Tarvo.B.Second", "Speed",
	                                    SliderCheatAttribute("v", 1.0f, 0.0f, 2.0f, true), &SetSpeed));
	// A second install of the same module.
	EXPECT_TRUE(CheatRegistry::Register("Tarvo.B", "Tarvo.B.Second", "Press", CheatAttribute("again"), &Press));

	EXPECT_EQ(CheatRegistry::Modules(), (std::vector<std::string>{"Tarvo.B", "Tarvo.A"}));
	EXPECT_EQ(CheatRegistry::TypesOf("Tarvo.B"), (std::vector<std::string>{"Tarvo.B.Second", "Tarvo.B.First"}));
	const std::vector<StaticOperation> second = CheatRegistry::OperationsOf("Tarvo.B", "Tarvo.B.Second");
	ASSERT_EQ(second.size(), 2u);
	EXPECT_EQ(second[0].Name, "Press");
	// Still "p" and not "again": the repeat did not replace the first declaration.
	EXPECT_EQ(second[0].Declaration->DisplayName(), "p");
	EXPECT_EQ(second[1].Name, "Speed");
	// An unknown module gives an empty list, not an error.
	EXPECT_TRUE(CheatRegistry::TypesOf("Tarvo.Missing").empty());
}

TEST_F(CheatRegistryTest, InvokersCallWithFittingArgumentsAndRefuseOthersCallingNothing) {
	// Integer arguments select the whole-number form: step 1, default 3, range 0 to 3.
	ASSERT_TRUE(CheatRegistry::Register("M", "T", "Count", SelectionCheatAttribute("c", 1, 3, 0, 3), &SetCount));
	ASSERT_TRUE(CheatRegistry::Register("M", "T", "Press", CheatAttribute("p"), &Press));
	ASSERT_TRUE(CheatRegistry::Register(
	    "M", "T", "Pick", DropdownCheatAttribute("d", std::type_identity<Skin>{}, "NoSuchFolder", true), &PickSkin));
	// Registration order fixes the indexes used below: Count, Press, Pick.
	const std::vector<StaticOperation> operations = CheatRegistry::OperationsOf("M", "T");
	ASSERT_EQ(operations.size(), 3u);
	const StaticOperation& count = operations[0];
	const StaticOperation& press = operations[1];
	const StaticOperation& pick = operations[2];

	// Invoke takes a span, which owns nothing, so the arguments live in a named vector.
	const std::vector<CheatArgument> seven{std::int32_t{7}};
	count.Invoke(seven);
	press.Invoke({});
	const Skin skin;
	// The reference carries the asset's type beside its address, and that type has to be the one
	// PickSkin takes.
	const std::vector<CheatArgument> asSkin{DataAssetReference{"Red", typeid(Skin), &skin}};
	pick.Invoke(asSkin);
	EXPECT_EQ(s_Calls, (std::vector<std::string>{"SetCount 7", "Press", "PickSkin"}));

	// Emptied so that the final check sees only what the refused calls might have added.
	s_Calls.clear();
	const Level level;
	const std::vector<CheatArgument> asFloat{1.5f};
	const std::vector<CheatArgument> asLevel{DataAssetReference{"Level1", typeid(Level), &level}};
	// 1.5f is not truncated to 1 for the integer parameter; the call is refused.
	EXPECT_THROW(count.Invoke(asFloat), std::invalid_argument);
	EXPECT_THROW(count.Invoke({}), std::invalid_argument);
	// A surplus argument is refused just like a missing one.
	EXPECT_THROW(press.Invoke(seven), std::invalid_argument);
	EXPECT_THROW(pick.Invoke(asLevel), std::invalid_argument);
	EXPECT_TRUE(s_Calls.empty());
}
} // namespace
} // namespace Engine::Reflection
