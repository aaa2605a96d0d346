#pragma once

#include "mobile_services/analytics/AnalyticsPlatform.h"

namespace Tarvo::Analytics {
/// The backend that sends events to the engine's own analytics service as custom events.
class EngineAnalytics : public AnalyticsPlatform {
public:
	void SetConsent(bool consent) override;
	void GDPRForgetUser() override;
	void LogEvent(std::string_view eventName) override;
	void LogEvent(std::string_view eventName, const AnalyticsData& data) override;
	/// The value is dropped.
	void LogEvent(std::string_view eventName, const AnalyticsData& data, float valueToSum) override;
};
} // namespace Tarvo::Analytics
