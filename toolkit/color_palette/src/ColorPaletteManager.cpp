/*
 * Keeps the scene's table of colours, copies palettes into it and saves it back, matching entries
 * by identifier. A load by index checks the palette, checks that it covers the table, copies the
 * colours, paints the manager's own materials and raises the event last, so handlers find the
 * table complete. The table is the authority on names and identifiers: a load takes only colours
 * from a palette. The palette list may hold null, so code that reaches into a palette tests for it
 * first.
 */
#include "toolkit/color_palette/ColorPaletteManager.h"

#include "foundations/core/Debug.h"

#include <algorithm>
#include <string>

namespace Tarvo::ColorPalette {
namespace {
// Letters of the main scripts by code point block (Latin, Greek, Cyrillic and on to the Indic scripts; kana and CJK;
// Hangul), as no locale-free letter class is at hand. UTF-8 is decoded leniently: a stray byte is never a letter.
bool IsLetter(const char32_t code) {
	if (code < 0x80) {
		return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
	}
	// The two code points cut out of the first range are the multiplication and division signs.
	// The ranges take whole blocks, so a Devanagari digit such as U+0966 counts as a letter too.
	return (code >= 0x00C0 && code <= 0x02AF && code != 0x00D7 && code != 0x00F7) ||
	       (code >= 0x0370 && code <= 0x1FFF) || (code >= 0x3040 && code <= 0x9FFF) ||
	       (code >= 0xAC00 && code <= 0xD7A3);
}

// Decodes one code point at a time and stops at the first letter. For the bytes C3 A9 the lead
// gives length 2 and the bits 3, then (3 << 6) | 0x29 is 0xE9, a letter.
bool ContainsLetter(const std::string_view text) {
	for (std::size_t i = 0; i < text.size();) {
		const auto lead = static_cast<unsigned char>(text[i]);
		const std::size_t length = lead < 0x80           ? 1
		                           : (lead >> 5) == 0x6  ? 2
		                           : (lead >> 4) == 0xE  ? 3
		                           : (lead >> 3) == 0x1E ? 4
		                                                 : 0;
		// A byte that cannot lead, or a sequence cut off by the end, is passed over singly, so the
		// loop moves on and later letters still count.
		if (length == 0 || i + length > text.size()) {
			++i;
			continue;
		}
		// The mask strips the length marker from the lead byte, leaving 5, 4 or 3 bits for lengths
		// 2, 3 and 4.
		char32_t code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
		for (std::size_t k = 1; k < length; ++k) {
			code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
		}
		i += length;
		if (IsLetter(code)) {
			return true;
		}
	}
	return false;
}
} // namespace

// The stored index can be any number asked for, as a load stores it before checking, and callers
// can change the list through ColorPaletteData(); so the range is tested at each call. The list
// keeps its share of ownership of the result.
ColorPaletteData* ColorPaletteManager::CurrentLoadedPalette() const {
	if (m_CurrentLoadedPalette < 0 || static_cast<std::size_t>(m_CurrentLoadedPalette) >= m_ColorPaletteData.size()) {
		return nullptr;
	}
	return m_ColorPaletteData[static_cast<std::size_t>(m_CurrentLoadedPalette)].get();
}

void ColorPaletteManager::InitializeNewData(const std::shared_ptr<Tarvo::ColorPalette::ColorPaletteData>& palette) {
	// With an empty table the palette is appended untouched; otherwise each of its entries would
	// count as stale and be dropped. A null palette is appended as an unset slot.
	if (palette != nullptr && HasColors()) {
		StringColorDataDictionary& saved = *palette->m_SavedColors;
		// Collected first and removed afterwards, since removing entries would disturb the
		// iteration over the same dictionary.
		std::vector<std::string> stale;
		for (const auto& [id, data] : saved) {
			if (!m_ColorsDictionary->ContainsKey(id)) {
				stale.push_back(id);
			}
		}
		for (const std::string& id : stale) {
			saved.Remove(id);
		}
		// With a table of A "Red" and B "Sky", a palette holding A "Old" and C ends up with A
		// renamed "Red" in its own colour and B "Sky" in white; C went above.
		for (const auto& [id, data] : *m_ColorsDictionary) {
			ColorData entry;
			if (!saved.TryGetValue(id, entry)) {
				saved.Add(id, ColorData(data.m_Name, Engine::Color::white));
			} else if (entry.m_Name != data.m_Name) {
				saved.Set(id, ColorData(data.m_Name, entry.m_Color));
			}
		}
	}
	m_ColorPaletteData.push_back(palette);
}

// The identifier is made once and shared, as loading matches table and palettes by it. Palettes
// get the given colour here, not the white that InitializeNewData fills in.
void ColorPaletteManager::AddNewColor(const std::string& name, const Engine::Color& color) {
	const std::string id = NewColorID();
	m_ColorsDictionary->Add(id, ColorData(name, color));
	for (const std::shared_ptr<Tarvo::ColorPalette::ColorPaletteData>& palette : m_ColorPaletteData) {
		if (palette != nullptr) {
			palette->m_SavedColors->Add(id, ColorData(name, color));
		}
	}
}

// An entry left in a palette would be reported by
// PaletteDataContainsGUIDNotFoundInColorsDictionary as unknown to the table.
void ColorPaletteManager::RemoveColor(const std::string& ID) {
	m_ColorsDictionary->Remove(ID);
	for (const std::shared_ptr<Tarvo::ColorPalette::ColorPaletteData>& palette : m_ColorPaletteData) {
		if (palette != nullptr) {
			palette->m_SavedColors->Remove(ID);
		}
	}
}

// Each palette's colour is read before the entry is rewritten, so only the name changes; a palette
// without the ID gains no entry.
void ColorPaletteManager::UpdateColorName(const std::string& ID, const std::string& name) {
	for (const std::shared_ptr<Tarvo::ColorPalette::ColorPaletteData>& palette : m_ColorPaletteData) {
		ColorData entry;
		if (palette != nullptr && palette->m_SavedColors->TryGetValue(ID, entry)) {
			palette->m_SavedColors->Set(ID, ColorData(name, entry.m_Color));
		}
	}
}

// Works on the materials set up in the slots; with none, SetMaterialColors returns at once.
void ColorPaletteManager::ChangeColors() {
	const ColorPaletteBase::ColorPaletteBaseVariables& slots = m_ColorPaletteBaseVariables;
	ColorPaletteBase::SetMaterialColors(slots.Materials(), slots.ChangeMaterialsColor(), slots.ColorIDs(),
	                                    slots.ColorsIndexes());
}

void ColorPaletteManager::LoadColorPalette(const Tarvo::ColorPalette::ColorPaletteData* palette) {
	// An empty list ends the call silently, before the warning below.
	if (m_ColorPaletteData.empty()) {
		return;
	}
	// Compares addresses, not contents: a copy with equal colours is not found.
	const auto found = std::find_if(m_ColorPaletteData.begin(), m_ColorPaletteData.end(),
	                                [palette](const auto& held) { return held.get() == palette; });
	// Null is refused even if the search matched an unset slot of the list.
	if (palette == nullptr || found == m_ColorPaletteData.end()) {
		Debug::LogWarning("[Color Palette] Trying to load a ColorPaletteData that is not referenced in the "
		                  "ColorPaletteDataManager");
		return;
	}
	LoadColorPalette(static_cast<int>(found - m_ColorPaletteData.begin()));
}

void ColorPaletteManager::LoadColorPalette(const int index) {
	if (m_ColorPaletteData.empty()) {
		return;
	}
	// Stored before the check, so a refused load moves the index too: after asking for 5 in a list
	// of two, CurrentLoadedPalette() is null.
	m_CurrentLoadedPalette = index;
	if (IsPaletteDataEqualToNull(index, LOG_NULL_PALETTE_DATA_LOAD)) {
		return;
	}
	Tarvo::ColorPalette::ColorPaletteData& palette = *CurrentLoadedPalette();
	// When the table or the palette is empty no colours are copied, but the repaint and the event
	// below still happen.
	if (HasColors() && palette.m_SavedColors->Count() > 0) {
		// Checked before anything changes, so a palette out of step with the table never leaves it half loaded.
		std::string missing;
		for (const auto& [id, data] : *m_ColorsDictionary) {
			if (!palette.m_SavedColors->ContainsKey(id)) {
				missing += (missing.empty() ? "" : ", ") + data.m_Name + " (" + id + ")";
			}
		}
		if (!missing.empty()) {
			Debug::LogErrorCat("[Color Palette] Palette ", index, " lacks colours of the table: ", missing,
			                   "; nothing loaded");
			return;
		}
		// The keys are copied because the loop writes to the table they come from. Indexing the
		// palette relies on the check above, which found each table identifier in it.
		const std::vector<std::string> ids(m_ColorsDictionary->Keys().begin(), m_ColorsDictionary->Keys().end());
		for (const std::string& id : ids) {
			m_ColorsDictionary->Set(id,
			                        ColorData((*m_ColorsDictionary)[id].m_Name, (*palette.m_SavedColors)[id].m_Color));
		}
	}
	ChangeColors();
	if (s_OnColorsChanged.SubscriberCount() > 0) {
		s_OnColorsChanged.RaiseGuarded("[Color Palette] OnColorsChanged", &palette);
	}
}

void ColorPaletteManager::SaveColors(const int index) {
	// The palette is tested first, so a missing one is reported even when the table is empty.
	if (IsPaletteDataEqualToNull(index, LOG_NULL_PALETTE_DATA_SAVE) || !HasColors()) {
		return;
	}
	StringColorDataDictionary& saved = *m_ColorPaletteData[static_cast<std::size_t>(index)]->m_SavedColors;
	for (const auto& [id, data] : *m_ColorsDictionary) {
		// The whole entry is written, so a name changed in the table reaches the palette here as
		// well.
		saved.Set(id, data);
	}
}

// Any name passes while the table is empty; after that it needs at least one letter, so "a1"
// passes and "123" does not.
bool ColorPaletteManager::ColorNameIsValid(const std::string_view name) const {
	return !HasColors() || ContainsLetter(name);
}

// Names are compared exactly, case included. exceptName is the name being edited: asking for "Red"
// except "Red" is false, while "Sky" is still found if another entry has it.
bool ColorPaletteManager::ColorNameAlreadyContains(const std::string_view name, const std::string* exceptName) const {
	if (!HasColors()) {
		return false;
	}
	return std::any_of(m_ColorsDictionary->begin(), m_ColorsDictionary->end(), [&](const auto& entry) {
		const std::string& entryName = entry.second.m_Name;
		return (exceptName == nullptr || entryName != *exceptName) && entryName == name;
	});
}

// The opposite of the check made when loading: it looks for palette entries the table lacks. names
// is cleared first and receives their names, not their identifiers.
bool ColorPaletteManager::PaletteDataContainsGUIDNotFoundInColorsDictionary(
    const Tarvo::ColorPalette::ColorPaletteData& palette, std::vector<std::string>& names) const {
	names.clear();
	if (!HasColors()) {
		return false;
	}
	for (const auto& [id, data] : *palette.m_SavedColors) {
		if (!m_ColorsDictionary->ContainsKey(id)) {
			names.push_back(data.m_Name);
		}
	}
	return !names.empty();
}

// Logs message as an error at each failing call; IsPaletteDataAtIndexEqualToNull answers the same
// question silently.
bool ColorPaletteManager::IsPaletteDataEqualToNull(const int index, const std::string_view message) const {
	const bool missing = IsPaletteDataAtIndexEqualToNull(index);
	if (missing) {
		Debug::LogErrorCat(message);
	}
	return missing;
}

// The range tests come first and short-circuit, so the list is indexed only with a valid position.
bool ColorPaletteManager::IsPaletteDataAtIndexEqualToNull(const int index) const {
	// An index outside the list reads as a palette never set rather than failing.
	return index < 0 || static_cast<std::size_t>(index) >= m_ColorPaletteData.size() ||
	       m_ColorPaletteData[static_cast<std::size_t>(index)] == nullptr;
}
} // namespace Tarvo::ColorPalette
