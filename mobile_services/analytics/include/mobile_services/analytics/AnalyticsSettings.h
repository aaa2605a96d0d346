#pragma once

#include "mobile_services/analytics/RemoteVariable.h"

#include "mobile_services/toolkit_manager/MTSettingsFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Analytics {
enum class ForcedAttributionPlatform : int32_t { Default = 0, Tenjin = 1, Adjust = 2 };

/// The analytics settings asset "MTAnalyticsSettings". Tokens and event names are authored per game and empty by
/// default; none is part of the program, and none is ever logged.
class AnalyticsSettings : public MobileToolkit::MTSettingsFile {
public:
	static constexpr std::string_view RESOURCES_PATH = "MTAnalyticsSettings";
	static constexpr std::string_view ASSETS_PATH = "Assets/TarvoConfig/Resources/MTAnalyticsSettings.asset";

	/// The asset, or a fresh one's defaults (after one error) when it is missing.
	[[nodiscard]] static const AnalyticsSettings& GetSettings();
	/// Whether attribution by platform may start: nothing forced, or platform forced.
	[[nodiscard]] bool ShouldInstantiateAttribution(ForcedAttributionPlatform platform) const;
	[[nodiscard]] const std::string& GetAdjustAppToken() const { return Adjust_AppToken; }
	[[nodiscard]] const std::string& GetAdjustInterShowEvent() const { return Adjust_InterShowEvent; }
	[[nodiscard]] const std::string& GetAdjustRewardShowEvent() const { return Adjust_RewardedShowEvent; }

	/// Members of the same names; a missing or mistyped member keeps its default. Enumerations are numbers or
	/// member names.
	static void FromJson(const Engine::Json& json, AnalyticsSettings& settings);

	bool SendAnalyticsInDebug = false;
	bool SendConnectionEvents = false;
	std::vector<RemoteVariable> RemoteSettings;
	std::string TenjinAPIKey;
	std::string Adjust_AppToken;
	std::string Adjust_AppTokenChina;
	bool Adjust_ForceSandboxMode = false;
	std::string Adjust_InterShowEvent;
	std::string Adjust_InterShowEventChina;
	std::string Adjust_RewardedShowEvent;
	std::string Adjust_RewardedShowEventChina;
	ForcedAttributionPlatform ForcedAttribution_International = ForcedAttributionPlatform::Default;
	ForcedAttributionPlatform ForcedAttribution_China = ForcedAttributionPlatform::Default;
};
} // namespace Tarvo::Analytics
