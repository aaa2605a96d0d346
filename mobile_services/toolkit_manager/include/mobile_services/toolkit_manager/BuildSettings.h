#pragma once

#include "mobile_services/toolkit_manager/MTSettingsFile.h"

#include "engine/json/Json.h"

#include <string>
#include <string_view>

namespace Tarvo::MobileToolkit {
/// The build settings asset "MTBuildSettings". Only IsPlaytestBuild is read while the game runs: a playtest build
/// shows no banner or interstitial, replaces rewarded videos by a dialog, grants both consents, opens no rating dialog
/// and has no cheat menu.
class BuildSettings : public MTSettingsFile {
public:
	static constexpr std::string_view RESOURCES_PATH = "MTBuildSettings";
	static constexpr std::string_view ASSETS_PATH = "Assets/TarvoConfig/Resources/MTBuildSettings.asset";

	/// The asset, or a fresh one's defaults (after one error) when it is missing.
	[[nodiscard]] static const BuildSettings& GetSettings();
	/// InternationalBundleID followed by "cn".
	[[nodiscard]] std::string GetChineseBundleID() const;

	/// Members of the same names; a missing or mistyped member keeps its default.
	static void FromJson(const Engine::Json& json, BuildSettings& settings);

	bool AutomaticallyGenerateManifest = true;
	bool AutomaticallyGenerateLink = true;
	std::string ChineseProductName;
	std::string InternationalBundleID;
	std::string ChineseEngineServicesProjectID;
	bool IsPlaytestBuild = false;
};
} // namespace Tarvo::MobileToolkit
