#pragma once

#include "mobile_services/analytics/AnalyticsPlatform.h"

#include "engine/core/Event.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Tarvo::Analytics {
/// The one front through which every part of the system reports analytics events: each call goes to every backend,
/// in list order. A backend that throws is logged with its name and the call still reaches the others. A call before
/// the initialisation reaches no backend. Main thread only.
class TvAnalytics {
public:
	static constexpr int32_t MAX_INTER_CRITICAL_PATH = 3;

	/// Appends a backend type to the fixed list the initialisation creates, after the engine's own backend; called
	/// by the package that brings the backend, before the start-up initialises the facade. A type already listed
	/// keeps its place.
	template <typename T>
	requires std::derived_from<T, AnalyticsPlatform>
	static void AddAnalyticsPlatform() {
		AddAnalyticsPlatform(typeid(T), [] { return std::unique_ptr<AnalyticsPlatform>(std::make_unique<T>()); });
	}
	/// Raised once, at the end of the initialisation, after the session start.
	[[nodiscard]] static Engine::Event<TvAnalytics>& OnInitialized();

	/// Appends a step the initialisation runs after creating the backends and before the session start, in every
	/// build and also when no backend is created; called by the package that brings the step, before the start-up
	/// initialises the facade.
	static void AddInitializationStep(std::function<void()> step);

	/// While the consent panel is still to be shown, waits for its acceptance (a one-time consent callback);
	/// otherwise creates the backends (none in a development build unless the settings ask), passes the stored
	/// analytics consent and reports the session start. Runs once.
	static void Initialize();
	[[nodiscard]] static bool IsInitialized();
	/// Asks every backend to forget the player; nothing before the initialisation.
	static void ForgetUser();

	static void LogLevelStarted(int32_t level, std::string_view progressionPhase = "");
	static void LogLevelSuccess(int32_t level, std::optional<int32_t> score = std::nullopt,
	                            std::string_view progressionPhase = "");
	static void LogLevelFailed(int32_t level, std::optional<int32_t> score = std::nullopt,
	                           std::string_view progressionPhase = "");
	static void LogEvent(std::string_view eventName);
	static void LogEvent(std::string_view eventName, const AnalyticsData& data);
	static void LogEvent(std::string_view eventName, const AnalyticsData& data, float valueToSum);
	static void LogSessionFromNotification(int32_t notificationID);
	static void LogFloatingSpaceShown(std::string_view placementID);
	static void LogFloatingSpaceClicked(std::string_view placementID);
	static void LogAdBannerShown(std::string_view placementID, std::optional<std::string_view> networkID);
	static void LogAdBannerClicked(std::string_view placementID, std::optional<std::string_view> networkID);
	static void LogAdInterstitialShown(std::string_view placementID, std::optional<std::string_view> networkID);
	static void LogAdInterstitialClicked(std::string_view placementID, std::optional<std::string_view> networkID);
	static void LogAdRewardedShown(std::string_view placementID, std::optional<std::string_view> networkID);
	static void LogAdRewardedClicked(std::string_view placementID, std::optional<std::string_view> networkID);
	static void LogCriticalPathInterShown(int32_t interID);
	static void LogCriticalPathInterClosed(int32_t interID);

private:
	using Factory = std::function<std::unique_ptr<AnalyticsPlatform>()>;
	static void AddAnalyticsPlatform(std::type_index type, Factory factory);
	static void InitializeBody();
	/// Calls the operation on every backend in list order, logging (with the backend's name) any that throws.
	static void ForEach(std::string_view operation, const std::function<void(AnalyticsPlatform&)>& call);
	static void PassConsent();
};
} // namespace Tarvo::Analytics
