/*
 * Measures the connection by polling a ping once per frame and keeps the latest result for static
 * queries. Start either records a failure at once or begins a routine that tests, waits and starts
 * its successor. Both paths end in InternetCheckCompleted, which also settles whether this run
 * holds the first test ever.
 */
#include "mobile_services/internet_checker/InternetChecker.h"

#include "mobile_services/analytics/TvAnalytics.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/network/Ping.h"

namespace Tarvo::MobileToolkit {
bool InternetChecker::HasHQConnection() {
	const InternetChecker* checker = _Instance();
	return checker == nullptr || checker->m_HasHQConnection.value_or(true);
}

bool InternetChecker::HasTestedConnection() {
	const InternetChecker* checker = _Instance();
	return checker != nullptr && checker->m_FirstTestDone;
}

void InternetChecker::SendAnalytics() {
	if (const InternetChecker* checker = _Instance()) {
		checker->_SendAnalytics();
	}
}

void InternetChecker::_SendAnalytics() const {
	if (!m_HasHQConnection) {
		return;
	}
	const Analytics::AnalyticsData data{{std::string(ANALYTICSPARAMETER_CONNECTION_QUALITY), *m_HasHQConnection}};
	if (m_IsFirstConnection) {
		Analytics::TvAnalytics::LogEvent(ANALYTICS_FIRST_CONNECTION_EVENT, data);
	}
	Analytics::TvAnalytics::LogEvent(ANALYTICS_CONNECTION_EVENT, data);
}

void InternetChecker::Start() {
	// Created before either path below, since InternetCheckCompleted reads and sets it.
	s_FirstConnectionTest =
	    std::make_unique<PrefsFields::BoolPrefsField>(std::string(FIRST_CONNECTION_TEST_KEY), false);
	if (Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable) {
		InternetCheckCompleted(false);
		// No routine is started here, so the poor result stands even if the network comes back
		// later.
		return;
	}
	StartRoutine(PingRoutine());
}

Engine::Routine InternetChecker::PingRoutine() {
	std::optional<bool> result;
	{
		// The block ends the ping's life before the long wait.
		const Engine::Ping ping(m_PingAddress);
		float clock = 0.0f;
		while (clock < PING_TIMEOUT) {
			if (ping.isDone()) {
				// A ping can finish by failing, which a negative time marks.
				result = ping.time() >= 0;
				break;
			}
			clock += Engine::Time::UnscaledDeltaTime();
			co_await nullptr;
		}
	}
	InternetCheckCompleted(result.value_or(false));
	co_await Engine::Wait::SecondsRealtime(TIME_BETWEEN_PINGS);
	// Each round is a new routine and reads the address afresh.
	StartRoutine(PingRoutine());
}

void InternetChecker::InternetCheckCompleted(const bool available) {
	if (!m_FirstTestDone) {
		// The stored flag is examined only on the run's first test, so m_IsFirstConnection keeps
		// its value through later ones.
		if (s_FirstConnectionTest != nullptr && !s_FirstConnectionTest->GetValue()) {
			s_FirstConnectionTest->SetValue(true);
			s_FirstConnectionTest->Save(true);
			m_IsFirstConnection = true;
		}
		m_FirstTestDone = true;
	}
	m_HasHQConnection = available;
}
} // namespace Tarvo::MobileToolkit
