/*
 * Keeps the coin buy button current by subscribing, after the base setup, to skin unlocks and to
 * coins earned and spent. The subscriptions are held in members because their callbacks capture
 * this. A manager that is absent when Initialize runs is not looked up again, so its events go
 * unheard.
 */
#include "meta_packages/shop/SoftCurrencyBuyButton.h"

#include "meta_packages/template_core/BaseDataManager.h"
#include "meta_packages/template_core/SkinManager.h"

namespace Tarvo::Shop {
void SoftCurrencyBuyButton::Initialize(BaseShopCurrencyTab& tab) {
	BaseBuyButton::Initialize(tab);
	if (Templates::Core::SkinManager* const skins = Templates::Core::SkinManager::Instance()) {
		m_SkinUnlocked = skins->OnSkinUnlocked.Subscribe([this](int32_t) { CheckAvailableButton(); });
	}
	// The price colour follows the coins too, not only unlocks.
	if (Templates::Core::BaseDataManager* const data = Templates::Core::BaseDataManager::Instance()) {
		m_CoinsEarned = data->OnCoinsEarned.Subscribe(
		    [this](int32_t, const std::optional<Engine::Vector3>&) { BaseDataManager_OnCoinsChanged(); });
		m_CoinsSpent = data->OnCoinsSpent.Subscribe([this](int32_t) { BaseDataManager_OnCoinsChanged(); });
	}
}
} // namespace Tarvo::Shop
