#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Sdks::MobileAnalytics {
/// One event parameter: an integer, a floating-point number or a text.
struct Parameter {
	std::string Name;
	std::variant<std::int64_t, double, std::string> Value;
};

struct MobileAnalyticsSettings {
	/// The SDK starts by itself at its first use and sends what it got once started.
	double StartDelaySeconds = 0.2;
};

/// Stand-in for the mobile analytics SDK; everything is recorded in "mobile_analytics". Main thread only.
class MobileAnalyticsSdk {
public:
	static constexpr std::string_view RECORD = "mobile_analytics";

	[[nodiscard]] static MobileAnalyticsSettings& Settings();
	[[nodiscard]] static bool IsStarted();
	static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});
	static void SetAnalyticsCollectionEnabled(bool enabled);
};
} // namespace Sdks::MobileAnalytics
