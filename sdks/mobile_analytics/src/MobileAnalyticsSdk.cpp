/*
 * Records analytics events as JSON entries and imitates an SDK that starts itself. The first
 * recorded call begins the delayed start, and entries made before it are held and then written in
 * order.
 */
#include "sdks/mobile_analytics/MobileAnalyticsSdk.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/common/SdkStartup.h"
#include "sdks/common/SdkState.h"

namespace Sdks::MobileAnalytics {
using Common::JsonObject;

namespace {
struct MobileAnalyticsState {
	MobileAnalyticsSettings Settings;
	Common::SdkStartup Startup{MobileAnalyticsSdk::RECORD};
};

// Gives the startup for recording and sets the start going on the way. Every recorded call comes
// through here, so Start must bear being called repeatedly.
Common::SdkStartup& Startup() {
	MobileAnalyticsState& state = Common::StateResetWithEngine<MobileAnalyticsState>();
	state.Startup.Start(state.Settings.StartDelaySeconds);
	return state.Startup;
}
} // namespace

MobileAnalyticsSettings& MobileAnalyticsSdk::Settings() {
	return Common::StateResetWithEngine<MobileAnalyticsState>().Settings;
}

bool MobileAnalyticsSdk::IsStarted() {
	// Reads the state without going through Startup(), so that asking does not begin the start.
	return Common::StateResetWithEngine<MobileAnalyticsState>().Startup.IsStarted();
}

void MobileAnalyticsSdk::LogEvent(const std::string_view name, const std::vector<Parameter>& parameters) {
	Engine::Json list = Engine::Json::MakeArray();
	for (const Parameter& parameter : parameters) {
		// The kind is kept apart from the value so an integer 1 and a float 1.0 stay told apart in the record.
		const char* const kinds[] = {"integer", "double", "string"};
		// The kind is picked by the variant's alternative, so kinds must keep the order of
		// Parameter::Value: an std::int64_t has index 0 and gives "integer".
		Engine::Json value = std::visit([](const auto& held) { return Engine::Json(held); }, parameter.Value);
		list.PushBack(
		    JsonObject({{"name", parameter.Name}, {"kind", kinds[parameter.Value.index()]}, {"value", value}}));
	}
	Startup().Record(JsonObject({{"call", "LogEvent"}, {"name", name}, {"parameters", list}}));
}

void MobileAnalyticsSdk::SetAnalyticsCollectionEnabled(const bool enabled) {
	Startup().Record(JsonObject({{"call", "SetAnalyticsCollectionEnabled"}, {"enabled", enabled}}));
}
} // namespace Sdks::MobileAnalytics
