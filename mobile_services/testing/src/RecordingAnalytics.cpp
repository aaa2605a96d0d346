/*
 * Renders analytics calls as texts in one list shared by all instances, so a caller needs no
 * pointer to the backend the facade created. The overload with a sum builds on the one with data.
 */
#include "mobile_services/testing/RecordingAnalytics.h"

#include "mobile_services/analytics/TvAnalytics.h"

#include <type_traits>
#include <variant>

namespace Tarvo::MobileToolkit::Testing {
namespace {
std::string Describe(const Analytics::AnalyticsValue& value) {
	return std::visit(
	    [](const auto& held) -> std::string {
		    using Held = std::decay_t<decltype(held)>;
		    if constexpr (std::is_same_v<Held, std::monostate>) {
			    // bool needs its own branch, since std::to_string would turn true into "1".
			    return "none";
		    } else if constexpr (std::is_same_v<Held, std::string>) {
			    // The quotes keep the text "1" apart from the number 1.
			    return '"' + held + '"';
		    } else if constexpr (std::is_same_v<Held, bool>) {
			    return held ? "true" : "false";
		    } else {
			    return std::to_string(held);
		    }
	    },
	    value);
}
} // namespace

std::vector<std::string>& RecordingAnalytics::Received() {
	static std::vector<std::string> received;
	return received;
}

void RecordingAnalytics::InstallAndInitialize() {
	Analytics::TvAnalytics::AddAnalyticsPlatform<RecordingAnalytics>();
	Analytics::TvAnalytics::Initialize();
	// Clearing comes last, so it also drops whatever earlier backends had recorded.
	Received().clear();
}

void RecordingAnalytics::SetConsent(const bool consent) {
	Received().push_back(consent ? "consent true" : "consent false");
}

void RecordingAnalytics::LogEvent(const std::string_view eventName) {
	Received().emplace_back(eventName);
}

void RecordingAnalytics::LogEvent(const std::string_view eventName, const Analytics::AnalyticsData& data) {
	std::string text(eventName);
	text += " {";
	for (std::size_t i = 0; i < data.size(); ++i) {
		// Pairs a=1 and b=true give "name {a: 1, b: true}", and empty data gives "name {}".
		text += (i == 0 ? "" : ", ") + data[i].first + ": " + Describe(data[i].second);
	}
	Received().push_back(text + "}");
}

void RecordingAnalytics::LogEvent(const std::string_view eventName, const Analytics::AnalyticsData& data,
                                  const float valueToSum) {
	LogEvent(eventName, data);
	// The call above has just pushed this event, so back() is its text; a sum of 1.5 appends " sum
	// 1.500000".
	Received().back() += " sum " + std::to_string(valueToSum);
}
} // namespace Tarvo::MobileToolkit::Testing
