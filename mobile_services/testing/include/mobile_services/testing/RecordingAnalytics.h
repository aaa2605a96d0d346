#pragma once

#include "mobile_services/analytics/AnalyticsPlatform.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::MobileToolkit::Testing {
/// An analytics backend that writes every event reaching it as "name {param: value, ...}" into Received().
class RecordingAnalytics : public Analytics::AnalyticsPlatform {
public:
	/// Every event of every recording backend since the last Clear, oldest first.
	[[nodiscard]] static std::vector<std::string>& Received();
	/// Adds this backend to the facade and initialises it; the facade's session start is dropped from Received().
	static void InstallAndInitialize();

	void SetConsent(bool consent) override;
	void GDPRForgetUser() override {}
	void LogEvent(std::string_view eventName) override;
	void LogEvent(std::string_view eventName, const Analytics::AnalyticsData& data) override;
	void LogEvent(std::string_view eventName, const Analytics::AnalyticsData& data, float valueToSum) override;
};
} // namespace Tarvo::MobileToolkit::Testing
