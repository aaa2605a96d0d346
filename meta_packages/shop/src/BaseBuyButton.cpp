/*
 * Redraws a currency tab's buy button from the skin manager and the tab at each check, keeping
 * nothing but the tab's handle. Locked skins decide which visual shows; the price is rewritten
 * only while some are left.
 */
#include "meta_packages/shop/BaseBuyButton.h"

#include "meta_packages/shop/BaseShopCurrencyTab.h"

#include "meta_packages/template_core/SkinManager.h"

#include <string>

namespace Tarvo::Shop {
void BaseBuyButton::Initialize(BaseShopCurrencyTab& tab) {
	MBaseShopCurrencyTab = tab;
	CheckAvailableButton();
}

void BaseBuyButton::CheckAvailableButton() {
	BaseShopCurrencyTab* const tab = MBaseShopCurrencyTab.Get();
	const Templates::Core::SkinManager* const skins = Templates::Core::SkinManager::Instance();
	// Without a tab or skin manager the look stays as it was.
	if (tab == nullptr || skins == nullptr) {
		return;
	}
	const bool left = !skins->GetLockedSkins(tab->UnlockMethod()).empty();
	ShowInteractableVisual(left);
	if (left) {
		ChangePriceAspect(*tab);
	}
}

void BaseBuyButton::ShowInteractableVisual(const bool show) {
	if (Engine::SceneObject* const on = m_InteractableVisual.Get()) {
		on->SetActive(show);
	}
	if (Engine::SceneObject* const off = m_UninteractableButton.Get()) {
		off->SetActive(!show);
	}
}

void BaseBuyButton::ChangePriceAspect(BaseShopCurrencyTab& tab) {
	Engine::Text* const text = m_PriceText.Get();
	if (text == nullptr) {
		return;
	}
	const std::optional<int32_t> price = tab.GetSkinPrice();
	if (!price) {
		// Nothing can be bought without a price: shown as unaffordable, with no number.
		text->SetColor(m_NoCoinsColor);
		text->SetText(tab.GetSpriteAssetPrefix());
		return;
	}
	// Exactly enough counts as affordable, as in the tab's BuySkin: at a price of 500, 500 gives
	// the default colour and 499 the other.
	text->SetColor(tab.GetCurrencyAmount() < *price ? m_NoCoinsColor : m_DefaultColor);
	text->SetText(tab.GetSpriteAssetPrefix() + std::to_string(*price));
}
} // namespace Tarvo::Shop
