/*
 * Hands out build settings loaded from a JSON asset by the shared settings loader, and derives the
 * Chinese bundle ID from the international one.
 */
#include "mobile_services/toolkit_manager/BuildSettings.h"

namespace Tarvo::MobileToolkit {
const BuildSettings& BuildSettings::GetSettings() {
	return MTSettingsFile::GetSettings<BuildSettings>(RESOURCES_PATH, ASSETS_PATH);
}

std::string BuildSettings::GetChineseBundleID() const {
	// The suffix is joined without a dot: "com.a.b" becomes "com.a.bcn", and an empty ID gives
	// just "cn".
	return InternationalBundleID + "cn";
}

void BuildSettings::FromJson(const Engine::Json& json, BuildSettings& settings) {
	// The current value is passed as the fallback, so a missing or mistyped member leaves the
	// setting unchanged.
	settings.AutomaticallyGenerateManifest =
	    json.GetBool("AutomaticallyGenerateManifest", settings.AutomaticallyGenerateManifest);
	settings.AutomaticallyGenerateLink = json.GetBool("AutomaticallyGenerateLink", settings.AutomaticallyGenerateLink);
	settings.ChineseProductName = json.GetString("ChineseProductName", settings.ChineseProductName);
	settings.InternationalBundleID = json.GetString("InternationalBundleID", settings.InternationalBundleID);
	settings.ChineseEngineServicesProjectID =
	    json.GetString("ChineseEngineServicesProjectID", settings.ChineseEngineServicesProjectID);
	settings.IsPlaytestBuild = json.GetBool("IsPlaytestBuild", settings.IsPlaytestBuild);
}
} // namespace Tarvo::MobileToolkit
