/*
 * Looks colours up in the manager's table by identifier and paints material slots with them. The
 * lists given for painting run in parallel: entry i of each describes slot i.
 */
#include "toolkit/color_palette/ColorPaletteBase.h"

#include "toolkit/color_palette/ColorPaletteManager.h"

#include "foundations/core/Debug.h"
#include "foundations/engine_extensions/Shaders.h"

namespace Tarvo::ColorPalette {
// White stands for every failure: no manager, an empty ID, an empty table or an ID the table
// lacks. A caller that must tell these from a real white has to check beforehand.
Engine::Color ColorPaletteBase::GetTargetPaletteColorWithID(const std::string& ID) {
	const ColorPaletteManager* manager = ColorPaletteManager::Instance();
	if (manager == nullptr || ID.empty()) {
		return Engine::Color::white;
	}
	const StringColorDataDictionary* table = manager->ColorsDictionary();
	ColorData found;
	if (table == nullptr || table->Count() == 0 || !table->TryGetValue(ID, found)) {
		return Engine::Color::white;
	}
	return found.m_Color;
}

void ColorPaletteBase::SetMaterialColors(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                         const std::vector<bool>& changeFlags, const std::vector<std::string>& colorIDs,
                                         const std::vector<int>& colorsIndexes) {
	// The identifiers are left out of this size check; a short list only matters at a slot that is
	// to be painted. Three flagged materials with two identifiers paint slots 0 and 1 and stop at
	// slot 2.
	if (materials.empty() || materials.size() != changeFlags.size() || materials.size() != colorsIndexes.size()) {
		return;
	}
	std::vector<std::string> names;
	for (std::size_t i = 0; i < materials.size(); ++i) {
		const std::shared_ptr<Engine::Material>& material = materials[i];
		// Skipping comes before the bounds checks, so a slot that is not flagged may lack an
		// identifier or hold a bad index without an error.
		if (material == nullptr || !changeFlags[i] || material->shader() == nullptr ||
		    !EngineExtensions::Shaders::TryGetColorPropertiesNames(*material->shader(), names)) {
			continue;
		}
		// A slot that names no colour or no colour property ends the painting here; earlier slots keep their colour.
		if (i >= colorIDs.size()) {
			Debug::LogErrorCat("[Color Palette] Material slot ", i, " has no colour identifier; painting stopped");
			return;
		}
		// The index picks one of the shader's colour properties: with two names, 0 and 1 are
		// accepted, -1 and 2 stop the painting.
		const int index = colorsIndexes[i];
		if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
			Debug::LogErrorCat("[Color Palette] Material slot ", i, " asks for colour property ", index, " but \"",
			                   material->shader()->name(), "\" has ", names.size(), "; painting stopped");
			return;
		}
		material->SetColor(names[static_cast<std::size_t>(index)], GetTargetPaletteColorWithID(colorIDs[i]));
	}
}
} // namespace Tarvo::ColorPalette
