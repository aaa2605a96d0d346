/*
 * Paints one object from the scene's table in two independent ways: a single colour for its sprite
 * and UI graphic, and a colour per slot for its materials. Enabling subscribes to the manager's
 * event and paints at once; each later load arrives through ChangeColors and runs the same two
 * paints. Components are looked up when first needed, and the slots' materials stay cached until a
 * method here replaces them.
 */
#include "toolkit/color_palette/ColorPaletteLinker.h"

#include "toolkit/color_palette/ColorPaletteManager.h"

#include "foundations/engine_extensions/Materials.h"

namespace Tarvo::ColorPalette {
// The handles and the subscription are left out on purpose of the list and start empty: a copied
// handle would lead to the original's components, and the subscribed handler is bound to the
// original's this.
ColorPaletteLinker::ColorPaletteLinker(const ColorPaletteLinker& other)
    : Behaviour(other), m_ColorID(other.m_ColorID), m_ChangeSpriteColor(other.m_ChangeSpriteColor),
      m_ChangeGraphicColor(other.m_ChangeGraphicColor), m_ColorPaletteBaseVariables(other.m_ColorPaletteBaseVariables),
      m_UseMaterial(other.m_UseMaterial), m_IsMaterialInitialize(other.m_IsMaterialInitialize) {}

Engine::SpriteRenderer* ColorPaletteLinker::SpriteRenderer() {
	// A failed lookup is not remembered: an object without a sprite searches again at each call,
	// and a sprite added later is still found. Graphic() and Renderer() work the same way.
	if (m_SpriteRenderer.Get() == nullptr) {
		m_SpriteRenderer = Engine::Handle<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
	}
	return m_SpriteRenderer.Get();
}

Engine::Graphic* ColorPaletteLinker::Graphic() {
	if (m_Graphic.Get() == nullptr) {
		m_Graphic = Engine::Handle<Engine::Graphic>(GetComponent<Engine::Graphic>());
	}
	return m_Graphic.Get();
}

Engine::Renderer* ColorPaletteLinker::Renderer() {
	if (m_Renderer.Get() == nullptr) {
		m_Renderer = Engine::Handle<Engine::Renderer>(GetComponent<Engine::Renderer>());
	}
	return m_Renderer.Get();
}

const std::vector<std::shared_ptr<Engine::Material>>& ColorPaletteLinker::Materials() {
	// Once filled, the list no longer follows the renderer; GetRendererMaterials() is the call
	// that refreshes it.
	if (m_ColorPaletteBaseVariables.m_Materials.empty()) {
		if (const Engine::Renderer* renderer = Renderer()) {
			m_ColorPaletteBaseVariables.m_Materials = renderer->sharedMaterials();
		}
	}
	return m_ColorPaletteBaseVariables.m_Materials;
}

// The event comes after the table has taken the palette's colours, so both paints read the table
// and need no argument.
void ColorPaletteLinker::ChangeColors(ColorPaletteData* /*palette*/) {
	ChangeColorEditor();
	ChangeMaterialEditor();
}

void ColorPaletteLinker::ChangeColorEditor() {
	// Without a manager the lookup would return white and paint over the authored colours, hence
	// the early return. An identifier unknown to an existing manager does paint white.
	if (ColorPaletteManager::Instance() == nullptr || !IsColorEditor()) {
		return;
	}
	const Engine::Color color = ColorPaletteBase::GetTargetPaletteColorWithID(m_ColorID);
	if (m_ChangeSpriteColor) {
		if (Engine::SpriteRenderer* sprite = SpriteRenderer()) {
			sprite->SetColor(color);
		}
	}
	if (m_ChangeGraphicColor) {
		if (Engine::Graphic* graphic = Graphic()) {
			graphic->SetColor(color);
		}
	}
}

void ColorPaletteLinker::ChangeMaterialEditor() {
	if (ColorPaletteManager::Instance() == nullptr || !IsMaterialEditor()) {
		return;
	}
	const ColorPaletteBase::ColorPaletteBaseVariables& slots = m_ColorPaletteBaseVariables;
	// Materials() rather than the slots' own list, so that an empty list is filled from the
	// renderer before painting.
	ColorPaletteBase::SetMaterialColors(Materials(), slots.ChangeMaterialsColor(), slots.ColorIDs(),
	                                    slots.ColorsIndexes());
}

bool ColorPaletteLinker::IsColorEditor() {
	return SpriteRenderer() != nullptr || Graphic() != nullptr;
}

// A sprite or a UI graphic counts only with m_UseMaterial set, any other renderer counts
// regardless. The last test excludes sprites, so a sprite with the flag off does not get in as a
// plain renderer.
bool ColorPaletteLinker::IsMaterialEditor() {
	const bool sprite = SpriteRenderer() != nullptr;
	return (sprite && m_UseMaterial) || (Graphic() != nullptr && m_UseMaterial) || (!sprite && Renderer() != nullptr);
}

// The slots take the list even when the object has no renderer.
void ColorPaletteLinker::SetRendererMaterials(const std::vector<std::shared_ptr<Engine::Material>>& list) {
	if (Engine::Renderer* renderer = Renderer()) {
		renderer->SetSharedMaterials(list);
	}
	m_ColorPaletteBaseVariables.m_Materials = list;
}

// Overwrites materials cached earlier; without a renderer the cached list is returned as it
// stands.
const std::vector<std::shared_ptr<Engine::Material>>& ColorPaletteLinker::GetRendererMaterials() {
	if (const Engine::Renderer* renderer = Renderer()) {
		m_ColorPaletteBaseVariables.m_Materials = renderer->sharedMaterials();
	}
	return m_ColorPaletteBaseVariables.m_Materials;
}

void ColorPaletteLinker::ReplaceMaterialInstance() {
	std::vector<std::shared_ptr<Engine::Material>> originals;
	// The loop walks the cached list itself, which SetRendererMaterials replaces, so the originals
	// are gathered first and set after the loop. When none is found, nothing is set.
	for (const std::shared_ptr<Engine::Material>& material : GetRendererMaterials()) {
		if (material == nullptr) {
			continue;
		}
		if (std::shared_ptr<Engine::Material> original =
		        EngineExtensions::Materials::FindOriginalMaterial(material, MATERIAL_INSTANCE_NAME)) {
			originals.push_back(std::move(original));
		}
	}
	if (!originals.empty()) {
		SetRendererMaterials(originals);
	}
}

void ColorPaletteLinker::OnEnable() {
	// The handler holds this, so the subscription must not outlive the linker's enabled time;
	// OnDisable ends it. The two paints below catch up with loads that happened while the linker
	// was disabled.
	m_ColorsChangedSubscription =
	    ColorPaletteManager::OnColorsChanged().Subscribe([this](ColorPaletteData* palette) { ChangeColors(palette); });
	ChangeColorEditor();
	ChangeMaterialEditor();
}

// The object keeps the colours last painted.
void ColorPaletteLinker::OnDisable() {
	m_ColorsChangedSubscription.Reset();
}
} // namespace Tarvo::ColorPalette
