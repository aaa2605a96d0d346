#pragma once

#include "mobile_services/analytics/AnalyticsPlatform.h"
#include "mobile_services/toolkit_manager/IInstantiablePlatform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Analytics::GameAnalytics {
/// The game-analytics backend and adapter. As a backend (the facade's own instance) it maps the standard calls onto
/// the SDK's ad, progression and design events; as an adapter its Instantiate alone starts the SDK.
class GameAnalyticsManager : public AnalyticsPlatform, public MobileToolkit::IInstantiablePlatform {
public:
	static constexpr std::string_view AD_UNKNOWN_SDK = "default";
	static constexpr std::string_view PREFIX_LEVEL = "level_";
	static constexpr std::string_view CRITICAL_INTER = "critical_inter";

	/// "level_" and the level with four digits at least, the sign first: 7 gives "level_0007", -1 "level_-0001".
	[[nodiscard]] static std::string LevelText(int32_t level);
	/// The progression levels of a level in a phase: the level text alone without phase; otherwise the phase's
	/// first one or two ":"-separated parts before it (more than two parts: a warning, the rest dropped).
	[[nodiscard]] static std::vector<std::string> ProgressionLevels(int32_t level, std::string_view progressionPhase);

	/// Adds the SDK's component to platformObject, stops its special events' routines, then Initialize; ends at once.
	Engine::Routine Instantiate(Engine::SceneObject& platformObject) override;
	[[nodiscard]] std::string GetName() override { return "GameAnalytics"; }
	/// Starts the SDK, its report of paid ad impressions and the remote-settings listener.
	void Initialize();
	/// Registers this adapter with the toolkit manager (its static initialiser).
	static void RegisterPlatform();

	void LogAdBannerShown(std::string_view placementID, std::optional<std::string_view> networkID) override;
	void LogAdBannerClicked(std::string_view placementID, std::optional<std::string_view> networkID) override;
	void LogAdInterstitialShown(std::string_view placementID, std::optional<std::string_view> networkID) override;
	void LogAdInterstitialClicked(std::string_view placementID, std::optional<std::string_view> networkID) override;
	void LogCriticalPathInterShown(int32_t interID) override;
	void LogCriticalPathInterClosed(int32_t interID) override;
	void LogAdRewardedShown(std::string_view placementID, std::optional<std::string_view> networkID) override;
	void LogAdRewardedClicked(std::string_view placementID, std::optional<std::string_view> networkID) override;
	void LogFloatingSpaceShown(std::string_view placementID) override;
	void LogFloatingSpaceClicked(std::string_view placementID) override;
	void LogLevelStarted(int32_t level, std::string_view progressionPhase) override;
	void LogLevelSuccess(int32_t level, std::optional<int32_t> score, std::string_view progressionPhase) override;
	void LogLevelFailed(int32_t level, std::optional<int32_t> score, std::string_view progressionPhase) override;
	/// The SDK's event submission follows consent.
	void SetConsent(bool consent) override;
	void GDPRForgetUser() override {}
	/// A design event named eventName with every "_" made ":".
	void LogEvent(std::string_view eventName) override;
	/// The data are dropped.
	void LogEvent(std::string_view eventName, const AnalyticsData& data) override;
	/// The data and the value are dropped.
	void LogEvent(std::string_view eventName, const AnalyticsData& data, float valueToSum) override;
};
} // namespace Tarvo::Analytics::GameAnalytics
