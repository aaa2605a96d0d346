/*
 * Picks, at compile time, the authored-field reader that matches the type of the destination, so
 * that callers name only a key and a member. The value the member holds before the call serves as
 * its default.
 */
#pragma once

#include "AuthoredFields.h"
#include "game/brenk/ObstacleEjection.h"

#include "engine/json/Json.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Mirrowick::Brenk::TrainJson {
// Authored fields of the train's components, by the type of the field: a missing or mistyped field keeps its value.
template <typename T> void Read(const Engine::Json& json, const std::string_view key, T& value) {
	if constexpr (std::is_same_v<T, float>) {
		AuthoredFields::ReadFloat(json, key, value);
	} else if constexpr (std::is_same_v<T, bool>) {
		AuthoredFields::ReadBool(json, key, value);
	} else if constexpr (std::is_same_v<T, int32_t>) {
		AuthoredFields::ReadInt(json, key, value);
	} else if constexpr (std::is_same_v<T, std::string>) {
		AuthoredFields::ReadString(json, key, value);
	} else if constexpr (std::is_same_v<T, Engine::Vector2>) {
		AuthoredFields::ReadVector2(json, key, value);
	} else {
		// The condition depends on T, so a field of an unsupported type stops the build instead of
		// being skipped in silence.
		static_assert(std::is_same_v<T, ObstacleEjection>, "no authored reader for this field type");
		// The forces are read separately: an object that holds only UpForce changes that one and
		// keeps the other two.
		if (const Engine::Json* const found = json.Find(key); found != nullptr && found->IsObject()) {
			AuthoredFields::ReadFloat(*found, "FowardForce", value.FowardForce);
			AuthoredFields::ReadFloat(*found, "UpForce", value.UpForce);
			AuthoredFields::ReadFloat(*found, "RightForce", value.RightForce);
		}
	}
}
} // namespace Mirrowick::Brenk::TrainJson
