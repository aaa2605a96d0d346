/*
 * Writes each app-events call to the "app_events" record as it arrives, before the initialisation
 * as well as after it: nothing is held back or refused. The settings and the initialised flag
 * share one state object that an engine reset puts back to its defaults. Init goes through the
 * scheduler, whose later callback decides the flag, records the outcome and then tells the caller.
 */
#include "sdks/app_events/AppEventsSdk.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/common/SdkScheduler.h"
#include "sdks/common/SdkState.h"

namespace Sdks::AppEvents {
using Common::JsonObject;

namespace {
struct AppEventsState {
	AppEventsSettings Settings;
	bool Initialized = false;
};

AppEventsState& State() {
	return Common::StateResetWithEngine<AppEventsState>();
}

void Record(const std::string_view call, const Engine::Json& value) {
	Common::SdkRecord::Write(AppEventsSdk::RECORD, JsonObject({{"call", call}, {"value", value}}));
}
} // namespace

AppEventsSettings& AppEventsSdk::Settings() {
	return State().Settings;
}

void AppEventsSdk::Init(std::function<void()> onInitComplete) {
	Common::SdkRecord::Write(RECORD, JsonObject({{"call", "Init"}}));
	Common::SdkScheduler::After(State().Settings.InitializationDelaySeconds, [onInitComplete =
	                                                                              std::move(onInitComplete)] {
		// InitializationFails is read when the callback runs, so a change made after Init still
		// counts; the delay was already fixed by Init. The flag is set before the caller's
		// function runs, so IsInitialized gives the outcome inside it.
		State().Initialized = !State().Settings.InitializationFails;
		Common::SdkRecord::Write(RECORD,
		                         JsonObject({{"callback", "OnInitComplete"}, {"initialized", State().Initialized}}));
		// An empty std::function throws when called, so Init accepts one and merely skips it.
		if (onInitComplete) {
			onInitComplete();
		}
	});
}

bool AppEventsSdk::IsInitialized() {
	return State().Initialized;
}

void AppEventsSdk::ActivateApp() {
	// The value is the initialised flag, so the record shows whether an activation came before the
	// initialisation.
	Record("ActivateApp", State().Initialized);
}

void AppEventsSdk::SetAdvertiserIDCollectionEnabled(const bool enabled) {
	Record("SetAdvertiserIDCollectionEnabled", enabled);
}

void AppEventsSdk::SetAutoLogAppEventsEnabled(const bool enabled) {
	Record("SetAutoLogAppEventsEnabled", enabled);
}

void AppEventsSdk::LogAppEvent(const std::string_view eventName, const std::optional<float> valueToSum,
                               const std::optional<Engine::Json>& parameters) {
	Engine::Json entry = JsonObject({{"call", "LogAppEvent"}, {"eventName", eventName}});
	// An absent value or parameter set is written as an explicit null, so both keys stand in each
	// LogAppEvent entry.
	entry.Set("valueToSum", valueToSum ? Engine::Json(static_cast<double>(*valueToSum)) : Engine::Json());
	entry.Set("parameters", parameters.value_or(Engine::Json()));
	Common::SdkRecord::Write(RECORD, std::move(entry));
}
} // namespace Sdks::AppEvents
