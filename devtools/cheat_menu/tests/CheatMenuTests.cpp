/*
 * Checks the cheat menu from registration to invocation: which rows appear and in what order, when
 * a menu exists at all, and what each kind of row shows and sends. Tests register cheats first,
 * then call Menu, which creates the canvas and runs the frame that builds the rows. They work the
 * rows' controls and read the outcome from Calls, the shared list in which the test operations
 * record their name and argument. Table-driven tests call Restart so that one case's menu and
 * calls don't leak into the next.
 */
#include "MenuFixture.h"
#include "RowFinder.h"
#include "devtools/cheat_menu/CheatMenuSelection.h"
#include "devtools/cheat_menu/CheatMenuToggle.h"
#include "devtools/cheat_menu/CheatsInstall.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIGroup.h"

#include <algorithm>
#include <random>

namespace Tarvo::Cheats::Testing {
namespace {
using Engine::LogType;

class CheatMenuTest : public MenuFixture {
protected:
	// A menu over what is registered, its rows built at its first frame.
	CheatMenuCanvas& Menu() {
		CheatMenuCanvas* menu = CreateCheatMenu();
		if (menu == nullptr) {
			ADD_FAILURE() << "no menu";
			// A reference must be returned, and the ASSERT macros work only in functions returning
			// void, so the failure is recorded and the test left by exception.
			throw std::runtime_error("no menu");
		}
		m_Loop->Step();
		return *menu;
	}
	// Drops the old loop before the new one starts, for tests that run several cases in one body.
	// Registrations and build settings aren't touched here, so a case sets up what it needs
	// afterwards.
	void Restart() {
		m_Loop.reset();
		Calls().clear();
		m_Loop.emplace(0.02f);
	}
};

TEST_F(CheatMenuTest, RowsReadInDictionaryOrderWhateverTheRegistrationOrder) {
	std::vector<std::function<void()>> registrations = SystemCheatRegistrations();
	// A fixed seed, so a failing order comes back on the next run.
	std::mt19937 generator(12);
	std::shuffle(registrations.begin(), registrations.end(), generator);
	for (const std::function<void()>& registration : registrations) {
		registration();
	}
	const CheatMenuCanvas& menu = Menu();
	// Dictionary order ignores case: "Set key count" stands before "Set Passenger Count", where
	// comparing character codes would put the capital P first.
	const std::vector<std::string> expected{"Active Following Hand",
	                                        "Cheats : Show hidden elements",
	                                        "Enable ambience sounds",
	                                        "Force Passenger Idle Movement",
	                                        "Force Selected Skin",
	                                        "Set current level",
	                                        "Set key count",
	                                        "Set Passenger Count",
	                                        "Set skin passenger unlock",
	                                        "Set skin wagon unlock",
	                                        "Set Unlocked Looping"};
	EXPECT_EQ(RowTexts(), expected);
	// The canvas's own method list must have the same order as the rows on screen.
	std::vector<std::string> methods;
	for (const MethodCall& method : menu.GetMethods()) {
		methods.push_back(CheatMenuCanvas::GetMethodName(method));
	}
	EXPECT_EQ(methods, expected);
}

TEST_F(CheatMenuTest, OnlyADevelopmentBuildThatIsNoPlaytestAndHasItsSettingsHasAMenu) {
	const struct Case {
		bool Development;
		bool Playtest;
		bool SettingsPresent;
		bool Menu;
	} cases[] = {
	    {true, false, true, true},    {true, true, true, false},   {false, false, true, false},
	    {false, true, true, false},   {true, false, false, false}, {true, true, false, false},
	    {false, false, false, false}, {false, true, false, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(::testing::Message() << "development " << c.Development << ", playtest " << c.Playtest
		                                  << ", settings " << c.SettingsPresent);
		Restart();
		// Written anew for each case, which also brings back a file that an earlier case removed.
		WriteBuildSettings(c.Playtest);
		if (!c.SettingsPresent) {
			std::filesystem::remove(m_Folder.Path() / "assets" / "Resources" / "MTBuildSettings.json");
		}
		// Forgets what was loaded before, so the settings are looked up again in the state this
		// case left them.
		Engine::Resources::ResetForTests();
		Engine::Application::SetDevelopmentBuildForTests(c.Development);
		const Engine::Testing::LogCapture log;
		EXPECT_EQ(CreateCheatMenu() != nullptr, c.Menu);
		m_Loop->Step();
		// Looks in the scene too: a null result alone wouldn't show that no canvas was left
		// behind.
		EXPECT_EQ(Engine::Object::FindFirstOfType<CheatMenuCanvas>() != nullptr, c.Menu);
		// Missing settings are reported once in each such case, even outside a development build,
		// so the error doesn't depend on the other two conditions.
		EXPECT_EQ(log.Count(LogType::Error, "[CheatMenu] The build settings \"MTBuildSettings\" could not be loaded, "
		                                    "so there is no cheat menu"),
		          c.SettingsPresent ? 0 : 1);
	}
}

TEST_F(CheatMenuTest, TogglesShowTheirDefaultAndInvokeOnlyWhenChanged) {
	RegisterSystemCheats();
	static_cast<void>(Menu());
	m_Loop->Step(2);
	const struct Case {
		const char* Row;
		bool Shown;
	} cases[] = {{"Cheats : Show hidden elements", true},
	             {"Enable ambience sounds", true},
	             {"Active Following Hand", false},
	             {"Force Selected Skin", false}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Row);
		EXPECT_EQ(Part<Engine::Toggle>(RowNamed(c.Row), "Toggle").isOn(), c.Shown);
		EXPECT_EQ(Part<Engine::Image>(RowNamed(c.Row), "Toggle/Checkmark").sceneObject().activeSelf(), c.Shown);
	}
	// Bringing the toggles to their defaults must not count as a change, or building the menu
	// would fire cheats.
	EXPECT_TRUE(Calls().empty());

	Part<Engine::Toggle>(RowNamed("Active Following Hand"), "Toggle").SetIsOn(true);
	Part<Engine::Toggle>(RowNamed("Cheats : Show hidden elements"), "Toggle").SetIsOn(false);
	// Two toggles changed but one call is recorded: the hidden-elements row runs the real
	// HideEntityCheat, whose effect shows in UIShown instead.
	EXPECT_EQ(Calls(), (std::vector<std::string>{"ActiveFollowingHand True"}));
	EXPECT_FALSE(HideEntityCheat::UIShown());
}

TEST_F(CheatMenuTest, SelectionsStepWithoutSendingAndDisableTheButtonAtEachEnd) {
	RegisterSystemCheats();
	static_cast<void>(Menu());
	// This cheat starts at 3 in a range of 0 to 3, so the row opens at its upper end with Plus
	// disabled.
	CheatMenuSelection& keys = RowNamed<CheatMenuSelection>("Set key count");
	Engine::Button& minus = Part<Engine::Button>(keys, "Minus");
	Engine::Button& plus = Part<Engine::Button>(keys, "Plus");
	EXPECT_EQ(FieldText(keys), "3");
	EXPECT_EQ(Part<Engine::Text>(keys, "Minus/Text").text(), "-1");
	EXPECT_EQ(Part<Engine::Text>(keys, "Plus/Text").text(), "1");
	EXPECT_FALSE(plus.interactable());
	EXPECT_TRUE(minus.interactable());

	Click(minus);
	EXPECT_EQ(FieldText(keys), "2");
	EXPECT_TRUE(plus.interactable());
	EXPECT_TRUE(Calls().empty());
	// Stepping changes just the field; the trigger button is what sends the value, here 3 - 1 = 2.
	Click(Part<Engine::Button>(keys, "Trigger/Button"));
	EXPECT_EQ(Calls(), (std::vector<std::string>{"SetKeyCount 2"}));

	// The opposite end: the level starts at its minimum of 1, so Minus is the disabled one.
	const CheatMenuBase& level = RowNamed("Set current level");
	EXPECT_FALSE(Part<Engine::Button>(level, "Minus").interactable());
	EXPECT_EQ(FieldText(level), "1");
}

TEST_F(CheatMenuTest, SubmittedTextIsClampedShownAndSentInTheRowsForm) {
	const struct Case {
		const char* Text;
		const char* Row;
		const char* Shown;
		const char* Sent; // nullptr: nothing sent
	} cases[] = {
	    {"5", "Set key count", "3", "SetKeyCount 3"},
	    {"", "Set key count", "0", "SetKeyCount 0"},
	    {"50%", "Set Passenger Count", "0.5", "ChangePassangerCount 0.500000"},
	    {"50%", "Set key count", "0.5", "SetKeyCount 0"},
	    {"-", "Set key count", "-", nullptr}, // the typed text stays, nothing else changes
	    {"2147483647", "Set current level", "2147483648", "SetCurrentLevel 2147483647"},
	    {"2.345", "Set Passenger Count", "2.35", "ChangePassangerCount 2.345000"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(::testing::Message() << '"' << c.Text << "\" in " << c.Row);
		Restart();
		RegisterSystemCheats();
		static_cast<void>(Menu());
		auto& row = RowNamed<CheatMenuAdvanced>(c.Row);
		const Engine::Testing::LogCapture log;
		// Set rather than typed, so texts the field's content type would refuse reach the submit too.
		Engine::InputField& field = Part<Engine::InputField>(row, "Value");
		field.ActivateInputField();
		field.SetText(c.Text);
		// Ending the edit is what submits the text, so the checks below can follow without another
		// frame.
		field.DeactivateInputField();
		EXPECT_EQ(FieldText(row), c.Shown);
		EXPECT_EQ(Calls(), c.Sent != nullptr ? std::vector<std::string>{c.Sent} : std::vector<std::string>{});
		// Text that can't be read is logged once with its cheat's name; values that were merely
		// clamped or rounded log nothing.
		EXPECT_EQ(log.CountContaining(LogType::Error, std::string("[CheatMenu] \"") + c.Text +
		                                                  "\" is not a value for the cheat \"" + c.Row + "\""),
		          c.Sent != nullptr ? 0 : 1);
	}
}
TEST_F(CheatMenuTest, TypingAndReturnSubmitsWhatTheFieldsContentTypeLetThrough) {
	RegisterSystemCheats();
	static_cast<void>(Menu());
	auto& keys = RowNamed<CheatMenuAdvanced>("Set key count");
	auto& passengers = RowNamed<CheatMenuAdvanced>("Set Passenger Count");
	// The content type follows the cheat: whole numbers get an integer field, the passenger count
	// a decimal one.
	EXPECT_EQ(Part<Engine::InputField>(keys, "Value").contentType(), Engine::InputField::ContentType::IntegerNumber);
	EXPECT_EQ(Part<Engine::InputField>(passengers, "Value").contentType(),
	          Engine::InputField::ContentType::DecimalNumber);

	Engine::ScriptedInput& typing = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	Engine::InputField& field = Part<Engine::InputField>(keys, "Value");
	field.ActivateInputField();
	// Clears the default 3, which would otherwise remain next to the typed characters.
	field.SetText("");
	const int frame = m_Loop->Frame() + 1;
	// The integer field refuses "a" and ".", so "2" is left when Return arrives a frame later.
	typing.Type(frame, "2a.");
	typing.TapKey(frame + 1, Engine::KeyCode::Return);
	m_Loop->Step(3);
	EXPECT_EQ(FieldText(keys), "2");
	EXPECT_EQ(Calls(), (std::vector<std::string>{"SetKeyCount 2"}));
}

TEST_F(CheatMenuTest, TheFieldShowsValuesInTheDevicesCultureWhileTextIsReadInvariantly) {
	RegisterSystemCheats();
	static_cast<void>(Menu());
	// The culture must be available on the machine; if it isn't, the test stops here before
	// anything is sent.
	ASSERT_TRUE(Engine::Application::TrySetCurrentCulture("fr-FR"));
	auto& count = RowNamed<CheatMenuAdvanced>("Set Passenger Count");
	// The point is read as the decimal separator although French uses a comma, so 12.5 arrives,
	// not 125.
	count.OnInputFieldValidateInput("12.5");
	const std::string shown = FieldText(count);
	// Put back by hand, since the fixture's TearDown doesn't restore the culture. The shown text
	// was copied beforehand.
	Engine::Application::SetCurrentCulture(Engine::Culture::Invariant());
	EXPECT_EQ(shown, "12,5");
	EXPECT_EQ(Calls(), (std::vector<std::string>{"ChangePassangerCount 12.500000"}));
}
} // namespace
} // namespace Tarvo::Cheats::Testing
