/*
 * Gives a graphic or label a material of its own on first request, by copying the one it shares
 * and setting the copy back with the ownership flag true.
 */
#include "engine/render/UiMaterials.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {
// Copies the material's value, so edits to the copy's own members leave the source alone; null
// falls back to the default.
std::shared_ptr<Material> CopyOf(const std::shared_ptr<Material>& shared) {
	return std::make_shared<Material>(shared != nullptr ? *shared : *UiMaterials::Default());
}
} // namespace

std::shared_ptr<Material> UiMaterials::OwnMaterial(Graphic& graphic) {
	if (!graphic.ownsMaterial()) {
		graphic.SetMaterial(CopyOf(graphic.material()), true);
	}
	return graphic.material();
}

std::shared_ptr<Material> UiMaterials::OwnFontMaterial(Text& text) {
	if (!text.ownsFontMaterial()) {
		text.SetFontSharedMaterial(CopyOf(text.fontSharedMaterial()), true);
	}
	return text.fontSharedMaterial();
}

std::shared_ptr<Material> UiMaterials::Default() {
	// Kept for the process: every graphic without a material of its own shares it.
	static const std::shared_ptr<Material> s_Default = std::make_shared<Material>(Shader::Find("UI/Default"));
	return s_Default;
}
} // namespace Engine
