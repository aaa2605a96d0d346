/*
 * Hides and shows parts of an object on a global switch. CheckComponent records which kinds of
 * component the object has. In debug builds Start subscribes to the shared event and adds a hider
 * for each recorded kind whose hide flag is also set. ToggleUI raises that event, and each
 * subscribed marker passes the state on to its own hiders through Toggle.
 */
#include "devtools/cheat_menu/HideEntityCheat.h"

#include "devtools/cheat_menu/CheatHider_Canvas.h"
#include "devtools/cheat_menu/CheatHider_Graphics.h"
#include "devtools/cheat_menu/CheatHider_LineRenderer.h"
#include "devtools/cheat_menu/CheatHider_MeshRenderer.h"
#include "devtools/cheat_menu/CheatHider_SceneObject.h"
#include "devtools/cheat_menu/CheatHider_Shadow.h"
#include "devtools/cheat_menu/CheatHider_SpriteRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"
#include "foundations/core/Debug.h"

namespace Tarvo::Cheats {
// Copies the flags but leaves out the hider list and the subscription, so a copy begins with
// neither and builds its own in Start.
HideEntityCheat::HideEntityCheat(const HideEntityCheat& other)
    : Behaviour(other), m_HasMeshRenderer(other.m_HasMeshRenderer), m_HasCanvas(other.m_HasCanvas),
      m_HasGraphics(other.m_HasGraphics), m_HasShadow(other.m_HasShadow),
      m_HasSpriteRenderer(other.m_HasSpriteRenderer), m_HasLineRenderer(other.m_HasLineRenderer),
      m_HideSceneObject(other.m_HideSceneObject), m_HideMeshRenderer(other.m_HideMeshRenderer),
      m_HideCanvas(other.m_HideCanvas), m_HideGraphics(other.m_HideGraphics), m_HideShadow(other.m_HideShadow),
      m_HideSpriteRenderer(other.m_HideSpriteRenderer), m_HideLineRenderer(other.m_HideLineRenderer) {}

// The state is stored before the event is raised, so a listener that reads s_UIShown already sees
// the new value.
void HideEntityCheat::ToggleUI(const bool showUI) {
	s_UIShown = showUI;
	OnToggleUI.Raise(showUI);
}

void HideEntityCheat::Toggle(const bool enable) {
	// A copy: a hider showing or hiding may destroy things that end the list's entries.
	const std::vector<Engine::Handle<CheatHider>> hiders = m_CheatHiderDictionary;
	for (const Engine::Handle<CheatHider>& handle : hiders) {
		// A handle that no longer resolves gives null and is skipped, which also covers a hider
		// destroyed by an earlier one in this loop.
		if (CheatHider* hider = handle.Get()) {
			hider->Toggle(enable);
		}
	}
}

// Start reads these flags and does not look for the components itself, so they must be filled in
// before it runs, here or by copying.
void HideEntityCheat::CheckComponent() {
	m_HasMeshRenderer = GetComponent<Engine::MeshRenderer>() != nullptr;
	m_HasCanvas = GetComponent<Engine::Canvas>() != nullptr;
	m_HasGraphics = GetComponent<Engine::Graphic>() != nullptr;
	m_HasShadow = GetComponent<Engine::Shadow>() != nullptr;
	m_HasSpriteRenderer = GetComponent<Engine::SpriteRenderer>() != nullptr;
	m_HasLineRenderer = GetComponent<Engine::LineRenderer>() != nullptr;
}

void HideEntityCheat::Start() {
	if (!Debug::isDebugBuild()) {
		// Returning at once matters: outside debug builds the marker must neither subscribe nor
		// add hiders.
		Destroy(this);
		return;
	}
	m_CheatHiderDictionary.clear();
	// The token ends the subscription with the marker, so a later toggle never reaches a destroyed one.
	m_ToggleSubscription = OnToggleUI.Subscribe([this](const bool show) { Toggle(show); });
	// Needs no matching "has" flag, since the marker always sits on a scene object.
	if (m_HideSceneObject) {
		AddHider<CheatHider_SceneObject>();
	}
	if (m_HasMeshRenderer && m_HideMeshRenderer) {
		AddHider<CheatHider_MeshRenderer>();
	}
	if (m_HasCanvas && m_HideCanvas) {
		AddHider<CheatHider_Canvas>();
	}
	if (m_HasGraphics && m_HideGraphics) {
		AddHider<CheatHider_Graphics>();
	}
	if (m_HasShadow && m_HideShadow) {
		AddHider<CheatHider_Shadow>();
	}
	if (m_HasSpriteRenderer && m_HideSpriteRenderer) {
		AddHider<CheatHider_SpriteRenderer>();
	}
	if (m_HasLineRenderer && m_HideLineRenderer) {
		AddHider<CheatHider_LineRenderer>();
	}
}

template <typename Hider> void HideEntityCheat::AddHider() {
	// The component belongs to the scene object; the list keeps only a handle to it.
	m_CheatHiderDictionary.emplace_back(&sceneObject().AddComponent<Hider>());
}
} // namespace Tarvo::Cheats
