/*
 * Runs the purchases and ad rewards of a currency tab. Initialize hooks up the two buttons; a buy
 * click then goes through BuySkin, which collects the locked cells, looks up the price and checks
 * the balance before it spends anything, and ends in UnlockSkin or the roulette routine. An ad
 * click only subscribes to the next completion, and that handler pays. The optional listener ids
 * serve both for removal and as guards against subscribing twice.
 */
#include "meta_packages/shop/BaseShopCurrencyTab.h"

#include "meta_packages/shop/BaseBuyButton.h"
#include "meta_packages/shop/SkinButton.h"

#include "ShopFeedback.h"

#include "meta_packages/template_core/WidgetManager.h"

#include "foundations/core/Debug.h"
#include "foundations/seeded_random/CollectionExtensions.h"

#include <string>

namespace Tarvo::Shop {
void BaseShopCurrencyTab::Initialize(CanvasShop& canvasShop) {
	BaseShopTab::Initialize(canvasShop);
	// The id check keeps a repeated Initialize from adding a second listener, which would handle
	// one click twice.
	if (Widgets::RewardedAdButton* const ad = m_RewardedAdButton.Get(); ad != nullptr && !m_AdClick) {
		m_AdClick = ad->onClick.AddListener([this] { RewardedAdButton_OnClick(); });
	}
	if (BaseBuyButton* const buy = m_BaseBuyButton.Get()) {
		buy->Initialize(*this);
		if (Engine::Button* const button = buy->Button(); button != nullptr && !m_BuyClick) {
			m_BuyClick = button->onClick.AddListener([this] { BaseBuyButton_OnClick(); });
		}
	}
	if (Engine::Text* const text = m_RewardedAdText.Get()) {
		text->SetText(GetSpriteAssetPrefix() + std::to_string(m_CurrencyRewardValue));
	}
}

void BaseShopCurrencyTab::OnDestroy() {
	BaseShopTab::OnDestroy();
	// The listeners capture this, so they are taken off any button that still exists.
	if (Widgets::RewardedAdButton* const ad = m_RewardedAdButton.Get()) {
		for (const auto id : {m_AdClick}) {
			if (id) {
				ad->onClick.RemoveListener(*id);
			}
		}
		if (m_AdCompletion) {
			ad->OnRewardedAdCompleted.RemoveListener(*m_AdCompletion);
		}
	}
	if (BaseBuyButton* const buy = m_BaseBuyButton.Get(); buy != nullptr && buy->Button() != nullptr && m_BuyClick) {
		buy->Button()->onClick.RemoveListener(*m_BuyClick);
	}
	m_AdClick.reset();
	m_BuyClick.reset();
	m_AdCompletion.reset();
}

void BaseShopCurrencyTab::RewardedAdButton_OnClick() {
	Widgets::RewardedAdButton* const ad = m_RewardedAdButton.Get();
	// One subscription at a time: further taps while an ad is awaited would each be paid for the same ad.
	if (ad == nullptr || m_AdCompletion) {
		return;
	}
	m_AdCompletion = ad->OnRewardedAdCompleted.AddListener(
	    [this](const bool complete) { RewardedAdButton_OnRewardedAdCompleted(complete); });
}

void BaseShopCurrencyTab::RewardedAdButton_OnRewardedAdCompleted(const bool complete) {
	if (Widgets::RewardedAdButton* const ad = m_RewardedAdButton.Get(); ad != nullptr && m_AdCompletion) {
		ad->OnRewardedAdCompleted.RemoveListener(*m_AdCompletion);
	}
	// Cleared whatever the outcome: while an id is held, RewardedAdButton_OnClick ignores clicks,
	// so a failed ad would block later ones.
	m_AdCompletion.reset();
	if (complete) {
		EarnCurrency();
	}
}

std::optional<int32_t> BaseShopCurrencyTab::GetSkinPriceByUnlockedSkinCount(const int index) {
	if (index >= 0 && static_cast<std::size_t>(index) < m_SkinPrices.size()) {
		return m_SkinPrices[static_cast<std::size_t>(index)];
	}
	// An empty optional differs from any index, so the first gap is logged; asking again for the
	// same count stays quiet.
	if (m_ReportedPriceGap != index) {
		m_ReportedPriceGap = index;
		Debug::LogErrorCat("[Shop] The tab ", sceneObject().name(), " has no price for ", index,
		                   " unlocked skins: nothing can be bought");
	}
	return std::nullopt;
}

std::optional<int32_t> BaseShopCurrencyTab::GetSkinPrice() {
	const Templates::Core::SkinManager* const skins = Feedback::Skins("a currency tab");
	if (skins == nullptr) {
		return std::nullopt;
	}
	const std::size_t all = skins->GetSkins(m_UnlockMethod).size();
	const std::size_t locked = skins->GetLockedSkins(m_UnlockMethod).size();
	// With 10 skins of the method and 7 locked the index is 3, which picks the fourth price.
	return GetSkinPriceByUnlockedSkinCount(static_cast<int>(all - locked));
}

std::vector<Engine::Handle<SkinButton>>
BaseShopCurrencyTab::ComputeLockedSkin(const std::vector<Engine::Handle<SkinButton>>& skinSelectors) const {
	std::vector<Engine::Handle<SkinButton>> locked;
	for (const Engine::Handle<SkinButton>& button : skinSelectors) {
		SkinButton* const live = button.Get();
		const Templates::Core::BaseSkin* const skin = live != nullptr ? live->Skin() : nullptr;
		// The record decides, not the cell's look: a cell not redrawn since its skin was unlocked elsewhere would
		// otherwise sell an owned skin.
		if (skin != nullptr && skin->UnlockMethod() == m_UnlockMethod && !live->IsUnlocked() && !skin->IsUnlocked()) {
			locked.push_back(button);
		}
	}
	return locked;
}

std::vector<int32_t>
BaseShopCurrencyTab::CreateRandomIndexList(const std::vector<Engine::Handle<SkinButton>>& skinSelectors,
                                           const SkinButton* const currentSkinButton) const {
	std::vector<int32_t> indices;
	for (std::size_t i = 0; i < skinSelectors.size(); ++i) {
		// The results are positions in skinSelectors, not skin ids: four cells with the third one
		// current give 0, 1 and 3 before the shuffle.
		if (skinSelectors[i].Get() != currentSkinButton) {
			indices.push_back(static_cast<int32_t>(i));
		}
	}
	CollectionExtensions::Shuffle(indices);
	return indices;
}

void BaseShopCurrencyTab::BuySkin() {
	// The price is taken before the roulette starts, so another click during it would pay a second
	// time.
	if (m_RouletteRunning) {
		return;
	}
	const std::vector<Engine::Handle<SkinButton>> locked = ComputeLockedSkin(m_SkinButtons);
	if (locked.empty()) {
		Feedback::Banner("Every skin unlocked!");
		return;
	}
	const std::optional<int32_t> price = GetSkinPrice();
	if (!price) {
		// No banner here; a gap in the price table is logged by the lookup.
		return;
	}
	if (GetCurrencyAmount() < *price) {
		Feedback::Banner("Not enough currency");
		return;
	}
	// Each refusal has returned by now, so from here on the purchase goes through.
	SpendCurrency(*price);
	Feedback::LightImpact();
	if (locked.size() == 1) {
		// A single candidate needs no roulette. The handle is dereferenced directly because
		// ComputeLockedSkin keeps only live cells.
		UnlockSkin(*locked.front().Get());
	} else {
		StartRoutine(CO_UnlockRandomSkin(locked));
	}
}

void BaseShopCurrencyTab::UnlockSkin(SkinButton& skinButton) {
	Feedback::LightImpact();
	// Must come before the click handling: selecting a cell equips its skin only when the cell is
	// already marked unlocked.
	skinButton.RandomUnlockPicked();
	SkinButtonClicked(skinButton);
	if (Templates::Core::WidgetManager* const widgets = Templates::Core::WidgetManager::Instance()) {
		widgets->Flash();
	}
	Feedback::SkinEvent("Skin_unlocked_id_", skinButton.SkinId());
}
} // namespace Tarvo::Shop
