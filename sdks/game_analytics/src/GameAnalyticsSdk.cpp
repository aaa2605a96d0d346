/*
 * Records game analytics calls as JSON entries and imitates an SDK that starts after a delay.
 * Event calls pass through the shared Startup, which holds them until the start and then writes
 * them in order, while setup calls are written at once. Initialize chains two delays, first the
 * start and then the remote configuration, whose getters give nothing before the second has
 * passed. Settings, startup, readiness and subscriptions share one state object that goes back to
 * its defaults on an engine reset.
 */
#include "sdks/game_analytics/GameAnalyticsSdk.h"

#include "sdks/ad_mediation/MediationSdk.h"
#include "sdks/common/SdkRecord.h"
#include "sdks/common/SdkScheduler.h"
#include "sdks/common/SdkStartup.h"
#include "sdks/common/SdkState.h"

#include "engine/log/Log.h"

#include <vector>

namespace Sdks::GameAnalytics {
using Common::JsonObject;

namespace Detail {
struct Raiser {
	static void Raise(const Engine::Event<Raiser>& event) { event.Raise(); }
};
} // namespace Detail

namespace {
// These tables are indexed by the enumerator's number, so their order must follow the enumerations
// and a new enumerator needs its text here. ProgressionStatus::Complete, for example, must be
// number 2 to give "complete".
constexpr std::string_view AD_ACTIONS[] = {"undefined", "clicked", "show"};
constexpr std::string_view AD_TYPES[] = {"undefined", "banner", "interstitial", "rewarded_video"};
constexpr std::string_view STATUSES[] = {"undefined", "start", "complete", "fail"};

struct GameAnalyticsState {
	GameAnalyticsSettings Settings;
	Common::SdkStartup Startup{GameAnalyticsSdk::RECORD};
	bool RemoteConfigsReady = false;
	// Holds the mediation subscriptions; being non-empty also marks that subscribing has been
	// done.
	std::vector<Engine::Subscription> Impressions;
};

GameAnalyticsState& State() {
	return Common::StateResetWithEngine<GameAnalyticsState>();
}

void ReportImpression(const Sdks::AdMediation::AdInfo& info) {
	State().Startup.Record(JsonObject({{"call", "ImpressionEvent"},
	                                   {"adNetwork", "max"},
	                                   {"network", info.NetworkName},
	                                   {"adUnitId", info.AdUnitIdentifier},
	                                   {"format", info.AdFormat},
	                                   {"revenue", info.Revenue}}));
}
} // namespace

GameAnalyticsSettings& GameAnalyticsSdk::Settings() {
	return State().Settings;
}

Engine::Event<Detail::Raiser>& GameAnalyticsSdk::OnRemoteConfigsUpdatedEvent() {
	// Lives outside GameAnalyticsState, so a reset of that state does not replace this object and
	// references to it stay valid.
	static Engine::Event<Detail::Raiser> event;
	return event;
}

void GameAnalyticsSdk::Initialize() {
	Common::SdkRecord::Write(RECORD, JsonObject({{"call", "Initialize"}}));
	// The remote configuration delay is counted from the start, not from this call, so the values
	// arrive after the sum of both delays. RemoteConfigsFail is read when the start happens; if
	// set, the SDK counts as started but the configuration never becomes ready through this chain.
	State().Startup.Start(State().Settings.InitializationDelaySeconds, [] {
		if (State().Settings.RemoteConfigsFail) {
			return;
		}
		Common::SdkScheduler::After(State().Settings.RemoteConfigsDelaySeconds, [] {
			// Set before the event is raised, so a subscriber can already read the values in its
			// handler.
			State().RemoteConfigsReady = true;
			Common::SdkRecord::Write(RECORD, JsonObject({{"callback", "OnRemoteConfigsUpdated"}}));
			Detail::Raiser::Raise(OnRemoteConfigsUpdatedEvent());
		});
	});
}

bool GameAnalyticsSdk::IsInitialized() {
	return State().Startup.IsStarted();
}

void GameAnalyticsSdk::SetEnabledEventSubmission(const bool enabled) {
	Common::SdkRecord::Write(RECORD, JsonObject({{"call", "SetEnabledEventSubmission"}, {"enabled", enabled}}));
}

void GameAnalyticsSdk::NewAdEvent(const AdAction action, const AdType type, const std::string_view sdkName,
                                  const std::string_view placement) {
	State().Startup.Record(JsonObject({{"call", "NewAdEvent"},
	                                   {"action", AD_ACTIONS[static_cast<int>(action)]},
	                                   {"type", AD_TYPES[static_cast<int>(type)]},
	                                   {"sdkName", sdkName},
	                                   {"placement", placement}}));
}

void GameAnalyticsSdk::NewProgressionEvent(const ProgressionStatus status, const std::vector<std::string>& levels,
                                           const std::optional<int> score) {
	Engine::Json sent = Engine::Json::MakeArray();
	// Only the first three levels are kept. An empty name still takes its place, so later levels
	// do not move up.
	for (std::size_t index = 0; index < levels.size() && index < 3; ++index) {
		sent.PushBack(levels[index]);
	}
	// The warning does not drop the event: four levels are recorded as the first three, and no
	// levels as an empty array.
	if (levels.empty() || levels.size() > 3) {
		Engine::Log::Write(Engine::LogType::Warning,
		                   "[GameAnalyticsSdk] A progression event takes one to three levels");
	}
	Engine::Json entry =
	    JsonObject({{"call", "NewProgressionEvent"}, {"status", STATUSES[static_cast<int>(status)]}, {"levels", sent}});
	// Tests for presence, not for zero: a score of 0 is recorded, a missing one leaves the member
	// out.
	if (score) {
		entry.Set("score", *score);
	}
	State().Startup.Record(std::move(entry));
}

void GameAnalyticsSdk::NewDesignEvent(const std::string_view eventName, const std::optional<float> value) {
	Engine::Json entry = JsonObject({{"call", "NewDesignEvent"}, {"eventName", eventName}});
	if (value) {
		entry.Set("value", static_cast<double>(*value));
	}
	State().Startup.Record(std::move(entry));
}

void GameAnalyticsSdk::SubscribeMediationImpressions() {
	using Sdks::AdMediation::MediationSdk;
	Common::SdkRecord::Write(RECORD, JsonObject({{"call", "SubscribeMediationImpressions"}}));
	// A repeated call is recorded but adds no subscriptions; otherwise each impression would be
	// reported twice.
	if (!State().Impressions.empty()) {
		return;
	}
	const auto report = [](const std::string&, const Sdks::AdMediation::AdInfo& info) { ReportImpression(info); };
	State().Impressions.push_back(MediationSdk::Banner().OnAdRevenuePaidEvent.Subscribe(report));
	State().Impressions.push_back(MediationSdk::Interstitial().OnAdRevenuePaidEvent.Subscribe(report));
	State().Impressions.push_back(MediationSdk::Rewarded().OnAdRevenuePaidEvent.Subscribe(report));
}

bool GameAnalyticsSdk::IsRemoteConfigsReady() {
	return State().RemoteConfigsReady;
}

std::optional<std::string> GameAnalyticsSdk::GetRemoteConfigsValueAsString(const std::string_view key) {
	const auto value = State().Settings.RemoteConfigs.find(key);
	// An unknown key and a configuration that is not ready give the same empty result;
	// IsRemoteConfigsReady tells them apart.
	if (!State().RemoteConfigsReady || value == State().Settings.RemoteConfigs.end()) {
		return std::nullopt;
	}
	return value->second;
}

std::string GameAnalyticsSdk::GetABTestingId() {
	// The id counts as part of the remote configuration, so it is withheld until that is ready.
	return State().RemoteConfigsReady ? State().Settings.ABTestingId : "";
}

std::string GameAnalyticsSdk::GetABTestingVariantId() {
	return State().RemoteConfigsReady ? State().Settings.ABTestingVariantId : "";
}
} // namespace Sdks::GameAnalytics
