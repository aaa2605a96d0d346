#pragma once

namespace Tarvo::ColorPalette {
class ColorPaletteData;
}

namespace Tarvo::ColorPalette::Cheats {
/// Palette loading for the cheat module; not listed in the cheat menu.
class ColorPaletteCheats {
public:
	/// Loads palette through the scene's manager; a warning when the scene has none.
	static void ChangeColorPalette(const ColorPaletteData* palette);
};
} // namespace Tarvo::ColorPalette::Cheats
