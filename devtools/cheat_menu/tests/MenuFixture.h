/*
 * Gives the menu tests a clean start: a temporary assets folder with build settings, emptied
 * static registries and a new loop with frames of 0.02 s. SetUp points the engine at the folder
 * before resetting the resources and starts the loop last, once the state it runs on is ready.
 * TearDown ends the loop first and then clears that state again, as it is static and would reach
 * the next test.
 */
#pragma once

#include "SystemCheats.h"
#include "devtools/cheat_menu/CheatMenuCanvas.h"
#include "devtools/cheat_menu/HideEntityCheat.h"
#include "devtools/cheat_menu/Methods.h"
#include "engine/app/Application.h"
#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/resources/Resources.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace Tarvo::Cheats::Testing {
/// A fresh engine, cheat registry and assets root (holding build settings that say no playtest) for each test,
/// in a development build.
class MenuFixture : public ::testing::Test {
protected:
	void SetUp() override {
		m_Environment.Set("BRENK_ASSETS_DIR", (m_Folder.Path() / "assets").string());
		WriteBuildSettings(false);
		Engine::Resources::ResetForTests();
		Engine::Reflection::CheatRegistry::ResetForTests();
		Engine::Reflection::MarkedEnumerations::ResetForTests();
		Methods::ResetForTests();
		Engine::Application::SetDevelopmentBuildForTests(true);
		HideEntityCheat::ToggleUI(true);
		Calls().clear();
		m_Loop.emplace(0.02f);
	}
	void TearDown() override {
		m_Loop.reset();
		HideEntityCheat::ToggleUI(true);
		Engine::Application::SetDevelopmentBuildForTests(std::nullopt);
		Engine::Reflection::CheatRegistry::ResetForTests();
		Methods::ResetForTests();
		Engine::Resources::ResetForTests();
	}

	/// Writes a file below the assets root.
	void Write(const std::string& relativePath, const std::string& content) const {
		const std::filesystem::path file = m_Folder.Path() / "assets" / relativePath;
		std::filesystem::create_directories(file.parent_path());
		// The temporary stream closes at the end of the statement, so the file is complete when
		// the function returns.
		std::ofstream(file, std::ios::binary) << content;
	}
	void WriteBuildSettings(const bool playtest) const {
		// Yields {"IsPlaytestBuild": false} for a build that is no playtest.
		Write("Resources/MTBuildSettings.json",
		      std::string(R"({"IsPlaytestBuild": )") + (playtest ? "true" : "false") + "}");
	}
	/// Registers the system's cheats in their table order.
	static void RegisterSystemCheats() {
		for (const std::function<void()>& registration : SystemCheatRegistrations()) {
			registration();
		}
	}

	// Declared first and so destroyed last, after the loop and the environment that refer to it.
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
	std::optional<Engine::Testing::TestLoop> m_Loop;
};
} // namespace Tarvo::Cheats::Testing
