#pragma once

#include "foundations/serializable_dictionaries/SerializableDictionaryV1.h"

#include "engine/json/Json.h"
#include "engine/math/Color.h"

#include <string>

namespace Tarvo::ColorPalette {
/// A named colour of the scene's table or of a palette.
struct ColorData {
	std::string m_Name;
	Engine::Color m_Color;

	ColorData() = default;
	ColorData(std::string name, const Engine::Color& color) : m_Name(std::move(name)), m_Color(color) {}

	/// Reads {"m_Name": text, "m_Color": {"r", "g", "b", "a"}}; a missing member keeps its current value.
	static void FromJson(const Engine::Json& json, ColorData& data);
	[[nodiscard]] Engine::Json ToJson() const;
};

/// Colour identifier (a GUID text) to its named colour.
class StringColorDataDictionary final
    : public SerializableDictionaries::V1::SerializableDictionary<std::string, ColorData> {};

/// A new identifier: a random GUID in its 36-character hyphenated lower-case form.
[[nodiscard]] std::string NewColorID();
} // namespace Tarvo::ColorPalette
