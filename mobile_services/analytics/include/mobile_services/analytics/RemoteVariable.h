#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvo::Analytics {
enum class RemoteVariableType : int32_t { String = 0, Int = 1, Float = 2, Double = 3, Bool = 4 };

/// A value the game-analytics service may override, declared in the analytics settings asset; kept as text.
struct RemoteVariable {
	/// Sets the value in use. The settings asset is read-only, but this value is the run's, not authored.
	void UpdateCurrentValue(std::string_view val) const { CurrentValue = val; }

	/// Members "Key", "DefaultValue" and "VariableType" (a number or a member name); others keep their defaults.
	static RemoteVariable FromJson(const Engine::Json& json);

	std::string Key;
	std::string DefaultValue;
	RemoteVariableType VariableType = RemoteVariableType::String;
	mutable std::string CurrentValue;
};
} // namespace Tarvo::Analytics
