#pragma once

#include <string_view>

namespace Tarvo::Analytics {
/// The parameter names of the facade's standard events.
struct AnalyticsParameters {
	static constexpr std::string_view Placement = "placement";
	static constexpr std::string_view Network = "network";
	static constexpr std::string_view Count = "count";
	static constexpr std::string_view Index = "index";
	static constexpr std::string_view Score = "score";
	static constexpr std::string_view Progression = "progression";
};
} // namespace Tarvo::Analytics
