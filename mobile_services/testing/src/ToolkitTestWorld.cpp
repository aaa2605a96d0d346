/*
 * Points asset loading at a temporary folder for one test, and resets the engine's cached state at
 * both ends and after each written asset.
 */
#include "mobile_services/testing/ToolkitTestWorld.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Tarvo::MobileToolkit::Testing {
ToolkitTestWorld::ToolkitTestWorld(const float deltaTime) : Sdk(deltaTime) {
	std::filesystem::create_directories(Assets.Path() / "Resources");
	Sdk.Environment.Set("BRENK_ASSETS_DIR", Assets.Path().string());
	Engine::PreferenceStore::ReloadForTests();
	// Development builds send analytics only when the settings ask.
	WriteAsset("MTAnalyticsSettings", R"({"SendAnalyticsInDebug": true})");
}

ToolkitTestWorld::~ToolkitTestWorld() {
	// This body runs before the members are destroyed, so the temporary folder still exists here.
	Engine::PreferenceStore::ReloadForTests();
	Engine::Resources::ResetForTests();
}

void ToolkitTestWorld::WriteAsset(const std::string_view name, const std::string_view json) {
	// The temporary stream closes the file at the end of this statement, before the reset below.
	std::ofstream(Assets.Path() / "Resources" / (std::string(name) + ".json")) << json;
	Engine::Resources::ResetForTests();
}

void ToolkitTestWorld::ReopenPreferenceStore() {
	Engine::PreferenceStore::ReloadForTests();
}
} // namespace Tarvo::MobileToolkit::Testing
