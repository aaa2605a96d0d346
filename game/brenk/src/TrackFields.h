#pragma once

#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Mirrowick::Brenk::Track {
/// The member as a number of Enum, or current when it is missing or no integer.
template <typename Enum> [[nodiscard]] Enum ReadEnum(const Engine::Json& json, std::string_view key, Enum current) {
	const Engine::Json* const value = json.Find(key);
	if (value == nullptr || !value->IsInteger()) {
		return current;
	}
	return static_cast<Enum>(value->AsInt(static_cast<int>(current)));
}
/// The member as an authored path, or none when it is missing or no string.
[[nodiscard]] inline std::optional<std::string> ReadPath(const Engine::Json& json, const std::string_view key) {
	const Engine::Json* const value = json.Find(key);
	if (value == nullptr || !value->IsString()) {
		return std::nullopt;
	}
	return value->AsString();
}

} // namespace Mirrowick::Brenk::Track
