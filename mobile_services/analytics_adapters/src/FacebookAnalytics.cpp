/*
 * Sends analytics events to the app events SDK and holds them back while that SDK is not
 * initialized. The LogEvent overloads all end in Send, which either logs at once or buffers a
 * copy. FacebookManager's OnInit event triggers the replay, in the order the events were logged.
 */
#include "mobile_services/analytics_adapters/FacebookAnalytics.h"

#include "mobile_services/analytics_adapters/FacebookManager.h"

#include "sdks/app_events/AppEventsSdk.h"

namespace Tarvo::Facebook {
namespace {
using Sdk = Sdks::AppEvents::AppEventsSdk;

// Visits the variant so that numbers, booleans and text keep their own JSON type. An empty value
// still gets its key, with a default-constructed Json behind it.
Engine::Json ToJson(const Analytics::AnalyticsData& data) {
	Engine::Json parameters = Engine::Json::MakeObject();
	for (const auto& [name, value] : data) {
		parameters.Set(name, std::visit(
		                         [](const auto& held) -> Engine::Json {
			                         if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
				                         return Engine::Json();
			                         } else {
				                         return Engine::Json(held);
			                         }
		                         },
		                         value));
	}
	return parameters;
}
} // namespace

FacebookAnalytics::FacebookAnalytics()
    : m_InitSubscription(FacebookManager::OnInit().Subscribe([this] { ShootBufferedEvents(); })) {}

// The buffer is moved out before the loop, so a Send that has to buffer again appends to the
// emptied member and not to the vector being iterated. The clear gives the moved-from vector a
// defined, empty state.
void FacebookAnalytics::ShootBufferedEvents() {
	std::vector<BufferedEvent> buffered = std::move(m_BufferedEvents);
	m_BufferedEvents.clear();
	for (const BufferedEvent& event : buffered) {
		Send(event.EventName, event.Data ? &*event.Data : nullptr, event.ValueToSum);
	}
}

// A call made before initialization changes nothing here. FacebookManager::InitCallback reads the
// stored consent from the profile once the SDK is up.
void FacebookAnalytics::SetConsent(const bool consent) {
	if (Sdk::IsInitialized()) {
		Sdk::SetAdvertiserIDCollectionEnabled(consent);
		Sdk::SetAutoLogAppEventsEnabled(consent);
	}
}

void FacebookAnalytics::LogEvent(const std::string_view eventName) {
	Send(eventName, nullptr, std::nullopt);
}

void FacebookAnalytics::LogEvent(const std::string_view eventName, const Analytics::AnalyticsData& data) {
	Send(eventName, &data, std::nullopt);
}

void FacebookAnalytics::LogEvent(const std::string_view eventName, const Analytics::AnalyticsData& data,
                                 const float valueToSum) {
	Send(eventName, &data, valueToSum);
}

// The data pointer is borrowed for the duration of the call, so buffering copies both the name and
// the data. A null pointer means no parameters, which the SDK receives as nullopt and not as an
// empty object.
void FacebookAnalytics::Send(const std::string_view eventName, const Analytics::AnalyticsData* data,
                             const std::optional<float> valueToSum) {
	if (!Sdk::IsInitialized()) {
		if (data == nullptr && !valueToSum) {
			m_BufferedEvents.emplace_back(std::string(eventName));
		} else {
			m_BufferedEvents.emplace_back(std::string(eventName), data ? *data : Analytics::AnalyticsData{},
			                              valueToSum);
		}
		return;
	}
	Sdk::LogAppEvent(eventName, valueToSum, data ? std::optional<Engine::Json>(ToJson(*data)) : std::nullopt);
}
} // namespace Tarvo::Facebook
