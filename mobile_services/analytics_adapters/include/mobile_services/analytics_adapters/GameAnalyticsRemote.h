#pragma once

namespace Tarvo::Analytics::GameAnalytics {
/// Takes the game-analytics SDK's remote configuration into the remote settings, once per run: it reports the
/// player's A/B test group ("ABTest:" + test + ":" + variant) and hands the declared keys' values over. A
/// configuration that comes before the remote settings and the analytics facade are both initialised waits for
/// them. Main thread only.
class GameAnalyticsRemote {
public:
	/// Listens for the SDK's remote configuration from now on; once it was handled, nothing.
	static void Initialize();

private:
	static void OnRemoteConfigsUpdated();
	static void HandleWhenReady();
	static void Handle();
};
} // namespace Tarvo::Analytics::GameAnalytics
