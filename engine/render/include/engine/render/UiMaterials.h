#pragma once

#include "engine/render/Material.h"

#include <memory>

namespace Engine {
class Graphic;
class Text;

/// Materials of UI graphics made their own on first need, as an effect that changes one graphic's look requires.
class UiMaterials {
public:
	/// The graphic's own material: a copy of its shared one (or of the default UI material) made and set on first
	/// call, the same one afterwards.
	[[nodiscard]] static std::shared_ptr<Material> OwnMaterial(Graphic& graphic);
	/// The label's own font material, made from its shared font material (or the default) the same way.
	[[nodiscard]] static std::shared_ptr<Material> OwnFontMaterial(Text& text);
	/// The material UI graphics draw with when none is set.
	[[nodiscard]] static std::shared_ptr<Material> Default();
};
} // namespace Engine
