#pragma once

#include "mobile_services/consent_flow/ConsentTemplates.h"

#include "sdks/engine_analytics/EngineAnalyticsService.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace ConsentTesting {
/// A fresh engine on a 405x720 screen with empty prefs, the consent texts of the project and the analytics facade
/// allowed to send in this development build, the consent templates registered.
class ConsentWorld {
public:
	explicit ConsentWorld(const bool withTexts = true) {
		const std::filesystem::path source = std::getenv("BRENK_ASSETS_DIR");
		std::filesystem::create_directories(m_Assets.Path() / "Resources");
		for (const char* code : {"en", "fr", "cn"}) {
			if (withTexts) {
				const std::string file = std::string("Resources/gdpr_") + code + ".json";
				std::filesystem::copy_file(source / file, m_Assets.Path() / file);
			}
		}
		std::ofstream(m_Assets.Path() / "Resources/MTAnalyticsSettings.json") << R"({"SendAnalyticsInDebug": true})";
		Sdk.Environment.Set("BRENK_ASSETS_DIR", m_Assets.Path().string());
		Engine::Resources::ResetForTests();
		Engine::PreferenceStore::ReloadForTests();
		Engine::Screen::Device().SetSize(405, 720);
		Tarvo::MobileToolkit::ConsentTemplates::Register();
	}
	~ConsentWorld() {
		Engine::PreferenceStore::ReloadForTests();
		Engine::Resources::ResetForTests();
	}
	ConsentWorld(const ConsentWorld&) = delete;
	ConsentWorld& operator=(const ConsentWorld&) = delete;

	Engine::Testing::TemporaryFolder m_Assets;
	Sdks::Testing::SdkTestEnvironment Sdk;
};

/// The active object of that name, or nullptr.
inline Engine::SceneObject* FindActive(const std::string_view name) {
	for (Engine::Transform* transform : Engine::Object::FindAllOfType<Engine::Transform>()) {
		if (transform->sceneObject().name() == name && transform->sceneObject().activeInHierarchy()) {
			return &transform->sceneObject();
		}
	}
	return nullptr;
}

/// Clicks the first active button of that name as a pointer would; false when there is none.
inline bool Press(const std::string_view name) {
	for (Engine::Button* button : Engine::Object::FindAllOfType<Engine::Button>()) {
		if (button->sceneObject().name() == name) {
			Engine::PointerEventData click;
			button->OnPointerClick(click);
			return true;
		}
	}
	ADD_FAILURE() << "No active button " << name;
	return false;
}

/// The text of the first active label of that name.
inline std::string LabelText(const std::string_view name) {
	const Engine::SceneObject* object = FindActive(name);
	const Engine::Text* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
	return text != nullptr ? text->text() : "<no label " + std::string(name) + ">";
}

/// The names of the custom events the engine's analytics service received, oldest first.
inline std::vector<std::string> EngineEvents() {
	std::vector<std::string> names;
	for (const Engine::Json& event : Sdks::Testing::SdkTestEnvironment::Recorded(
	         Sdks::EngineAnalytics::EngineAnalyticsService::RECORD, "CustomEvent")) {
		names.push_back(event.GetString("name"));
	}
	return names;
}
} // namespace ConsentTesting
