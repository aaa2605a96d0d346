#pragma once

#include "mobile_services/analytics/RemoteVariable.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Analytics {
/// Typed values by key that the game-analytics service may override, declared with their defaults in the analytics
/// settings asset. Values are text and are read in the invariant culture: they are data, not the player's numbers.
/// Reads never throw: an undeclared key, a wrong type or a text that does not parse is logged. Main thread only.
class RemoteSettings {
public:
	using Values = std::map<std::string, std::string, std::less<>>;

	/// Raised at the end of every Initialize.
	[[nodiscard]] static Engine::Event<RemoteSettings>& OnInitialize();

	/// Declares the asset's variables (none when it is missing) at their defaults, at once; a key declared twice
	/// keeps its first declaration (warning). Then raises OnInitialize.
	static void Initialize();
	[[nodiscard]] static bool Initialized();
	/// The declared keys in declaration order.
	[[nodiscard]] static std::vector<std::string> GetVariableKeys();
	/// Each declared variable takes its value from values, or keeps its own with a warning; undeclared keys are
	/// ignored. After Timeout nothing changes (warning).
	static void UpdateConfig(const Values& values);
	/// Closes the window: every later UpdateConfig is ignored.
	static void Timeout();

	/// None for an undeclared key or another type.
	[[nodiscard]] static std::optional<std::string> GetString(std::string_view key);
	/// 0 for an undeclared key or another type; the declared default when the value does not parse.
	[[nodiscard]] static int32_t GetInt(std::string_view key);
	[[nodiscard]] static float GetFloat(std::string_view key);
	[[nodiscard]] static double GetDouble(std::string_view key);
	/// false only for "false" in any letter case; false as well for an undeclared key or another type.
	[[nodiscard]] static bool GetBool(std::string_view key);
};
} // namespace Tarvo::Analytics
