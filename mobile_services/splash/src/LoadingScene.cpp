/*
 * Copies the manager's loading progress into the bar's fill on each update, and does nothing while
 * either of them is absent.
 */
#include "mobile_services/splash/LoadingScene.h"

#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

namespace Tarvo::MobileToolkit {
void LoadingScene::Update() {
	Engine::Image* bar = m_LoadingBar.Get();
	const MobileToolkitManager* manager = MobileToolkitManager::Instance();
	if (bar != nullptr && manager != nullptr) {
		bar->SetFillAmount(manager->LoadingProgress());
	}
}
} // namespace Tarvo::MobileToolkit
