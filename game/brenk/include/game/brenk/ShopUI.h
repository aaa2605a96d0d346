#pragma once

#include "game/brenk/NotifyDot.h"
#include "game/brenk/SkinSelector.h"
#include "game/brenk/SkinUnlockButton.h"
#include "game/brenk/Tab.h"

#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/json/Json.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Mirrowick::Brenk {
/// The shop screen (state SKIN): a tab per skin kind, a grid of cells, the preview, the unlock button spending coins
/// on a random locked skin of the current tab and the rewarded coin button. Set up each time its canvas is enabled.
class ShopUI : public Engine::Behaviour {
public:
	static constexpr std::string_view ANALYTICS_SHOP_FIRST_ACCESS_NAME = "shop_first_access";

	/// Authored: "m_UnlockRandomDuration", "m_UnlockRandomDefaultOffset" (seconds); the offset curve stays linear.
	static void FromJson(const Engine::Json& json, ShopUI& shop);

	/// The unlock button: with the coins for the price and a locked cell, spends the price and unlocks a random
	/// locked cell of the current tab (at once for one cell, after the hopping highlight for more); the interface
	/// takes no input meanwhile.
	void UnlockRandomSkin();
	/// The rewarded button's press: open feedback only.
	void OnClickRewardedButton();
	void SavePositionCurrencySpawn(const Engine::Transform& position);
	/// Pays ShopCoinsRewarded when rewarded while the state is SKIN.
	void BaseRewardedAd_OnAfterClose(bool rewarded);
	void Instance_OnAllSpritesReachedDestination();
	void Tab_OnButtonSelected(Tab* newTab);
	void GameManager_OnPassengerSkinUpdated() { Initialization(); }
	void GameManager_OnWagonSkinUpdated() { Initialization(); }

	/// Whether a random unlock is under way.
	[[nodiscard]] bool IsLocked() const { return m_Lock; }
	[[nodiscard]] Tab* CurrentTab() const { return m_CurrentTab.Get(); }

	float m_UnlockRandomDuration = 2.0f;
	float m_UnlockRandomDefaultOffset = 0.1f;
	Engine::AnimationCurve m_UnlockRandomOffsetCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
	Engine::Handle<Tarvo::Widgets::RewardedAdButton> m_CoinsRewardedAdButton;
	Engine::Handle<SkinUnlockButton> m_SkinUnlockButton;
	std::vector<Engine::Handle<Engine::Text>> m_CoinsRewardedTexts;
	std::vector<Engine::Handle<Tab>> m_Tabs;
	std::vector<Engine::Handle<SkinSelector>> m_SkinSelectors;
	Engine::Handle<NotifyDot> m_NotifyDot;
	Engine::Vector3 m_CurrencySpawnPosition = Engine::Vector3::zero;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override;
	/// A random unlock under way ends at once with the highlighted cell unlocked.
	void OnDisable() override;
	/// A random unlock under way ends at once with the highlighted cell unlocked, and the record is stored with it.
	void OnApplicationPause(bool paused) override;

private:
	void Initialization();
	void SetUpSkinSelectors();
	void UpdateUnlockSkinButton();
	/// The shown cells not unlocked, in grid order.
	[[nodiscard]] std::vector<SkinSelector*> ComputeSkinLocked() const;
	/// The shown cells of the current tab.
	[[nodiscard]] int32_t ShownCellCount() const;
	[[nodiscard]] int32_t CurrentPrice() const;
	/// The first index of the cell in m_SkinSelectors, 0 when absent.
	[[nodiscard]] int GetIndexInSkinSelectors(const SkinSelector& skinSelector) const;
	[[nodiscard]] static std::vector<int> CreateRandomIndexList(const std::vector<SkinSelector*>& skinSelectors,
	                                                            const SkinSelector* currentSkinSelector);
	void UnlockSkin(SkinSelector& skinSelector);
	void BlockInput(bool blockInput);
	/// Ends a random unlock under way by unlocking its highlighted cell now.
	void FinishUnlockNow();
	Engine::Routine C_UnlockRandomSkin(std::vector<Engine::Handle<SkinSelector>> skinSelectors);

	Engine::Handle<Tab> m_CurrentTab;
	bool m_Lock = false;
	Engine::RoutineHandle m_SkinUnlockRoutine;
	Engine::Handle<SkinSelector> m_HighlightedCell;
	std::vector<Engine::ComponentSubscription> m_TabSubscriptions;
	Engine::UIEvent<bool>::ListenerId m_RewardListener = 0;
	Engine::ComponentSubscription m_CoinsLanded;
};
} // namespace Mirrowick::Brenk
