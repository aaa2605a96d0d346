#pragma once

#include "toolkit/color_palette/ColorData.h"
#include "toolkit/color_palette/ColorPaletteBase.h"
#include "toolkit/color_palette/ColorPaletteData.h"

#include "foundations/core/SingletonComponent.h"

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::ColorPalette {
/// The scene's table of named colours and the palettes that can be loaded into it.
class ColorPaletteManager : public Core::Singletons::SingletonComponent<ColorPaletteManager> {
public:
	static constexpr std::string_view LOG_NULL_PALETTE_DATA_LOAD =
	    "You can't load data in a ColorPaletteData equal to null!";
	static constexpr std::string_view LOG_NULL_PALETTE_DATA_SAVE =
	    "You can't save data in a ColorPaletteData equal to null!";

	using ColorsChangedEvent = Engine::Event<ColorPaletteManager, Tarvo::ColorPalette::ColorPaletteData*>;
	/// Raised, inside LoadColorPalette, after the table's colours changed; the argument is the current palette.
	[[nodiscard]] static ColorsChangedEvent& OnColorsChanged() { return s_OnColorsChanged; }

	[[nodiscard]] StringColorDataDictionary* ColorsDictionary() { return m_ColorsDictionary.get(); }
	[[nodiscard]] const StringColorDataDictionary* ColorsDictionary() const { return m_ColorsDictionary.get(); }
	[[nodiscard]] ColorPaletteBase::ColorPaletteBaseVariables& ColorPaletteBaseVariables() {
		return m_ColorPaletteBaseVariables;
	}
	[[nodiscard]] std::vector<std::shared_ptr<Tarvo::ColorPalette::ColorPaletteData>>& ColorPaletteData() {
		return m_ColorPaletteData;
	}
	/// The palette last loaded by index; null when the index is out of the list or its palette is unset.
	[[nodiscard]] Tarvo::ColorPalette::ColorPaletteData* CurrentLoadedPalette() const;

	/// Brings palette in line with the table (drops identifiers the table lacks, renames, adds missing ones in white),
	/// then appends it to the list.
	void InitializeNewData(const std::shared_ptr<Tarvo::ColorPalette::ColorPaletteData>& palette);
	/// A new identifier for (name, color) in the table and in every palette.
	void AddNewColor(const std::string& name, const Engine::Color& color);
	void RemoveColor(const std::string& ID);
	/// Renames ID in every palette; the table's own entry is left to the caller.
	void UpdateColorName(const std::string& ID, const std::string& name);
	/// Paints the manager's own material slots.
	void ChangeColors();
	/// Loads the palette at its first index in the list; a warning when the list does not hold it.
	void LoadColorPalette(const Tarvo::ColorPalette::ColorPaletteData* palette);
	/// The table takes the palette's colours (names stay), then the manager repaints and raises OnColorsChanged.
	/// A palette lacking one of the table's identifiers changes nothing and logs the missing ones.
	void LoadColorPalette(int index);
	/// Writes every table entry into the palette at index, keeping the palette's other entries.
	void SaveColors(int index);

	[[nodiscard]] bool ColorNameIsValid(std::string_view name) const;
	[[nodiscard]] bool ColorNameAlreadyContains(std::string_view name, const std::string* exceptName = nullptr) const;
	[[nodiscard]] bool
	PaletteDataContainsGUIDNotFoundInColorsDictionary(const Tarvo::ColorPalette::ColorPaletteData& palette,
	                                                  std::vector<std::string>& names) const;
	[[nodiscard]] bool IsPaletteDataEqualToNull(int index, std::string_view message) const;
	[[nodiscard]] bool IsPaletteDataAtIndexEqualToNull(int index) const;

private:
	[[nodiscard]] bool HasColors() const { return m_ColorsDictionary != nullptr && m_ColorsDictionary->Count() > 0; }

	static inline ColorsChangedEvent s_OnColorsChanged;

	std::unique_ptr<StringColorDataDictionary> m_ColorsDictionary =
	    StringColorDataDictionary::New<StringColorDataDictionary>();
	ColorPaletteBase::ColorPaletteBaseVariables m_ColorPaletteBaseVariables;
	std::vector<std::shared_ptr<Tarvo::ColorPalette::ColorPaletteData>> m_ColorPaletteData;
	int m_CurrentLoadedPalette = 0;
};
} // namespace Tarvo::ColorPalette
