/*
 * Connects the input hub, the spray, the drawing texture and the colour buttons. Awake registers
 * the controls, clears the texture and adds a listener to each usable button; Update pumps the
 * hub; OnDestroy takes the listeners off again. The public handles must be set before Awake, which
 * reads them once.
 */
#include "devtools/graffiti_demo/GraffitiDemo.h"

#include "toolkit/controls/ControlManager.h"

#include "foundations/engine_extensions/TextureExtensions.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tarvo::Graffiti::Demo {
// The controls and listeners are left out: they are tied to the original object, and a copy makes
// its own in Awake. The texture is shared by both.
GraffitiDemo::GraffitiDemo(const GraffitiDemo& other)
    : Behaviour(other), m_Spray(other.m_Spray), m_GraffitiTexture(other.m_GraffitiTexture),
      m_ColorPanel(other.m_ColorPanel) {}

void GraffitiDemo::Awake() {
	m_Controls = std::make_unique<GraffitiControls>(m_Spray);
	m_Controls->StartControls();
	ClearTexture();
	Engine::Transform* const panel = m_ColorPanel.Get();
	if (panel == nullptr) {
		return;
	}
	for (int i = 0; i < panel->childCount(); ++i) {
		Engine::SceneObject& child = panel->GetChild(i)->sceneObject();
		const Engine::Image* const image = child.GetComponent<Engine::Image>();
		Engine::Button* const button = child.GetComponent<Engine::Button>();
		// A child lacking either component is skipped, so the panel may also hold plain
		// decoration.
		if (image == nullptr || button == nullptr) {
			continue;
		}
		// Read now: a later change of the button's look does not change what it sets.
		const Engine::Color colour = image->color();
		// The listener captures this, so its id is kept for OnDestroy to remove it before the
		// object is gone.
		m_ColourListeners.emplace_back(button, button->onClick.AddListener([this, colour] { SetSprayColor(colour); }));
	}
}

void GraffitiDemo::OnDestroy() {
	for (const auto& [button, listener] : m_ColourListeners) {
		// A button may have been destroyed first, in which case there is nothing to remove.
		if (Engine::Button* const live = button.Get()) {
			live->onClick.RemoveListener(listener);
		}
	}
}

void GraffitiDemo::Update() {
	Controls::ControlManager::Instance().ManualUpdate();
}

void GraffitiDemo::ClearTexture() {
	if (m_GraffitiTexture != nullptr) {
		EngineExtensions::TextureExtensions::ClearRT(m_GraffitiTexture);
	}
}

void GraffitiDemo::SetSprayColor(const Engine::Color& color) {
	Engine::SceneObject* const spray = m_Spray.Get();
	if (spray == nullptr) {
		return;
	}
	if (Engine::SpriteRenderer* const sprite = spray->GetComponent<Engine::SpriteRenderer>()) {
		sprite->SetColor(color);
	}
}

// Points a copy at the spray and panel cloned with it. The texture is no scene object and stays
// shared.
void GraffitiDemo::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Spray);
	map.Remap(m_ColorPanel);
}
} // namespace Tarvo::Graffiti::Demo
