#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tarvo::Analytics {
/// One parameter value of an event; std::monostate is none, which is not the empty text.
using AnalyticsValue = std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string>;
/// The parameters of an event, in the order they were added.
using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;
} // namespace Tarvo::Analytics
