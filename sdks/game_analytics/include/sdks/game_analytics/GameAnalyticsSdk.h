#pragma once

#include "engine/core/Event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sdks::GameAnalytics {
namespace Detail {
struct Raiser;
}

enum class AdAction { Undefined = 0, Clicked = 1, Show = 2 };
enum class AdType { Undefined = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3 };
enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

struct GameAnalyticsSettings {
	double InitializationDelaySeconds = 0.2;
	/// After the initialisation; the remote configuration never arrives when RemoteConfigsFail is set.
	double RemoteConfigsDelaySeconds = 0.5;
	bool RemoteConfigsFail = false;
	std::map<std::string, std::string, std::less<>> RemoteConfigs;
	std::string ABTestingId;
	std::string ABTestingVariantId;
};

/// Stand-in for the game-analytics SDK: events sent before the asynchronous initialisation are held and go out with
/// it; everything is recorded in "game_analytics". Main thread only.
class GameAnalyticsSdk {
public:
	static constexpr std::string_view RECORD = "game_analytics";

	[[nodiscard]] static GameAnalyticsSettings& Settings();
	/// Raised once, on a frame after the initialisation, when the remote configuration has arrived.
	[[nodiscard]] static Engine::Event<Detail::Raiser>& OnRemoteConfigsUpdatedEvent();

	static void Initialize();
	[[nodiscard]] static bool IsInitialized();
	static void SetEnabledEventSubmission(bool enabled);
	static void NewAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement);
	/// One to three levels, empty ones sent as they are; levels past the third are dropped with a warning. A score is
	/// sent only when given.
	static void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& levels,
	                                std::optional<int> score = std::nullopt);
	static void NewDesignEvent(std::string_view eventName, std::optional<float> value = std::nullopt);
	/// Reports every impression the ad mediation SDK pays for, with its revenue, from now on.
	static void SubscribeMediationImpressions();

	[[nodiscard]] static bool IsRemoteConfigsReady();
	[[nodiscard]] static std::optional<std::string> GetRemoteConfigsValueAsString(std::string_view key);
	[[nodiscard]] static std::string GetABTestingId();
	[[nodiscard]] static std::string GetABTestingVariantId();
};
} // namespace Sdks::GameAnalytics
