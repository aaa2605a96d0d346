#pragma once

#include "engine/core/Routine.h"
#include "foundations/core/ProtectedSingletonComponent.h"
#include "foundations/prefs_fields/BoolPrefsField.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo::MobileToolkit {
/// Whether the device has a good internet connection: a ping of a public host answered within PING_TIMEOUT, tested
/// when the component starts and again every TIME_BETWEEN_PINGS of real time while the device reported
/// reachability at start. Also remembers across launches whether a connection test was ever completed.
class InternetChecker : public Core::Singletons::ProtectedSingletonComponent<InternetChecker> {
public:
	static constexpr std::string_view PING_ADDRESS = "8.8.8.8";
	static constexpr float PING_TIMEOUT = 2.0f;
	static constexpr float TIME_BETWEEN_PINGS = 120.0f;
	static constexpr std::string_view ANALYTICS_FIRST_CONNECTION_EVENT = "first_connection_group";
	static constexpr std::string_view ANALYTICS_CONNECTION_EVENT = "connection_group";
	static constexpr std::string_view ANALYTICSPARAMETER_CONNECTION_QUALITY = "high_quality";
	static constexpr std::string_view FIRST_CONNECTION_TEST_KEY = "InternetChecker_FirstConnectionTest";

	/// The last test's result; true while no test has completed and when there is no checker.
	[[nodiscard]] static bool HasHQConnection();
	/// Whether the live checker completed a test in this run; false without a checker.
	[[nodiscard]] static bool HasTestedConnection();
	/// Sends "first_connection_group" (only in the run of the first test ever) and "connection_group" with the
	/// flag, once a test has completed; nothing before that or without a checker.
	static void SendAnalytics();

	/// Records one test result; the first of the run marks the first test ever in the stored flag.
	void InternetCheckCompleted(bool available);
	/// The host pinged from the next test on (IPv4 dotted form); PING_ADDRESS unless set.
	void SetPingAddress(std::string address) { m_PingAddress = std::move(address); }

protected:
	void Start() override;

private:
	Engine::Routine PingRoutine();
	void _SendAnalytics() const;

	static inline std::unique_ptr<PrefsFields::BoolPrefsField> s_FirstConnectionTest;
	std::optional<bool> m_HasHQConnection;
	bool m_FirstTestDone = false;
	bool m_IsFirstConnection = false;
	std::string m_PingAddress{PING_ADDRESS};
};
} // namespace Tarvo::MobileToolkit
