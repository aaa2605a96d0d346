#pragma once

#include "mobile_services/analytics/AnalyticsPlatform.h"

#include "engine/core/Subscription.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvo::Facebook {
/// The app-events backend: events logged before the SDK is initialised wait in a buffer, in order, and go out
/// when FacebookManager::OnInit is raised.
class FacebookAnalytics : public Analytics::AnalyticsPlatform {
public:
	struct BufferedEvent {
		explicit BufferedEvent(std::string eventName) : EventName(std::move(eventName)) {}
		BufferedEvent(std::string eventName, Analytics::AnalyticsData data, std::optional<float> valueToSum)
		    : EventName(std::move(eventName)), Data(std::move(data)), ValueToSum(valueToSum) {}

		std::string EventName;
		std::optional<Analytics::AnalyticsData> Data;
		// Kept, so a buffered event goes out as it would have without the wait.
		std::optional<float> ValueToSum;
	};

	FacebookAnalytics();

	/// Replays the buffer in order, then empties it.
	void ShootBufferedEvents();
	/// Only once the SDK is initialised; before, its initialisation applies the stored consent.
	void SetConsent(bool consent) override;
	void GDPRForgetUser() override {}
	void LogEvent(std::string_view eventName) override;
	void LogEvent(std::string_view eventName, const Analytics::AnalyticsData& data) override;
	void LogEvent(std::string_view eventName, const Analytics::AnalyticsData& data, float valueToSum) override;

private:
	void Send(std::string_view eventName, const Analytics::AnalyticsData* data, std::optional<float> valueToSum);

	std::vector<BufferedEvent> m_BufferedEvents;
	Engine::Subscription m_InitSubscription;
};
} // namespace Tarvo::Facebook
