/*
 * Turns the menu and in-game screens' buttons into state requests on the game manager. The
 * canvases show or hide nothing themselves, and a request made with no game manager in the scene
 * logs an error and is dropped.
 */
#include "devtools/shop_demo/DEMO_ShopCanvases.h"

#include "meta_packages/template_core/BaseGameManager.h"

#include "foundations/core/Debug.h"

namespace Tarvo::Shop::Demo {
namespace {
Templates::Core::BaseGameManager* States() {
	Templates::Core::BaseGameManager* const states = Templates::Core::BaseGameManager::Instance();
	if (states == nullptr) {
		Debug::LogError("[ShopDemo] No state holder in the scene");
	}
	return states;
}
} // namespace

void DEMO_ShopCanvasMenu::Awake() {
	BaseCanvas::Awake();
	if (Engine::Button* const button = m_ShopButton.Get()) {
		m_ShopClick = button->onClick.AddListener([this] { OpenShop(); });
	}
}

void DEMO_ShopCanvasMenu::OnDestroy() {
	BaseCanvas::OnDestroy();
	// The button may already be gone at this point, and m_ShopClick is empty if Awake found no
	// button, so both are checked before the listener is removed.
	if (Engine::Button* const button = m_ShopButton.Get(); button != nullptr && m_ShopClick) {
		button->onClick.RemoveListener(*m_ShopClick);
	}
}

void DEMO_ShopCanvasMenu::OpenShop() {
	if (Templates::Core::BaseGameManager* const states = States()) {
		states->InShop();
	}
}

void DEMO_ShopCanvasMenu::Play() {
	if (Templates::Core::BaseGameManager* const states = States()) {
		states->InGame();
	}
}

void DEMO_ShopCanvasInGame::BackToMenu() {
	if (Templates::Core::BaseGameManager* const states = States()) {
		states->InMenu();
	}
}
} // namespace Tarvo::Shop::Demo
