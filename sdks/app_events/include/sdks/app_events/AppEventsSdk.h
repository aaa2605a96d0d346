#pragma once

#include "engine/json/Json.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Sdks::AppEvents {
struct AppEventsSettings {
	double InitializationDelaySeconds = 0.2;
	/// The initialisation ends without the SDK being initialised.
	bool InitializationFails = false;
};

/// Stand-in for the app-events SDK of a social platform; everything is recorded in "app_events". Main thread only.
class AppEventsSdk {
public:
	static constexpr std::string_view RECORD = "app_events";

	[[nodiscard]] static AppEventsSettings& Settings();
	/// The completion callback runs on a later frame, also when the initialisation failed (IsInitialized tells).
	static void Init(std::function<void()> onInitComplete);
	[[nodiscard]] static bool IsInitialized();
	static void ActivateApp();
	static void SetAdvertiserIDCollectionEnabled(bool enabled);
	static void SetAutoLogAppEventsEnabled(bool enabled);
	/// parameters is an object or none.
	static void LogAppEvent(std::string_view eventName, std::optional<float> valueToSum = std::nullopt,
	                        const std::optional<Engine::Json>& parameters = std::nullopt);
};
} // namespace Sdks::AppEvents
