/*
 * Converts a named colour to and from JSON and makes the random identifiers that tables and
 * palettes are keyed by. Reading overlays what the JSON holds on the given object, while writing
 * puts out both keys and all four channels.
 */
#include "toolkit/color_palette/ColorData.h"

#include <array>
#include <cstdint>
#include <random>

namespace Tarvo::ColorPalette {
// An absent m_Name, or one that is no string, keeps the name data came in with.
void ColorData::FromJson(const Engine::Json& json, ColorData& data) {
	if (const Engine::Json* name = json.Find("m_Name"); name != nullptr && name->IsString()) {
		data.m_Name = name->AsString();
	}
	if (const Engine::Json* color = json.Find("m_Color"); color != nullptr && color->IsObject()) {
		const auto component = [color](const std::string_view key, const float fallback) {
			const Engine::Json* value = color->Find(key);
			return value != nullptr ? value->AsFloat(fallback) : fallback;
		};
		// The fallbacks are the channels data already holds, so {"r": 1} alone changes red and
		// keeps the other three.
		data.m_Color = Engine::Color(component("r", data.m_Color.r), component("g", data.m_Color.g),
		                             component("b", data.m_Color.b), component("a", data.m_Color.a));
	}
}

Engine::Json ColorData::ToJson() const {
	Engine::Json color = Engine::Json::MakeObject();
	color.Set("r", Engine::Json(static_cast<double>(m_Color.r)));
	color.Set("g", Engine::Json(static_cast<double>(m_Color.g)));
	color.Set("b", Engine::Json(static_cast<double>(m_Color.b)));
	color.Set("a", Engine::Json(static_cast<double>(m_Color.a)));
	Engine::Json json = Engine::Json::MakeObject();
	json.Set("m_Name", Engine::Json(m_Name));
	json.Set("m_Color", std::move(color));
	return json;
}

std::string NewColorID() {
	static constexpr std::array<char, 16> DIGITS{'0', '1', '2', '3', '4', '5', '6', '7',
	                                             '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
	std::random_device device;
	std::array<std::uint8_t, 16> bytes{};
	// Each draw of the device fills four bytes, low byte first: 0x11223344 gives 0x44, 0x33, 0x22,
	// 0x11.
	for (std::size_t i = 0; i < bytes.size(); i += 4) {
		const std::uint32_t bits = device();
		for (std::size_t k = 0; k < 4; ++k) {
			bytes[i + k] = static_cast<std::uint8_t>(bits >> (8 * k));
		}
	}
	// A version-4 random identifier, as the GUID generator makes them.
	bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
	// The top two bits become 10, the variant mark, so 0xFF turns into 0xBF and the fourth group
	// starts with 8, 9, a or b.
	bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
	std::string id;
	id.reserve(36);
	// Hyphens go in before bytes 4, 6, 8 and 10, which gives groups of 8-4-4-4-12 digits: 32
	// digits and 4 hyphens, the 36 reserved.
	for (std::size_t i = 0; i < bytes.size(); ++i) {
		if (i == 4 || i == 6 || i == 8 || i == 10) {
			id.push_back('-');
		}
		id.push_back(DIGITS[bytes[i] >> 4]);
		id.push_back(DIGITS[bytes[i] & 0x0F]);
	}
	return id;
}
} // namespace Tarvo::ColorPalette
