#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sdks::Attribution {
enum class AttributionEnvironment { Sandbox = 0, Production = 1 };
enum class AttributionLogLevel { Verbose = 0, Info = 1, Warn = 2, Error = 3, Suppress = 4 };

struct AttributionConfig {
	std::string AppToken;
	AttributionEnvironment Environment = AttributionEnvironment::Production;
	bool AllowSuppressLogLevel = false;
	AttributionLogLevel LogLevel = AttributionLogLevel::Info;
	bool SendInBackground = false;
};

struct AttributionEvent {
	std::string EventToken;
	std::vector<std::pair<std::string, std::string>> CallbackParameters;
	std::vector<std::pair<std::string, std::string>> PartnerParameters;
};

struct AdRevenue {
	std::string Source;
	double Revenue = 0.0;
	std::string Currency;
	std::string AdRevenueNetwork;
	std::string AdRevenueUnit;
	std::string AdRevenuePlacement;
};

struct AttributionSettings {
	double StartDelaySeconds = 0.2;
};

/// Stand-in for the attribution SDK: starts a while after Start, holding what it is given until then; everything is
/// recorded in "attribution", the app token only as present or absent. Main thread only.
class AttributionSdk {
public:
	static constexpr std::string_view RECORD = "attribution";

	[[nodiscard]] static AttributionSettings& Settings();
	static void Start(const AttributionConfig& config);
	[[nodiscard]] static bool IsStarted();
	static void TrackEvent(const AttributionEvent& event);
	static void TrackAdRevenue(const AdRevenue& adRevenue);
	/// false turns data sharing with other parties off.
	static void TrackThirdPartySharing(bool enabled);
	static void UpdateConversionValue(int value);
	static void GdprForgetMe();
};
} // namespace Sdks::Attribution
