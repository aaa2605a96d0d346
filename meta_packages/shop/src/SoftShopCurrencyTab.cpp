/*
 * Connects a shop tab to the player's coins. The balance is read straight from the data record,
 * while earning and spending go through the data manager, whose coin events other parts of the
 * shop listen to. Without a record the balance counts as zero.
 */
#include "meta_packages/shop/SoftShopCurrencyTab.h"

#include "meta_packages/template_core/BaseDataManager.h"

#include "foundations/core/Debug.h"

#include "engine/core/Transform.h"

namespace Tarvo::Shop {
namespace {
Templates::Core::BaseDataManager* DataManager() {
	Templates::Core::BaseDataManager* const manager = Templates::Core::BaseDataManager::Instance();
	if (manager == nullptr) {
		Debug::LogError("[Shop] No data manager holds the coins");
	}
	return manager;
}
} // namespace

void SoftShopCurrencyTab::EarnCurrency() {
	if (Templates::Core::BaseDataManager* const manager = DataManager()) {
		const Widgets::RewardedAdButton* const ad = m_RewardedAdButton.Get();
		// The ad button's position travels with the coins; without a button they are still paid,
		// with no position.
		manager->WinCoins(m_CurrencyRewardValue,
		                  ad != nullptr ? std::optional(ad->transform().position()) : std::nullopt);
	}
}

int32_t SoftShopCurrencyTab::GetCurrencyAmount() const {
	const Templates::Core::BaseData* const record = Templates::Core::BaseData::Instance();
	return record != nullptr ? record->Coins : 0;
}

void SoftShopCurrencyTab::SpendCurrency(const int32_t price) {
	if (Templates::Core::BaseDataManager* const manager = DataManager()) {
		manager->SpendCoins(price);
	}
}

std::string SoftShopCurrencyTab::GetSpriteAssetPrefix() const {
	// The literal is split because a hex escape takes in every hex digit that follows, and the C
	// of Coins is one: unsplit, \x9C would be read as \x9CC.
	return "<sprite name=\xE2\x80\x9C"
	       "Coins\xE2\x80\x9D> ";
}
} // namespace Tarvo::Shop
