/*
 * Fills the analytics settings and their remote variables from JSON. GetSettings gives the shared
 * settings loader the type and its two paths, and FromJson copies members into an object whose
 * present values serve as the fallbacks. Enumerations pass through one reader that accepts a
 * number or a name.
 */
#include "mobile_services/analytics/AnalyticsSettings.h"

#include <array>

namespace Tarvo::Analytics {
namespace {
// An enumeration member stored as its number or its name; anything else keeps the fallback.
template <typename E, std::size_t N>
E ReadEnum(const Engine::Json* json, const std::array<std::string_view, N>& names, const E fallback) {
	if (json == nullptr) {
		return fallback;
	}
	if (json->IsInteger()) {
		const int value = json->AsInt(-1);
		// Only numbers from 0 to N - 1 are cast, so no value without a name gets through. With the
		// three attribution platforms, 2 gives Adjust, while 3 and -1 give the fallback.
		return value >= 0 && value < static_cast<int>(N) ? static_cast<E>(value) : fallback;
	}
	for (std::size_t index = 0; index < N; ++index) {
		// The comparison is exact, including case: "Adjust" matches and "adjust" ends in the
		// fallback.
		if (json->IsString() && json->AsString() == names[index]) {
			return static_cast<E>(index);
		}
	}
	return fallback;
}

// A name's position is its enumeration value, so both tables must follow the order of their
// enumerations: "Double" at position 3 is RemoteVariableType::Double. A new member needs its name
// here before even its number is accepted.
constexpr std::array<std::string_view, 5> VARIABLE_TYPES = {"String", "Int", "Float", "Double", "Bool"};
constexpr std::array<std::string_view, 3> ATTRIBUTION_PLATFORMS = {"Default", "Tenjin", "Adjust"};
} // namespace

RemoteVariable RemoteVariable::FromJson(const Engine::Json& json) {
	// CurrentValue is not read from the JSON and stays empty until UpdateCurrentValue sets it.
	RemoteVariable variable;
	variable.Key = json.GetString("Key");
	variable.DefaultValue = json.GetString("DefaultValue");
	variable.VariableType = ReadEnum(json.Find("VariableType"), VARIABLE_TYPES, RemoteVariableType::String);
	return variable;
}

const AnalyticsSettings& AnalyticsSettings::GetSettings() {
	return MTSettingsFile::GetSettings<AnalyticsSettings>(RESOURCES_PATH, ASSETS_PATH);
}

bool AnalyticsSettings::ShouldInstantiateAttribution(const ForcedAttributionPlatform platform) const {
	// With Tenjin forced, Tenjin gives true and Adjust false; with Default, both give true, so
	// more than one attribution platform may start.
	return ForcedAttribution_International == ForcedAttributionPlatform::Default ||
	       ForcedAttribution_International == platform;
}

void AnalyticsSettings::FromJson(const Engine::Json& json, AnalyticsSettings& settings) {
	settings.SendAnalyticsInDebug = json.GetBool("SendAnalyticsInDebug", settings.SendAnalyticsInDebug);
	settings.SendConnectionEvents = json.GetBool("SendConnectionEvents", settings.SendConnectionEvents);
	if (const Engine::Json* variables = json.Find("RemoteSettings")) {
		for (const Engine::Json& variable : variables->Elements()) {
			// Variables are appended in the order of the asset, after any the object already
			// holds, and a repeated key is kept as a further entry.
			settings.RemoteSettings.push_back(RemoteVariable::FromJson(variable));
		}
	}
	const auto text = [&json](const std::string_view name, std::string& field) { field = json.GetString(name, field); };
	text("TenjinAPIKey", settings.TenjinAPIKey);
	text("Adjust_AppToken", settings.Adjust_AppToken);
	text("Adjust_AppTokenChina", settings.Adjust_AppTokenChina);
	settings.Adjust_ForceSandboxMode = json.GetBool("Adjust_ForceSandboxMode", settings.Adjust_ForceSandboxMode);
	text("Adjust_InterShowEvent", settings.Adjust_InterShowEvent);
	text("Adjust_InterShowEventChina", settings.Adjust_InterShowEventChina);
	text("Adjust_RewardedShowEvent", settings.Adjust_RewardedShowEvent);
	text("Adjust_RewardedShowEventChina", settings.Adjust_RewardedShowEventChina);
	settings.ForcedAttribution_International = ReadEnum(
	    json.Find("ForcedAttribution_International"), ATTRIBUTION_PLATFORMS, settings.ForcedAttribution_International);
	settings.ForcedAttribution_China =
	    ReadEnum(json.Find("ForcedAttribution_China"), ATTRIBUTION_PLATFORMS, settings.ForcedAttribution_China);
}
} // namespace Tarvo::Analytics
