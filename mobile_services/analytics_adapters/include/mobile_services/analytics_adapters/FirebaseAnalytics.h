#pragma once

#include "mobile_services/analytics/AnalyticsPlatform.h"

namespace Tarvo::TvFirebase {
/// The mobile-analytics backend: one SDK parameter per data entry, in order, named by its key.
class FirebaseAnalytics : public Analytics::AnalyticsPlatform {
public:
	/// The SDK's analytics collection follows consent.
	void SetConsent(bool consent) override;
	void GDPRForgetUser() override {}
	void LogEvent(std::string_view eventName) override;
	/// Integers as integers, bools as 1 or 0, floating-point numbers as doubles, texts as texts, and none as the
	/// empty text, so no parameter goes missing.
	void LogEvent(std::string_view eventName, const Analytics::AnalyticsData& data) override;
	/// The value is dropped.
	void LogEvent(std::string_view eventName, const Analytics::AnalyticsData& data, float valueToSum) override;
};
} // namespace Tarvo::TvFirebase
