/*
 * Gives a test its own assets folder, and resets the engine's resources and preferences on the way
 * in and out.
 */
#include "mobile_services/analytics_testing/AnalyticsTestWorld.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>

namespace Tarvo::Analytics::Testing {
AnalyticsTestWorld::AnalyticsTestWorld(const std::string_view settingsJson) {
	std::filesystem::create_directories(m_Assets.Path() / "Resources");
	if (!settingsJson.empty()) {
		std::ofstream(m_Assets.Path() / "Resources/MTAnalyticsSettings.json") << settingsJson;
	}
	Sdk.Environment.Set("BRENK_ASSETS_DIR", m_Assets.Path().string());
	// Comes after the folder is filled and the variable set, so that later loads find the new
	// assets.
	Engine::Resources::ResetForTests();
	Engine::PreferenceStore::ReloadForTests();
}

// Runs while Sdk and m_Assets still exist, as members are destroyed after this body.
AnalyticsTestWorld::~AnalyticsTestWorld() {
	Engine::PreferenceStore::ReloadForTests();
	Engine::Resources::ResetForTests();
}
} // namespace Tarvo::Analytics::Testing
