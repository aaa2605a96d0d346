#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvo::ColorPalette {
/// Painting material slots with colours of the scene's table.
class ColorPaletteBase {
public:
	/// The material slots a manager or a linker paints; every list starts empty.
	class ColorPaletteBaseVariables {
	public:
		std::vector<std::string> m_ColorIDs;
		std::vector<int> m_ColorsIndexes;
		std::vector<std::shared_ptr<Engine::Material>> m_Materials;
		std::vector<bool> m_ChangeMaterialsColor;

		[[nodiscard]] const std::vector<std::string>& ColorIDs() const { return m_ColorIDs; }
		[[nodiscard]] const std::vector<int>& ColorsIndexes() const { return m_ColorsIndexes; }
		[[nodiscard]] const std::vector<bool>& ChangeMaterialsColor() const { return m_ChangeMaterialsColor; }
		[[nodiscard]] const std::vector<std::shared_ptr<Engine::Material>>& Materials() const { return m_Materials; }
		void SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
			m_Materials = std::move(materials);
		}
	};

	/// The colour of ID in the manager's table; white without a manager or when the table lacks it.
	[[nodiscard]] static Engine::Color GetTargetPaletteColorWithID(const std::string& ID);
	/// Paints, in slot order, each flagged material's colour property number colorsIndexes[i] (among its shader's
	/// colour properties) with the table's colour of colorIDs[i], in place. Nothing when the lists of materials, flags
	/// and indexes differ in length. A painted slot without an identifier or with an index past the shader's colour
	/// properties stops the painting there with an error; earlier slots stay painted.
	static void SetMaterialColors(const std::vector<std::shared_ptr<Engine::Material>>& materials,
	                              const std::vector<bool>& changeFlags, const std::vector<std::string>& colorIDs,
	                              const std::vector<int>& colorsIndexes);
};
} // namespace Tarvo::ColorPalette
