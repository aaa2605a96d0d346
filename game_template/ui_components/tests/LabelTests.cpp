/*
 * Tests the texts that LevelText and VersionText write. The fixture builds a temporary data folder
 * with a small localization table and a loaded level record, so the expected strings do not depend
 * on the machine's own settings. Tests that need a localization engine add it themselves, and then
 * step the loop through the label's wait.
 */
#include "game_template/ui_components/LevelText.h"
#include "game_template/ui_components/VersionText.h"

#include "game_template/core/StateManager.h"
#include "game_template/save_system/BaseData.h"
#include "game_template/save_system/LevelBasedData.h"
#include "game_template/save_system/Save.h"

#include "toolkit/localization/LocalizationEngine.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Quennel::GameTemplate::UIWidget {
namespace {
using Quennel::SaveSystem::BaseData;
using Quennel::SaveSystem::LevelBasedData;
using Quennel::SaveSystem::Save;

// Uses 0.05 s frames, so the label's 0.2 s wait takes four of them.
class LabelTest : public ::testing::Test {
protected:
	LabelTest() {
		// Both folders are set before the stores are reloaded, so that the reload meets the
		// temporary paths.
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		m_Environment.Set("BRENK_ASSETS_DIR", (m_Folder.Path() / "assets").string());
		Engine::PreferenceStore::ReloadForTests();
		Engine::Resources::ResetForTests();
		const std::filesystem::path table = m_Folder.Path() / "assets" / "Resources" / "Localization.csv";
		std::filesystem::create_directories(table.parent_path());
		// The table's columns are split by semicolons, and #X# marks the place of the number.
		std::ofstream(table, std::ios::binary) << "ID;ENG;FRA\nGeneric/LevelX;Level #X#;Niveau #X#\n";
		Engine::Application::SetSystemLanguage(Engine::Language::English);
		(void)Save::Load<LevelBasedData>(nullptr, Save::KEYNAME);
		// The record is loaded just above, as it is used here without a null check. Level 4 shows
		// as 5.
		BaseData::GetInstance<LevelBasedData>()->level = 4;
	}
	~LabelTest() override {
		// The destructor body runs before the members are destroyed, so the temporary folder and
		// environment still exist during these resets.
		Engine::Application::ResetSystemLanguage();
		Engine::Resources::ResetForTests();
		Engine::PreferenceStore::ReloadForTests();
	}

	static void CreateLocalization() {
		Engine::SceneObject& object = Engine::SceneObject::Create("Localization");
		// Inactive until the table's name is set, so the engine starts with it.
		object.SetActive(false);
		object.AddComponent<Tarvo::Localization::LocalizationEngine>().m_LocalizationCSV = "Localization";
		object.SetActive(true);
	}

	Engine::Testing::TestLoop m_Loop{0.05f};
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
};

TEST_F(LabelTest, LevelLabelShowsAfterItsWaitAndOnEveryReturnToTheMenu) {
	CreateLocalization();
	// Created before the label's first frame, the moment when LevelText looks for a StateManager
	// to subscribe to.
	StateManager& states = Engine::SceneObject::Create("States").AddComponent<StateManager>();
	Engine::SceneObject& object = Engine::SceneObject::Create("Level");
	Engine::Text& label = object.AddComponent<Engine::Text>();
	label.SetText("authored");
	object.AddComponent<LevelText>();
	// The first frame runs Start, which blanks the authored text and begins the wait.
	m_Loop.Step();
	EXPECT_EQ(label.text(), "");
	m_Loop.Step(3);
	EXPECT_EQ(label.text(), "") << "0.15 s after the first frame";
	// The fourth frame after the first completes the 0.2 s.
	m_Loop.Step();
	EXPECT_EQ(label.text(), "LEVEL 5");

	BaseData::GetInstance<LevelBasedData>()->level = 11;
	// A state other than MENU leaves the old text, although the record has already changed.
	states.ChangeState(State::INGAME);
	EXPECT_EQ(label.text(), "LEVEL 5");
	// The text is checked without another step, as the change reaches the label within this call.
	// Level 11 shows as 12.
	states.ChangeState(State::MENU);
	EXPECT_EQ(label.text(), "LEVEL 12");
}

// With no engine in the scene the label shows the error text instead of staying blank.
TEST_F(LabelTest, LevelLabelWithoutALocalizationEngine) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Level");
	Engine::Text& label = object.AddComponent<Engine::Text>();
	object.AddComponent<LevelText>();
	// One frame for Start, four for the wait and one to spare.
	m_Loop.Step(6);
	EXPECT_EQ(label.text(), Tarvo::Localization::LocalizationEngine::LOCALIZATION_ERROR);
}

TEST_F(LabelTest, VersionLabelShowsThePrefixAndTheVersion) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Version");
	Engine::Text& label = object.AddComponent<Engine::Text>();
	auto& version = object.AddComponent<Quennel::UI::WidgetsText::VersionText>();
	// Set before the step, since the text is written once, at the first frame.
	version.SetLabel(&label);
	m_Loop.Step();
	// The prefix is left at its default.
	EXPECT_EQ(label.text(), "V " + Engine::Application::Version());
}
} // namespace
} // namespace Quennel::GameTemplate::UIWidget
