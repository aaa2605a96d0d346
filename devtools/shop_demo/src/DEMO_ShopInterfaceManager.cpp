/*
 * Maps each game state to the canvases it shows and hides, skipping empty handles. A case names
 * just the canvases it changes; the others stay as they were.
 */
#include "devtools/shop_demo/DEMO_ShopInterfaceManager.h"

#include <utility>

namespace Tarvo::Shop::Demo {
void DEMO_ShopInterfaceManager::Load(const Templates::Core::State state) {
	using Templates::Core::BaseCanvas;
	using Templates::Core::State;
	const auto show = [](const Engine::Handle<BaseCanvas>& canvas) {
		if (BaseCanvas* const live = canvas.Get()) {
			live->Show();
		}
	};
	const auto hide = [](const Engine::Handle<BaseCanvas>& canvas) {
		if (BaseCanvas* const live = canvas.Get()) {
			live->Hide();
		}
	};
	switch (state) {
	case State::MENU:
		show(m_CNV_MENU);
		show(m_CNV_COINS);
		hide(m_CNV_SETTINGS);
		hide(m_CNV_INGAME);
		hide(m_CNV_SHOP);
		break;
	case State::INGAME:
		show(m_CNV_INGAME);
		hide(m_CNV_SETTINGS);
		hide(m_CNV_MENU);
		break;
	// The menu is not hidden, so settings opened from it lie over it.
	case State::SETTINGS:
		show(m_CNV_SETTINGS);
		hide(m_CNV_INGAME);
		break;
	// Neither INGAME nor SETTINGS hides the shop, so it has to be left through MENU.
	case State::SHOP:
		show(m_CNV_SHOP);
		show(m_CNV_COINS);
		hide(m_CNV_MENU);
		break;
	default: break;
	}
}
} // namespace Tarvo::Shop::Demo
