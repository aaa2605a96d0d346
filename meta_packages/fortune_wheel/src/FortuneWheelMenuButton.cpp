/*
 * Keeps the wheel's menu button active in the MENU state and inactive in the others, following the
 * game manager's state changes.
 */
#include "meta_packages/fortune_wheel/FortuneWheelMenuButton.h"

#include "meta_packages/template_core/BaseGameManager.h"

#include "engine/core/CloneMap.h"

namespace Tarvo::FortuneWheel {
void FortuneWheelMenuButton::Awake() {
	// The current state is not applied here: the button stays as it is until the first change.
	if (Templates::Core::BaseGameManager* const manager = Templates::Core::BaseGameManager::Instance()) {
		m_StateSubscription =
		    manager->OnStateChanged.Subscribe([this](const Templates::Core::State state) { ShowButton(state); });
	}
}

void FortuneWheelMenuButton::ShowButton(const Templates::Core::State state) {
	if (Engine::SceneObject* const button = m_Button.Get()) {
		button->SetActive(state == Templates::Core::State::MENU);
	}
}

void FortuneWheelMenuButton::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Button);
}
} // namespace Tarvo::FortuneWheel
