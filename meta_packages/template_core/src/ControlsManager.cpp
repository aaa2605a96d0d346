/*
 * Creates the controls on awaking, makes them the hub's exclusive receiver, and then advances the
 * hub from each frame's update.
 */
#include "meta_packages/template_core/ControlsManager.h"

#include "toolkit/controls/ControlManager.h"

namespace Tarvo::Templates::Core {
void ControlsManager::InitializeControls() {
	m_GameControls = std::make_unique<Controls::SimpleGameControls>();
	Controls::ControlManager::Instance().SetExclusiveControllable(*m_GameControls);
}

void ControlsManager::Update() {
	Controls::ControlManager::Instance().ManualUpdate();
}
} // namespace Tarvo::Templates::Core
