#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Sdks::EngineAnalytics {
/// One parameter of a custom event; a value may be none.
struct CustomParameter {
	std::string Name;
	std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string> Value;
};

/// Stand-in for the engine's own analytics service: custom events are taken at once and recorded in
/// "engine_analytics", parameters in the order given with their kinds. Main thread only.
class EngineAnalyticsService {
public:
	static constexpr std::string_view RECORD = "engine_analytics";

	static void CustomEvent(std::string_view name);
	static void CustomEvent(std::string_view name, const std::vector<CustomParameter>& parameters);
};
} // namespace Sdks::EngineAnalytics
