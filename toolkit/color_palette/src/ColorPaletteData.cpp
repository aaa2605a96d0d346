/*
 * Copies palettes, reads them from JSON and loads them by resource name. Each palette owns its
 * table through a unique_ptr, so copying goes entry by entry and two palettes do not share a
 * table.
 */
#include "toolkit/color_palette/ColorPaletteData.h"

#include "foundations/serializable_dictionaries/DictionaryJson.h"

#include "engine/resources/Resources.h"

namespace Tarvo::ColorPalette {
namespace {
// The target is cleared first, so from and to must be different tables: copying a table onto
// itself would empty it. The assignment operator's self check guards against that.
void CopyTable(const StringColorDataDictionary& from, StringColorDataDictionary& to) {
	to.Clear();
	for (const auto& [id, data] : from) {
		to.Set(id, data);
	}
}
} // namespace

ColorPaletteData::ColorPaletteData(const ColorPaletteData& other) : m_DataSaved(other.m_DataSaved) {
	CopyTable(*other.m_SavedColors, *m_SavedColors);
}

ColorPaletteData& ColorPaletteData::operator=(const ColorPaletteData& other) {
	if (this != &other) {
		CopyTable(*other.m_SavedColors, *m_SavedColors);
		m_DataSaved = other.m_DataSaved;
	}
	return *this;
}

void ColorPaletteData::FromJson(const Engine::Json& json, ColorPaletteData& data) {
	// An absent table goes through the same Read call as a present one, as an empty object.
	static const Engine::Json EMPTY = Engine::Json::MakeObject();
	const Engine::Json* saved = json.Find("m_SavedColors");
	SerializableDictionaries::DictionaryJson::Read(saved != nullptr ? *saved : EMPTY, *data.m_SavedColors,
	                                               "m_SavedColors");
	if (const Engine::Json* flag = json.Find("m_DataSaved"); flag != nullptr) {
		data.m_DataSaved = flag->AsBool(true);
	}
}

std::shared_ptr<ColorPaletteData> ColorPaletteData::Load(const std::string_view resourceName) {
	const ColorPaletteData* asset = Engine::Resources::Load<ColorPaletteData>(resourceName);
	// The copy constructor duplicates the table too; with a shared table, edits to the result
	// would reach the loaded asset.
	return asset != nullptr ? std::make_shared<ColorPaletteData>(*asset) : nullptr;
}
} // namespace Tarvo::ColorPalette
