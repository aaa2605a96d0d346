/*
 * Translates the game's level, ad and custom events into the game analytics SDK's progression, ad
 * and design events. Instantiate prepares the platform object and starts the SDK along with its
 * remote configuration handling. Level events go through ProgressionLevels, which builds the list
 * of dimensions, and ad events go through AdEvent, which fills in a missing network. Custom events
 * keep just their name, because the design event sent here carries no parameters.
 */
#include "mobile_services/analytics_adapters/GameAnalyticsManager.h"

#include "mobile_services/analytics_adapters/GameAnalyticsRemote.h"

#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

#include "sdks/game_analytics/GameAnalyticsComponent.h"
#include "sdks/game_analytics/GameAnalyticsSdk.h"

#include "foundations/core/Debug.h"

#include <algorithm>
#include <cstdlib>

namespace Tarvo::Analytics::GameAnalytics {
namespace {
using Sdk = Sdks::GameAnalytics::GameAnalyticsSdk;
using Sdks::GameAnalytics::AdAction;
using Sdks::GameAnalytics::AdType;
using Sdks::GameAnalytics::ProgressionStatus;

// A missing network is replaced by AD_UNKNOWN_SDK. A network that is present but empty is passed
// on as it is.
void AdEvent(const AdAction action, const AdType type, const std::string_view placementID,
             const std::optional<std::string_view> networkID) {
	Sdk::NewAdEvent(action, type, networkID.value_or(GameAnalyticsManager::AD_UNKNOWN_SDK), placementID);
}
} // namespace

// Pads to at least four digits so that level names sort in numeric order as text. After the
// prefix, 7 gives "0007", 12345 stays "12345" and -7 gives "-0007"; the sign is not counted in the
// padding.
std::string GameAnalyticsManager::LevelText(const int32_t level) {
	// Widened before taking the absolute value, because the magnitude of the smallest int32_t does
	// not fit in 32 bits.
	std::string digits = std::to_string(std::llabs(static_cast<long long>(level)));
	// The check also keeps the unsigned subtraction below from wrapping for levels of five digits
	// or more.
	if (digits.size() < 4) {
		digits.insert(0, 4 - digits.size(), '0');
	}
	return std::string(PREFIX_LEVEL) + (level < 0 ? "-" : "") + digits;
}

// Puts the phase parts first and the level last. With level 7, "world:hard" gives "world", "hard"
// and the level text, while an empty phase gives the level text alone.
std::vector<std::string> GameAnalyticsManager::ProgressionLevels(const int32_t level,
                                                                 const std::string_view progressionPhase) {
	// Without this early return the split below would yield one empty part ahead of the level.
	if (progressionPhase.empty()) {
		return {LevelText(level)};
	}
	std::vector<std::string> parts;
	std::size_t start = 0;
	// Empty parts are kept, so "a::b" splits into "a", "" and "b".
	while (true) {
		const std::size_t colon = progressionPhase.find(':', start);
		// On the last part colon is npos, and the resulting oversized length is clamped by substr
		// to the end of the text.
		parts.emplace_back(progressionPhase.substr(start, colon - start));
		if (colon == std::string_view::npos) {
			break;
		}
		start = colon + 1;
	}
	// Progression events take up to three dimensions, so at most two phase parts leave room for
	// the level. "a:b:c" with level 7 is cut to "a" and "b", then the level text is added.
	if (parts.size() > 2) {
		Debug::LogWarning("[GameAnalytics] Trying to send more than 2 dimensions as progression phase, only the "
		                  "first 2 will be processed");
		parts.resize(2);
	}
	parts.push_back(LevelText(level));
	return parts;
}

// The SDK's component is placed on the object before Initialize starts the SDK.
Engine::Routine GameAnalyticsManager::Instantiate(Engine::SceneObject& platformObject) {
	platformObject.AddComponent<Sdks::GameAnalytics::GameAnalyticsComponent>();
	// The special events component is optional here; when present, its running routines are
	// stopped before the SDK starts.
	if (auto* specialEvents = platformObject.GetComponent<Sdks::GameAnalytics::GameAnalyticsSpecialEvents>()) {
		specialEvents->StopAllRoutines();
	}
	Initialize();
	co_return;
}

// The remote handler is set up in the same call that starts the SDK, so it is listening early for
// the configuration update.
void GameAnalyticsManager::Initialize() {
	Sdk::Initialize();
	Sdk::SubscribeMediationImpressions();
	GameAnalyticsRemote::Initialize();
}

void GameAnalyticsManager::RegisterPlatform() {
	MobileToolkit::MobileToolkitManager::AddInstantiablePlatform<GameAnalyticsManager>(PlatformType::Analytics);
}

void GameAnalyticsManager::LogAdBannerShown(const std::string_view placementID,
                                            const std::optional<std::string_view> networkID) {
	AdEvent(AdAction::Show, AdType::Banner, placementID, networkID);
}

void GameAnalyticsManager::LogAdBannerClicked(const std::string_view placementID,
                                              const std::optional<std::string_view> networkID) {
	AdEvent(AdAction::Clicked, AdType::Banner, placementID, networkID);
}

void GameAnalyticsManager::LogAdInterstitialShown(const std::string_view placementID,
                                                  const std::optional<std::string_view> networkID) {
	AdEvent(AdAction::Show, AdType::Interstitial, placementID, networkID);
}

void GameAnalyticsManager::LogAdInterstitialClicked(const std::string_view placementID,
                                                    const std::optional<std::string_view> networkID) {
	AdEvent(AdAction::Clicked, AdType::Interstitial, placementID, networkID);
}

// Critical interstitials are logged as progression, not as ad events: showing is Start and closing
// is Complete. Both must build the same two dimensions from the same interID for the pair to
// match.
void GameAnalyticsManager::LogCriticalPathInterShown(const int32_t interID) {
	Sdk::NewProgressionEvent(ProgressionStatus::Start, {std::string(CRITICAL_INTER), std::to_string(interID)});
}

void GameAnalyticsManager::LogCriticalPathInterClosed(const int32_t interID) {
	Sdk::NewProgressionEvent(ProgressionStatus::Complete, {std::string(CRITICAL_INTER), std::to_string(interID)});
}

void GameAnalyticsManager::LogAdRewardedShown(const std::string_view placementID,
                                              const std::optional<std::string_view> networkID) {
	AdEvent(AdAction::Show, AdType::RewardedVideo, placementID, networkID);
}

void GameAnalyticsManager::LogAdRewardedClicked(const std::string_view placementID,
                                                const std::optional<std::string_view> networkID) {
	AdEvent(AdAction::Clicked, AdType::RewardedVideo, placementID, networkID);
}

// Floating spaces have no ad type of their own here and no network, so they are sent as Undefined
// with AD_UNKNOWN_SDK.
void GameAnalyticsManager::LogFloatingSpaceShown(const std::string_view placementID) {
	AdEvent(AdAction::Show, AdType::Undefined, placementID, std::nullopt);
}

void GameAnalyticsManager::LogFloatingSpaceClicked(const std::string_view placementID) {
	AdEvent(AdAction::Clicked, AdType::Undefined, placementID, std::nullopt);
}

void GameAnalyticsManager::LogLevelStarted(const int32_t level, const std::string_view progressionPhase) {
	Sdk::NewProgressionEvent(ProgressionStatus::Start, ProgressionLevels(level, progressionPhase));
}

// The score is passed through as an optional, so a missing score stays distinct from a score of 0.
void GameAnalyticsManager::LogLevelSuccess(const int32_t level, const std::optional<int32_t> score,
                                           const std::string_view progressionPhase) {
	Sdk::NewProgressionEvent(ProgressionStatus::Complete, ProgressionLevels(level, progressionPhase), score);
}

void GameAnalyticsManager::LogLevelFailed(const int32_t level, const std::optional<int32_t> score,
                                          const std::string_view progressionPhase) {
	Sdk::NewProgressionEvent(ProgressionStatus::Fail, ProgressionLevels(level, progressionPhase), score);
}

void GameAnalyticsManager::SetConsent(const bool consent) {
	Sdk::SetEnabledEventSubmission(consent);
}

// Colons separate the levels of a design event, so "ad_banner_show" becomes "ad:banner:show".
// Colons already in the name stay, and underscores inside an identifier are split too.
void GameAnalyticsManager::LogEvent(const std::string_view eventName) {
	std::string name(eventName);
	std::replace(name.begin(), name.end(), '_', ':');
	Sdk::NewDesignEvent(name);
}

// The data is dropped here, and the overload with a value below ends up in the same place.
void GameAnalyticsManager::LogEvent(const std::string_view eventName, const AnalyticsData&) {
	LogEvent(eventName);
}

void GameAnalyticsManager::LogEvent(const std::string_view eventName, const AnalyticsData& data, float) {
	LogEvent(eventName, data);
}
} // namespace Tarvo::Analytics::GameAnalytics
