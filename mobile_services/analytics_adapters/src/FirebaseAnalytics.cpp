/*
 * Passes analytics events to the mobile analytics SDK, converting the facade's values to the kinds
 * its parameters hold. Events are not buffered here; they go to the SDK as they arrive.
 */
#include "mobile_services/analytics_adapters/FirebaseAnalytics.h"

#include "sdks/mobile_analytics/MobileAnalyticsSdk.h"

namespace Tarvo::TvFirebase {
namespace {
using Sdks::MobileAnalytics::MobileAnalyticsSdk;
using Sdks::MobileAnalytics::Parameter;

// Narrows the variant to text, 64-bit integer or double. An empty value becomes empty text, so its
// parameter is still sent.
decltype(Parameter::Value) ToParameterValue(const Analytics::AnalyticsValue& value) {
	return std::visit(
	    [](const auto& held) -> decltype(Parameter::Value) {
		    using Held = std::decay_t<decltype(held)>;
		    if constexpr (std::is_same_v<Held, std::monostate>) {
			    // Bool needs its own branch ahead of the integral one, since is_integral_v is true
			    // for bool as well; true is sent as 1 and false as 0.
			    return std::string();
		    } else if constexpr (std::is_same_v<Held, bool>) {
			    return std::int64_t{held ? 1 : 0};
		    } else if constexpr (std::is_integral_v<Held>) {
			    return static_cast<std::int64_t>(held);
		    } else if constexpr (std::is_floating_point_v<Held>) {
			    return static_cast<double>(held);
		    } else {
			    return held;
		    }
	    },
	    value);
}
} // namespace

void FirebaseAnalytics::SetConsent(const bool consent) {
	MobileAnalyticsSdk::SetAnalyticsCollectionEnabled(consent);
}

void FirebaseAnalytics::LogEvent(const std::string_view eventName) {
	MobileAnalyticsSdk::LogEvent(eventName);
}

// Parameters keep the iteration order of data.
void FirebaseAnalytics::LogEvent(const std::string_view eventName, const Analytics::AnalyticsData& data) {
	std::vector<Parameter> parameters;
	parameters.reserve(data.size());
	for (const auto& [name, value] : data) {
		parameters.push_back({name, ToParameterValue(value)});
	}
	MobileAnalyticsSdk::LogEvent(eventName, parameters);
}

// The value to sum is dropped, so a call with 9.0f sends the same event as one without it.
void FirebaseAnalytics::LogEvent(const std::string_view eventName, const Analytics::AnalyticsData& data, float) {
	LogEvent(eventName, data);
}
} // namespace Tarvo::TvFirebase
