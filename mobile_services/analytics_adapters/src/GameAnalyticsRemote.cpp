/*
 * Carries the remote configuration of the game analytics SDK into the game's remote settings, and
 * logs the A/B test variant when there is one. Initialize waits for the SDK's update,
 * HandleWhenReady then waits for the settings and the analytics facade, and Handle does the
 * transfer. The steps share one RemoteState, which lets the transfer run once per engine run.
 */
#include "mobile_services/analytics_adapters/GameAnalyticsRemote.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/remote_settings/RemoteSettings.h"

#include "sdks/common/SdkState.h"
#include "sdks/game_analytics/GameAnalyticsSdk.h"

namespace Tarvo::Analytics::GameAnalytics {
namespace {
using Sdk = Sdks::GameAnalytics::GameAnalyticsSdk;

// Moves from SdkUpdated active, to Pending once the configuration has arrived, to Handled after
// the transfer begins.
struct RemoteState {
	Engine::Subscription SdkUpdated;
	bool Pending = false;
	bool Handled = false;
	Engine::Subscription SettingsReady;
	Engine::Subscription FacadeReady;
};

RemoteState& State() {
	return Sdks::Common::StateResetWithEngine<RemoteState>();
}
} // namespace

void GameAnalyticsRemote::Initialize() {
	RemoteState& state = State();
	// Repeated calls are ignored at every stage, so a second Initialize cannot cause a second
	// transfer.
	if (state.Handled || state.Pending || state.SdkUpdated.IsActive()) {
		return;
	}
	state.SdkUpdated = Sdk::OnRemoteConfigsUpdatedEvent().Subscribe([] { OnRemoteConfigsUpdated(); });
}

void GameAnalyticsRemote::OnRemoteConfigsUpdated() {
	RemoteState& state = State();
	// Dropping the subscription means later updates in the same run are not picked up.
	state.SdkUpdated.Reset();
	state.Pending = true;
	HandleWhenReady();
}

void GameAnalyticsRemote::HandleWhenReady() {
	RemoteState& state = State();
	if (!state.Pending) {
		return;
	}
	// Both must be up: the values need their declarations and the A/B event needs the backends.
	if (!RemoteSettings::Initialized() || !TvAnalytics::IsInitialized()) {
		// The two subscriptions are made together, so checking one is enough to avoid doubling
		// them when the first of the two systems reports in and the other is still missing.
		if (!state.SettingsReady.IsActive()) {
			state.SettingsReady = RemoteSettings::OnInitialize().Subscribe([] { HandleWhenReady(); });
			state.FacadeReady = TvAnalytics::OnInitialized().Subscribe([] { HandleWhenReady(); });
		}
		return;
	}
	// The state is settled before Handle runs, so a nested call to HandleWhenReady returns at the
	// Pending check.
	state.Pending = false;
	state.Handled = true;
	state.SettingsReady.Reset();
	state.FacadeReady.Reset();
	Handle();
}

void GameAnalyticsRemote::Handle() {
	// An empty test id means the player is in no test, and no event is logged.
	if (const std::string testId = Sdk::GetABTestingId(); !testId.empty()) {
		TvAnalytics::LogEvent("ABTest:" + testId + ":" + Sdk::GetABTestingVariantId());
	}
	RemoteSettings::Values values;
	// Only keys the settings declare are asked for, and those without a remote value are left out
	// of the update.
	for (const std::string& key : RemoteSettings::GetVariableKeys()) {
		if (std::optional<std::string> value = Sdk::GetRemoteConfigsValueAsString(key)) {
			values.emplace(key, std::move(*value));
		}
	}
	RemoteSettings::UpdateConfig(values);
}
} // namespace Tarvo::Analytics::GameAnalytics
