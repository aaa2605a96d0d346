/*
 * Clicks its object's button when the back key goes down. Awake caches the button, the UI group
 * and the canvases above it; Update polls the key and acts only if all of them allow it.
 */
#include "toolkit/widgets/AndroidBackButton.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace Tarvo::Widgets {
bool AndroidBackButton::CanvasIsActive() const {
	for (const Engine::Handle<Engine::Canvas>& canvas : m_Canvases) {
		// A destroyed canvas blocks the click just as a disabled one does; with no canvases at all
		// the check passes.
		const Engine::Canvas* live = canvas.Get();
		if (live == nullptr || !live->isActiveAndEnabled()) {
			return false;
		}
	}
	return true;
}

void AndroidBackButton::Action() {
	if (Engine::Button* button = m_ButtonToClick.Get()) {
		button->onClick.Invoke();
	}
}

void AndroidBackButton::Awake() {
	m_ButtonToClick = GetComponent<Engine::Button>();
	m_CanvasGroup = GetComponentInParent<Engine::UIGroup>(true);
	m_Canvases.clear();
	// The walk starts at the object itself, so a canvas on the button's own object counts too.
	for (const Engine::Transform* at = &transform(); at != nullptr; at = at->parent()) {
		if (Engine::Canvas* canvas = at->sceneObject().GetComponent<Engine::Canvas>()) {
			m_Canvases.emplace_back(canvas);
		}
	}
}

void AndroidBackButton::Update() {
	if (!Engine::Input::GetKeyDown(Engine::BACK_KEY)) {
		return;
	}
	const Engine::Button* button = m_ButtonToClick.Get();
	const Engine::UIGroup* group = m_CanvasGroup.Get();
	// A group is optional, but one that is present must be interactable.
	if (button != nullptr && button->interactable() && (group == nullptr || group->interactable()) &&
	    CanvasIsActive()) {
		Action();
	}
}
} // namespace Tarvo::Widgets
