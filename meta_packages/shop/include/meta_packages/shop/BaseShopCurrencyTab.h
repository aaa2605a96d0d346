#pragma once

#include "meta_packages/shop/BaseShopTab.h"

#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Shop {
class BaseBuyButton;

/// A tab whose skins are bought with a currency: the buy button takes the next price and unlocks one of the tab's
/// locked skins at random, through a roulette over the cells while more than one is left; a watched rewarded ad pays
/// a fixed amount.
class BaseShopCurrencyTab : public BaseShopTab {
public:
	static constexpr std::string_view CONTROL_LOCK_ID = "ShopLock";

	/// Indexed by the number of the method's skins already unlocked.
	std::vector<int32_t> m_SkinPrices;
	int32_t m_CurrencyRewardValue = 1000;
	Engine::Handle<BaseBuyButton> m_BaseBuyButton;
	Engine::Handle<Widgets::RewardedAdButton> m_RewardedAdButton;
	Engine::Handle<Engine::Text> m_RewardedAdText;
	/// Seconds.
	float m_UnlockRandomDuration = 3.0f;
	/// Seconds before the first switch of the roulette.
	float m_UnlockRandomDefaultOffset = 0.01f;
	/// How much each switch lengthens the interval, over the roulette's time from 0 to 1.
	Engine::AnimationCurve m_UnlockRandomOffsetCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

	[[nodiscard]] const std::vector<int32_t>& SkinPrices() const { return m_SkinPrices; }

	/// The base binding, then the ad button, the buy button and the reward text.
	void Initialize(CanvasShop& canvasShop) override;

	/// Waits for the ad button's next completion; while one is awaited further clicks add nothing.
	void RewardedAdButton_OnClick();
	virtual void RewardedAdButton_OnRewardedAdCompleted(bool complete);
	virtual void BaseBuyButton_OnClick() { BuySkin(); }
	virtual void EarnCurrency() = 0;
	[[nodiscard]] virtual int32_t GetCurrencyAmount() const = 0;
	virtual void SpendCurrency(int32_t price) = 0;
	/// Buys one random locked skin of the tab; refused with a banner and nothing spent when none is left, the price
	/// is missing or the currency is short, and while a roulette runs.
	virtual void BuySkin();
	/// The given cells, in order, whose skin has the tab's method and is locked in the record.
	[[nodiscard]] virtual std::vector<Engine::Handle<SkinButton>>
	ComputeLockedSkin(const std::vector<Engine::Handle<SkinButton>>& skinSelectors) const;
	/// The indices of the cells other than currentSkinButton, shuffled with the shared generator.
	[[nodiscard]] virtual std::vector<int32_t>
	CreateRandomIndexList(const std::vector<Engine::Handle<SkinButton>>& skinSelectors,
	                      const SkinButton* currentSkinButton) const;
	/// Unlocks and selects the cell's skin with a haptic, a flash and "Skin_unlocked_id_" + id.
	virtual void UnlockSkin(SkinButton& skinButton);
	[[nodiscard]] virtual std::string GetSpriteAssetPrefix() const = 0;

	/// The price for the method's unlocked count; none (reported once per count) past the end of the table.
	[[nodiscard]] std::optional<int32_t> GetSkinPrice();
	[[nodiscard]] std::optional<int32_t> GetSkinPriceByUnlockedSkinCount(int index);
	[[nodiscard]] bool RouletteRunning() const { return m_RouletteRunning; }

protected:
	void OnDestroy() override;
	/// Step by step over the candidates until the duration is reached, holding "ShopLock"; a roulette stopped
	/// before its end still unlocks the highlighted cell's skin and releases the lock, without feedback.
	virtual Engine::Routine CO_UnlockRandomSkin(std::vector<Engine::Handle<SkinButton>> skinSelectors);

private:
	class Roulette;

	std::optional<Engine::UIEvent<>::ListenerId> m_AdClick;
	std::optional<Engine::UIEvent<>::ListenerId> m_BuyClick;
	std::optional<Engine::UIEvent<bool>::ListenerId> m_AdCompletion;
	std::optional<int> m_ReportedPriceGap;
	bool m_RouletteRunning = false;
};
} // namespace Tarvo::Shop
