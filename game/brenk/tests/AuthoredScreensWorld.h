/*
 * Builds a test world in which the project's real screen templates can be placed, clicked and
 * inspected. The constructor copies the templates into the test's own resource folder, starts
 * localization and registers the authored types, and only then can Place create a screen. Click
 * and Shown address objects by their path below a root.
 */
#pragma once

#include "ScreenWorld.h"

#include "game/brenk/AuthoredTypes.h"

#include "toolkit/localization/LocalizationEngine.h"

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace BrenkTests {
// The project's own assets, read before a test world points the resources elsewhere.
inline const std::filesystem::path PROJECT_ASSETS = std::getenv("BRENK_ASSETS_DIR") != nullptr
                                                        ? std::filesystem::path(std::getenv("BRENK_ASSETS_DIR"))
                                                        : std::filesystem::path();

// The authored screens of the project placed as the game scene places them, over the skin world.
class AuthoredScreens : public ScreenWorld {
protected:
	AuthoredScreens() {
		// The variable now names the test's folder, while PROJECT_ASSETS still holds the value
		// from program start.
		const std::filesystem::path resources = std::filesystem::path(std::getenv("BRENK_ASSETS_DIR")) / "Resources";
		std::filesystem::create_directories(resources / "Screens");
		for (const char* screen : {"CNV_ChestRoom", "CNV_Shop", "SkinPreviewStage", "CNV_SETTINGS", "CNV_TutoHand"}) {
			// Without copy options this throws if the source is missing or the target already
			// exists.
			std::filesystem::copy_file(PROJECT_ASSETS / "Resources/Screens" / (std::string(screen) + ".json"),
			                           resources / "Screens" / (std::string(screen) + ".json"));
		}
		std::ofstream(resources / "Localization.csv") << "ID;ENG\nGeneric/Get;Get x#X#\n";
		Engine::Application::SetSystemLanguage(Engine::Language::English);
		Engine::SceneObject& localization = Engine::SceneObject::Create("Localization");
		// Inactive while the component is added, so that its CSV name is set before it starts up.
		localization.SetActive(false);
		localization.AddComponent<Tarvo::Localization::LocalizationEngine>().m_LocalizationCSV = "Localization";
		localization.SetActive(true);
		Mirrowick::Brenk::RegisterAuthoredTypes();
	}
	// The language is set for the whole process and would otherwise carry over into later tests.
	~AuthoredScreens() override { Engine::Application::ResetSystemLanguage(); }

	Engine::SceneObject& Place(const std::string_view templateName) {
		Engine::SceneObject* const placed = Engine::Object::Instantiate(std::string(templateName));
		EXPECT_NE(placed, nullptr);
		return *placed;
	}

	static void Click(Engine::SceneObject& root, const std::string& path) {
		Engine::Transform* const found = root.transform().Find(path);
		// A fatal assertion leaves only this helper, not the test that called it.
		ASSERT_NE(found, nullptr) << path;
		Engine::Button* const button = found->GetComponent<Engine::Button>();
		ASSERT_NE(button, nullptr) << path;
		// The event is invoked directly: whether the button is visible or interactable plays no
		// part.
		button->onClick.Invoke();
	}

	static bool Shown(const Engine::SceneObject& root, const std::string& path) {
		const Engine::Transform* const found = root.transform().Find(path);
		// A path that is not found counts as not shown, just like an object below an inactive
		// parent.
		return found != nullptr && found->sceneObject().activeInHierarchy();
	}
};
} // namespace BrenkTests
