/*
 * Drives a menu of fixture cheats through its row controls and checks what reaches the cheats.
 * Every fixture cheat except the throwing one appends a line to the shared Calls list, so the
 * tests can assert both the number and the order of calls. SetUp writes the assets, registers the
 * cheats, creates the menu and steps the loop once; each test then finds its row by name and works
 * the parts inside it.
 */
#include "MenuFixture.h"
#include "RowFinder.h"
#include "devtools/cheat_menu/CheatMenuDropdown.h"
#include "devtools/cheat_menu/CheatMenuSlider.h"
#include "devtools/cheat_menu/CheatsInstall.h"
#include "engine/json/Json.h"
#include "engine/reflection/CheatAttribute.h"
#include "engine/reflection/DoOnceCheatAttribute.h"
#include "engine/reflection/DropdownCheatAttribute.h"
#include "engine/reflection/SliderCheatAttribute.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace Tarvo::Cheats::Testing {
namespace {
using Engine::LogType;
using Engine::Reflection::CheatAttribute;
using Engine::Reflection::CheatRegistry;

// The asset type behind the dropdown. Its colour is what PickSkin records, so a test can tell
// which file was loaded and sent.
struct FixtureSkin {
	std::string Colour;
	static void FromJson(const Engine::Json& json, FixtureSkin& skin) { skin.Colour = json.GetString("Colour", ""); }
};

// Throws without recording anything, so Calls shows only what the other rows sent.
void Explode() {
	throw std::runtime_error("boom");
}
void Reset() {
	Calls().emplace_back("Reset");
}
void UnlockEverything() {
	Calls().emplace_back("UnlockEverything");
}
void PickSkin(const FixtureSkin& skin) {
	Calls().push_back("PickSkin " + skin.Colour);
}
void SetVolume(const float volume) {
	// std::to_string writes a float with six decimals, so 0.25 is recorded as "SetVolume
	// 0.250000".
	Calls().push_back("SetVolume " + std::to_string(volume));
}
void SetLanes(const std::int32_t lanes) {
	Calls().push_back("SetLanes " + std::to_string(lanes));
}

class CheatMenuRowKindsTest : public MenuFixture {
protected:
	// Files and registrations come before CreateCheatMenu, so they are in place by the time the
	// rows are built.
	void SetUp() override {
		MenuFixture::SetUp();
		// The files are written out of alphabetical order, and one carries the DEMO_ prefix, so
		// the dropdown test can see both the sorting and the filtering.
		Write("Resources/CheatSkins/Red.json", R"({"Colour": "red"})");
		Write("Resources/CheatSkins/DEMO_Blue.json", R"({"Colour": "blue"})");
		Write("Resources/CheatSkins/Green.json", R"({"Colour": "green"})");
		const std::string module = "Tarvo.Fixture";
		const std::string type = "Tarvo.Fixture.FixtureCheats";
		CheatRegistry::Register(module, type, "Explode", CheatAttribute("Explode"), &Explode);
		CheatRegistry::Register(module, type, "Reset", CheatAttribute("Reset"), &Reset);
		CheatRegistry::Register(module, type, "UnlockEverything",
		                        Engine::Reflection::DoOnceCheatAttribute("Unlock everything"), &UnlockEverything);
		CheatRegistry::Register(module, type, "PickSkin",
		                        Engine::Reflection::DropdownCheatAttribute(
		                            "Pick skin", std::type_identity<FixtureSkin>{}, "CheatSkins", true),
		                        &PickSkin);
		// The two sliders differ in their last argument: with false a move sends at once, with
		// true the value waits for the trigger button.
		CheatRegistry::Register(module, type, "SetVolume",
		                        Engine::Reflection::SliderCheatAttribute("Music volume", 0.5f, 0.0f, 1.0f, false),
		                        &SetVolume);
		CheatRegistry::Register(module, type, "SetLanes",
		                        Engine::Reflection::SliderCheatAttribute("Lanes", 2, 1, 5, true), &SetLanes);
		ASSERT_NE(CreateCheatMenu(), nullptr);
		// Gives the new objects a first frame before a test looks for rows.
		m_Loop->Step();
	}
};

TEST_F(CheatMenuRowKindsTest, AOneShotReadsDoneAndCannotBePressedAgain) {
	const CheatMenuBase& row = RowNamed("Unlock everything");
	Engine::Button& button = Part<Engine::Button>(row, "Button");
	EXPECT_EQ(Part<Engine::Text>(row, "Button/Text").text(), "Do once");
	Click(button);
	// The second click must do nothing, which is why Calls is expected to hold one entry and not
	// two.
	Click(button);
	EXPECT_EQ(Calls(), (std::vector<std::string>{"UnlockEverything"}));
	EXPECT_EQ(Part<Engine::Text>(row, "Button/Text").text(), "Done");
	EXPECT_FALSE(button.interactable());
}

TEST_F(CheatMenuRowKindsTest, AThrowingCheatIsLoggedWithItsRowAndTheMenuStaysUsable) {
	// The capture has to exist before the click, or the error would be logged without being
	// counted.
	const Engine::Testing::LogCapture log;
	Click(Part<Engine::Button>(RowNamed("Explode"), "Button"));
	EXPECT_EQ(log.Count(LogType::Error, "[CheatMenu] The cheat \"Explode\" failed: boom"), 1);
	Click(Part<Engine::Button>(RowNamed("Reset"), "Button"));
	// Pressing a plain row twice shows that it stays repeatable, unlike a one-shot, and that the
	// earlier exception did not stop later clicks.
	Click(Part<Engine::Button>(RowNamed("Reset"), "Button"));
	EXPECT_EQ(Calls(), (std::vector<std::string>{"Reset", "Reset"}));
}

TEST_F(CheatMenuRowKindsTest, ADropdownOffersNoDemoAssetAndSendsTheChosenOne) {
	const CheatMenuBase& row = RowNamed("Pick skin");
	Engine::Dropdown& dropdown = Part<Engine::Dropdown>(row, "Dropdown");
	// Three files give two options, since the DEMO_ one is left out. The assertion is fatal
	// because the next lines index the list.
	ASSERT_EQ(dropdown.options.size(), 2u);
	EXPECT_EQ(dropdown.options[0].text, "Green");
	EXPECT_EQ(dropdown.options[1].text, "Red");
	EXPECT_EQ(Part<Engine::Text>(row, "Dropdown/Label").text(), "Green");
	// Showing the first option as the initial choice must not send it.
	EXPECT_TRUE(Calls().empty());
	// Opening the list by pointer is not there yet: the choice is made by code.
	dropdown.SetValue(1);
	// The value change has already sent the choice once; the trigger sends it again, which makes
	// the two equal entries below.
	Click(Part<Engine::Button>(row, "Trigger/Button"));
	EXPECT_EQ(Calls(), (std::vector<std::string>{"PickSkin red", "PickSkin red"}));
	EXPECT_EQ(Part<Engine::Text>(row, "Dropdown/Label").text(), "Red");
}

TEST_F(CheatMenuRowKindsTest, SlidersSendOnEveryMoveUnlessTheyNeedTheirButton) {
	auto& volume = RowNamed<CheatMenuSlider>("Music volume");
	EXPECT_EQ(FieldText(volume), "0.5");
	EXPECT_EQ(Part<Engine::Text>(volume, "Min").text(), "0");
	EXPECT_EQ(Part<Engine::Text>(volume, "Max").text(), "1");
	// Dragging is not there yet: the slider is moved by code, as a drag moves it.
	Part<Engine::Slider>(volume, "Slider").SetValue(0.25f);
	EXPECT_EQ(FieldText(volume), "0.25");
	// The submit sends, then moves the slider, which sends again.
	volume.OnInputFieldValidateInput("0.75");
	EXPECT_EQ(Calls(), (std::vector<std::string>{"SetVolume 0.250000", "SetVolume 0.750000", "SetVolume 0.750000"}));
	EXPECT_FLOAT_EQ(Part<Engine::Slider>(volume, "Slider").value(), 0.75f);
	m_Loop->Step();
	// Without a required button the trigger is gone.
	EXPECT_EQ(volume.transform().Find("Trigger"), nullptr);

	// Drops the volume calls, so the emptiness check below speaks for the lanes slider alone.
	Calls().clear();
	auto& lanes = RowNamed<CheatMenuSlider>("Lanes");
	// 3.6 becomes 4, which shows rounding to the nearest whole number; cutting off the fraction
	// would give 3.
	Part<Engine::Slider>(lanes, "Slider").SetValue(3.6f);
	EXPECT_EQ(FieldText(lanes), "4");
	// The field already shows the new value although nothing has been sent: display and sending
	// are separate when the button is required.
	EXPECT_TRUE(Calls().empty());
	Click(Part<Engine::Button>(lanes, "Trigger/Button"));
	EXPECT_EQ(Calls(), (std::vector<std::string>{"SetLanes 4"}));
}
} // namespace
} // namespace Tarvo::Cheats::Testing
