#include "game/brenk/InputManager.h"

#include "toolkit/controls/ControlManager.h"

namespace Mirrowick::Brenk {
void InputManager::Awake() {
	instance = Engine::Handle<InputManager>(this);
	Tarvo::Controls::ControlManager::Instance().AddControllable(*this);
}

void InputManager::Update() {
	Tarvo::Controls::ControlManager::Instance().ManualUpdate();
}

void InputManager::OnDestroy() {
	// The hub holds receivers by address: a destroyed one must not stay registered.
	Tarvo::Controls::ControlManager::Instance().Forget(*this);
}
} // namespace Mirrowick::Brenk
