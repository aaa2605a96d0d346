#pragma once

#include "toolkit/color_palette/ColorData.h"

#include "engine/json/Json.h"

#include <memory>
#include <string_view>

namespace Tarvo::ColorPalette {
/// One palette: a colour for every identifier of the scene's table. Stored as a data asset
/// {"m_SavedColors": {"keys": [...], "values": [ColorData...]}, "m_DataSaved": bool}.
class ColorPaletteData {
public:
	std::unique_ptr<StringColorDataDictionary> m_SavedColors =
	    StringColorDataDictionary::New<StringColorDataDictionary>();

	ColorPaletteData() = default;
	ColorPaletteData(const ColorPaletteData& other);
	ColorPaletteData& operator=(const ColorPaletteData& other);

	static void FromJson(const Engine::Json& json, ColorPaletteData& data);
	/// A copy of the data asset of that resource name, so that editing it at run time leaves the loaded asset alone;
	/// null, with the loader's warning, when there is none.
	[[nodiscard]] static std::shared_ptr<ColorPaletteData> Load(std::string_view resourceName);

	/// Saving assets is an editor matter: nothing happens at run time.
	void SaveData() {}

private:
	// Editor state; nothing at run time reads it.
	bool m_DataSaved = true;
};
} // namespace Tarvo::ColorPalette
