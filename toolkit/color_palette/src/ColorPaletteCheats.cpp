/*
 * Passes a palette on to the scene's manager once it is known to exist; the palette itself, null
 * included, is left for the manager to check.
 */
#include "toolkit/color_palette/ColorPaletteCheats.h"

#include "toolkit/color_palette/ColorPaletteManager.h"

#include "foundations/core/Debug.h"

namespace Tarvo::ColorPalette::Cheats {
void ColorPaletteCheats::ChangeColorPalette(const ColorPaletteData* palette) {
	if (!ColorPaletteManager::IsCreated(true)) {
		Debug::LogWarning(
		    "[Color Palette] Trying to use Color Palette but no Color Palette Manager is present in the scene");
		return;
	}
	ColorPaletteManager::Instance()->LoadColorPalette(palette);
}
} // namespace Tarvo::ColorPalette::Cheats
