#pragma once

#include "meta_packages/shop/BaseShopCurrencyTab.h"

namespace Tarvo::Shop {
/// The coin tab: coins of the data manager's record.
class SoftShopCurrencyTab : public BaseShopCurrencyTab {
public:
	/// The data manager's WinCoins with the reward at the ad button's world position.
	void EarnCurrency() override;
	/// The record's coins; 0 without a record.
	[[nodiscard]] int32_t GetCurrencyAmount() const override;
	void SpendCurrency(int32_t price) override;
	/// The inline coin sprite and a blank.
	[[nodiscard]] std::string GetSpriteAssetPrefix() const override;
};
} // namespace Tarvo::Shop
