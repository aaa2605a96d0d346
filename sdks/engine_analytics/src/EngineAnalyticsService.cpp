/*
 * Records custom analytics events at once, with no startup to wait for. Each parameter becomes an
 * object of name, kind and value in a list that keeps the caller's order.
 */
#include "sdks/engine_analytics/EngineAnalyticsService.h"

#include "sdks/common/SdkRecord.h"

#include <array>

namespace Sdks::EngineAnalytics {
using Common::JsonObject;

void EngineAnalyticsService::CustomEvent(const std::string_view name) {
	// No "parameters" key is written here, whereas an empty list passed to the other overload
	// gives an empty array.
	Common::SdkRecord::Write(RECORD, JsonObject({{"call", "CustomEvent"}, {"name", name}}));
}

void EngineAnalyticsService::CustomEvent(const std::string_view name, const std::vector<CustomParameter>& parameters) {
	// The kind is kept beside the value, so an int32 1, an int64 1 and a float 1.0 stay told apart in the record.
	static constexpr std::array<std::string_view, 7> kinds = {"none",   "int32", "int64", "float",
	                                                          "double", "bool",  "string"};
	Engine::Json list = Engine::Json::MakeArray();
	for (const CustomParameter& parameter : parameters) {
		const Engine::Json value = std::visit(
		    [](const auto& held) -> Engine::Json {
			    if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
				    return nullptr;
			    } else if constexpr (std::is_same_v<std::decay_t<decltype(held)>, float>) {
				    return static_cast<double>(held);
			    } else {
				    return held;
			    }
		    },
		    parameter.Value);
		// index() follows the order of the alternatives in CustomParameter: a float is the fourth,
		// index 3, and kinds[3] is "float". Adding or moving an alternative means changing kinds
		// to match.
		list.PushBack(
		    JsonObject({{"name", parameter.Name}, {"kind", kinds[parameter.Value.index()]}, {"value", value}}));
	}
	Common::SdkRecord::Write(RECORD, JsonObject({{"call", "CustomEvent"}, {"name", name}, {"parameters", list}}));
}
} // namespace Sdks::EngineAnalytics
