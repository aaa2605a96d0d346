#pragma once

#include "toolkit/color_palette/ColorPaletteBase.h"
#include "toolkit/color_palette/ColorPaletteData.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::ColorPalette {
/// Takes an object's sprite or UI colour, and its materials' colours, from the scene's table by identifier; paints
/// when enabled and whenever a palette is loaded.
class ColorPaletteLinker : public Engine::Behaviour {
public:
	/// Marks a material copy made for a linker.
	static constexpr std::string_view MATERIAL_INSTANCE_NAME = " (ColorPalette)";
	/// The text form of a destroyed object.
	static constexpr std::string_view NULL_REF = "null";

	ColorPaletteLinker() = default;
	/// A copy takes the authored settings; it finds its own object's components and subscribes when enabled.
	ColorPaletteLinker(const ColorPaletteLinker& other);
	ColorPaletteLinker& operator=(const ColorPaletteLinker&) = delete;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	std::string m_ColorID;
	bool m_ChangeSpriteColor = true;
	bool m_ChangeGraphicColor = true;
	ColorPaletteBase::ColorPaletteBaseVariables m_ColorPaletteBaseVariables;

	/// The object's components of each kind, looked up once and cached; null when it has none.
	[[nodiscard]] Engine::SpriteRenderer* SpriteRenderer();
	[[nodiscard]] Engine::Graphic* Graphic();
	[[nodiscard]] Engine::Renderer* Renderer();
	/// The slots' materials; filled from the renderer's shared materials when empty.
	[[nodiscard]] const std::vector<std::shared_ptr<Engine::Material>>& Materials();
	[[nodiscard]] bool UseMaterial() const { return m_UseMaterial; }
	void SetUseMaterial(const bool use) { m_UseMaterial = use; }

	/// The handler of ColorPaletteManager::OnColorsChanged; palette is not used.
	void ChangeColors(ColorPaletteData* palette);
	/// Paints the sprite and the UI graphic with the table's colour of m_ColorID, when a manager exists.
	void ChangeColorEditor();
	/// Paints the material slots, when a manager exists.
	void ChangeMaterialEditor();
	[[nodiscard]] bool IsColorEditor();
	[[nodiscard]] bool IsMaterialEditor();
	/// The renderer's shared materials become list, and so do the slots' materials.
	void SetRendererMaterials(const std::vector<std::shared_ptr<Engine::Material>>& list);
	/// The slots' materials become the renderer's shared materials; returned.
	const std::vector<std::shared_ptr<Engine::Material>>& GetRendererMaterials();
	/// Puts the shared materials back where per-object copies (named with MATERIAL_INSTANCE_NAME) were made.
	void ReplaceMaterialInstance();

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	Engine::Handle<Engine::SpriteRenderer> m_SpriteRenderer;
	Engine::Handle<Engine::Graphic> m_Graphic;
	Engine::Handle<Engine::Renderer> m_Renderer;
	bool m_UseMaterial = false;
	// Editor state; nothing at run time reads it.
	bool m_IsMaterialInitialize = false;
	Engine::Subscription m_ColorsChangedSubscription;
};
} // namespace Tarvo::ColorPalette
