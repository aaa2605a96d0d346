/*
 * Passes each event straight on to the engine's analytics service, converting the parameters to
 * the service's own type; consent and forget-me calls have no effect here.
 */
#include "mobile_services/analytics/EngineAnalytics.h"

#include "sdks/engine_analytics/EngineAnalyticsService.h"

namespace Tarvo::Analytics {
using Sdks::EngineAnalytics::CustomParameter;
using Sdks::EngineAnalytics::EngineAnalyticsService;

void EngineAnalytics::SetConsent(bool) {}

void EngineAnalytics::GDPRForgetUser() {}

void EngineAnalytics::LogEvent(const std::string_view eventName) {
	EngineAnalyticsService::CustomEvent(eventName);
}

void EngineAnalytics::LogEvent(const std::string_view eventName, const AnalyticsData& data) {
	std::vector<CustomParameter> parameters;
	parameters.reserve(data.size());
	for (const auto& [name, value] : data) {
		// std::visit needs one result type for all alternatives, so the lambda names the service's
		// value type and each held value converts to it.
		parameters.push_back(
		    {name, std::visit([](const auto& held) -> decltype(CustomParameter::Value) { return held; }, value)});
	}
	EngineAnalyticsService::CustomEvent(eventName, parameters);
}

void EngineAnalytics::LogEvent(const std::string_view eventName, const AnalyticsData& data, float) {
	LogEvent(eventName, data);
}
} // namespace Tarvo::Analytics
