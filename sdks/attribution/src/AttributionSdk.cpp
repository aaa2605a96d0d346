/*
 * Turns attribution calls into JSON entries for the "attribution" record. Start writes its own
 * entry at once and sets off the delayed startup; the tracking calls hand theirs to that startup,
 * which holds them until it has finished and then writes them in order. Settings and startup share
 * one state object, so an engine reset clears both together.
 */
#include "sdks/attribution/AttributionSdk.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/common/SdkStartup.h"
#include "sdks/common/SdkState.h"

namespace Sdks::Attribution {
using Common::JsonObject;

namespace {
struct AttributionState {
	AttributionSettings Settings;
	// A reset assigns a fresh state in place, and this initialiser supplies the record name again.
	// The started flag and the held entries live in here, so they go with the reset.
	Common::SdkStartup Startup{AttributionSdk::RECORD};
};

AttributionState& State() {
	return Common::StateResetWithEngine<AttributionState>();
}

// Keys are set in list order; an empty list gives an empty object, not null.
Engine::Json ToJson(const std::vector<std::pair<std::string, std::string>>& parameters) {
	Engine::Json object = Engine::Json::MakeObject();
	for (const auto& [key, value] : parameters) {
		object.Set(key, value);
	}
	return object;
}
} // namespace

AttributionSettings& AttributionSdk::Settings() {
	return State().Settings;
}

void AttributionSdk::Start(const AttributionConfig& config) {
	// Written directly, not through Startup.Record, so that it precedes what was held, even when
	// tracking calls came before Start. A repeated Start adds another entry here, though the
	// startup itself ignores it. The log level is stored as its enum number, so the default Info
	// appears as 1.
	Common::SdkRecord::Write(
	    RECORD,
	    JsonObject({{"call", "Start"},
	                {"appToken", config.AppToken.empty() ? "absent" : "present"},
	                {"environment", config.Environment == AttributionEnvironment::Sandbox ? "sandbox" : "production"},
	                {"allowSuppressLogLevel", config.AllowSuppressLogLevel},
	                {"logLevel", static_cast<int>(config.LogLevel)},
	                {"sendInBackground", config.SendInBackground}}));
	// The delay is read at this point; changing StartDelaySeconds afterwards does not move a start
	// under way.
	State().Startup.Start(State().Settings.StartDelaySeconds);
}

bool AttributionSdk::IsStarted() {
	// Turns true only when the delayed work runs on a later frame, not when Start returns.
	return State().Startup.IsStarted();
}

void AttributionSdk::TrackEvent(const AttributionEvent& event) {
	// Event tokens are per-game configuration like the app token, so only their presence is kept.
	State().Startup.Record(JsonObject({{"call", "TrackEvent"},
	                                   {"eventToken", event.EventToken.empty() ? "absent" : "present"},
	                                   {"callbackParameters", ToJson(event.CallbackParameters)},
	                                   {"partnerParameters", ToJson(event.PartnerParameters)}}));
}

void AttributionSdk::TrackAdRevenue(const AdRevenue& adRevenue) {
	State().Startup.Record(JsonObject({{"call", "TrackAdRevenue"},
	                                   {"source", adRevenue.Source},
	                                   {"revenue", adRevenue.Revenue},
	                                   {"currency", adRevenue.Currency},
	                                   {"network", adRevenue.AdRevenueNetwork},
	                                   {"unit", adRevenue.AdRevenueUnit},
	                                   {"placement", adRevenue.AdRevenuePlacement}}));
}

void AttributionSdk::TrackThirdPartySharing(const bool enabled) {
	// Held like the other tracking calls, so an opt-out made before the start is recorded only
	// once the SDK is up.
	State().Startup.Record(JsonObject({{"call", "TrackThirdPartySharing"}, {"enabled", enabled}}));
}

void AttributionSdk::UpdateConversionValue(const int value) {
	State().Startup.Record(JsonObject({{"call", "UpdateConversionValue"}, {"value", value}}));
}

void AttributionSdk::GdprForgetMe() {
	State().Startup.Record(JsonObject({{"call", "GdprForgetMe"}}));
}
} // namespace Sdks::Attribution
