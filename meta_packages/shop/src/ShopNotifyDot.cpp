/*
 * Lights a dot while at least one listed tab has a locked skin the player can pay for. The answer
 * is worked out afresh from the record and the tabs each time, at the start and on coin events, so
 * no count has to be kept in step.
 */
#include "meta_packages/shop/ShopNotifyDot.h"

#include "meta_packages/shop/BaseShopCurrencyTab.h"

#include "meta_packages/template_core/BaseDataManager.h"
#include "meta_packages/template_core/SkinManager.h"

namespace Tarvo::Shop {
void ShopNotifyDot::Start() {
	CheckEnable();
	// Coins earned or spent elsewhere can make a skin affordable or not.
	if (Templates::Core::BaseDataManager* const data = Templates::Core::BaseDataManager::Instance()) {
		m_CoinsEarned = data->OnCoinsEarned.Subscribe(
		    [this](int32_t, const std::optional<Engine::Vector3>&) { BaseDataManager_OnCoinsChanged(); });
		m_CoinsSpent = data->OnCoinsSpent.Subscribe([this](int32_t) { BaseDataManager_OnCoinsChanged(); });
	}
}

void ShopNotifyDot::CheckEnable() {
	if (Engine::SceneObject* const dot = m_NotifyDotObject.Get()) {
		dot->SetActive(CheckCanUnlockSkin());
	}
}

bool ShopNotifyDot::CheckCanUnlockSkin() {
	const Templates::Core::SkinManager* const skins = Templates::Core::SkinManager::Instance();
	if (skins == nullptr) {
		return false;
	}
	for (const Engine::Handle<BaseShopCurrencyTab>& handle : m_BaseCurrencyTabsToCheck) {
		BaseShopCurrencyTab* const tab = handle.Get();
		// A tab with nothing locked is passed over before its price is asked, as there is no next
		// skin to price.
		if (tab == nullptr || skins->GetLockedSkins(tab->UnlockMethod()).empty()) {
			continue;
		}
		const std::optional<int32_t> price = tab->GetSkinPrice();
		// A tab without a price never lights the dot, and having exactly the price is enough.
		if (price && tab->GetCurrencyAmount() >= *price) {
			return true;
		}
	}
	return false;
}
} // namespace Tarvo::Shop
