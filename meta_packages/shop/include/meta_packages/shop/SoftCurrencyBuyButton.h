#pragma once

#include "meta_packages/shop/BaseBuyButton.h"

#include "engine/core/Subscription.h"

namespace Tarvo::Shop {
/// The coin tab's buy button: refreshed after every skin unlock and every coin earned or spent.
class SoftCurrencyBuyButton : public BaseBuyButton {
public:
	void Initialize(BaseShopCurrencyTab& tab) override;
	void BaseDataManager_OnCoinsChanged() { CheckAvailableButton(); }

private:
	Engine::Subscription m_SkinUnlocked;
	Engine::Subscription m_CoinsEarned;
	Engine::Subscription m_CoinsSpent;
};
} // namespace Tarvo::Shop
