#pragma once

#include "engine/json/Json.h"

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
} // namespace Mirrowick::Brenk::Track
