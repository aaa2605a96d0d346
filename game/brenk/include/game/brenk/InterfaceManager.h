#pragma once

#include "game/brenk/BonusMultiplier.h"
#include "game/brenk/GestureToStart.h"

#include "game_template/core/BaseInterfaceManager.h"
#include "game_template/core/IUILoader.h"
#include "game_template/core/State.h"
#include "game_template/daily_reward/DailyRewardController.h"

#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIGroup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
/// The train game's screen manager and the flow between two levels: the start gesture, the win and lose buttons, the
/// coins of the level, the chest-room hand-off, the interstitial between levels and the rewarded paths. It never
/// changes the state itself; it asks the game manager. Main thread only.
class InterfaceManager : public Quennel::GameTemplate::BaseInterfaceManager<InterfaceManager>, public IUILoader {
public:
	static constexpr float MENU_INTERACTABLE_DELAY = 0.2f;
	static constexpr float SETTINGS_HIDE_DELAY = 0.5f;
	static constexpr float LOSE_SHOW_DELAY = 1.0f;
	static constexpr float BUTTON_PITCH = 0.5f;

	/// Shows and hides the canvases of state; every switch lands in the next frame at the earliest.
	void Load(Quennel::GameTemplate::State state) override;

	// Bound to the screens' buttons.
	void OpenSettings();
	void CloseSettings();
	void OpenShop();
	void CloseShop();
	void ShowGDPR();
	void OnPressNextButton();
	void OnPressRetryButton();
	void CheckAds();

	/// After `delay` seconds (the next frame at the earliest) the interface takes input or not; nothing while this
	/// object is inactive.
	void SetUIInteractable(bool interactable, float delay);
	void OnPressOpenButton();
	void OnPressCloseButton();
	void EarnCurrency(int32_t coinAmount, bool animate);
	void EarnCoins(int32_t coinAmount, bool animate);
	/// The win multiplier's rewarded ad closed; only in WIN.
	void OnAfterCloseRewardedAd_Win(bool completed);
	/// The lose screen's skip ad closed; only in LOSE. Bound at the first frame to m_SkipRewardedAdButton.
	void OnSkipRewardedAdClosed(bool completed);
	void CloseChestRoom();
	void ShowInterface();
	void HideInterface();

	// REFERENCES
	Engine::Handle<Engine::SceneObject> m_CNV_Shop;
	Engine::Handle<Engine::SceneObject> m_CNV_ChestRoom;
	Engine::Handle<Engine::SceneObject> m_CNV_Key;
	/// The daily-reward panel, offered once a run; none: no offer.
	Engine::Handle<Quennel::DailyRewardSystem::DailyRewardController> m_DailyRewardController;
	GestureToStart m_GestureToStart = GestureToStart::TAP;
	/// The lose screen's rewarded button that skips the level; none leaves the skip path unbound.
	Engine::Handle<Tarvo::Widgets::RewardedAdButton> m_SkipRewardedAdButton;
	float m_DelayToNextLevel = 1.0f;
	Engine::Handle<Engine::UIGroup> m_MainCanvasGroup;
	Engine::Handle<BonusMultiplier> m_BonusMultiplier;
	Engine::Handle<Engine::SceneObject> m_ShopButton;
	/// The registered template of the privacy settings panel.
	std::string m_CustomizePrivacyPolicy;

	// Run-time flags.
	bool m_SecurityOnSettingClose = false;
	bool m_SecurityOnPlayBeforeInterFinished = false;
	bool m_ShowedRewardedAd = false;
	bool m_ShopOpen = false;
	bool m_ChestRoomOpen = false;
	bool m_DailyRewardShowed = false;
	int32_t m_BeginSessionLevel = 0;

	/// Authored: "m_GestureToStart" (TAP 0, RELEASE 1, MOVE 2) and "m_DelayToNextLevel" (seconds).
	static void FromJson(const Engine::Json& json, InterfaceManager& screens);

protected:
	void Start() override;
	void OnDestroy() override;

private:
	void OnStartGesture();
	void CheckDailyReward();
	/// The settings panel's first disappear tween, and its first colour tween backwards.
	void PlaySettingsClosing() const;
	void ButtonFeedback(int32_t soundEvent);
	/// Whether this level end may still act; a second press or close after the first is ignored.
	[[nodiscard]] bool BeginLevelEndAction(const char* action);
	void OnRewardedAdClosed(bool completed);
	void EarnDefaultCurrency();
	void CheckOpenChestRoom();
	void CheckRequestAd();
	void RequestAd();
	void OnInterstitialClosed();
	void NextButton();
	void RetryLevel();
	void NextLevelWithDelay(bool withDelay);
	Engine::Routine CheckAdsRoutine();
	Engine::Routine InteractableRoutine(bool interactable, float delay);
	Engine::Routine NextLevelRoutine(bool withDelay);

	std::vector<Engine::Subscription> m_Subscriptions;
	Engine::Subscription m_InterstitialClose;
	std::optional<Engine::UIEvent<bool>::ListenerId> m_SkipListener;
	bool m_LevelEndActed = false;
};
} // namespace Mirrowick::Brenk
