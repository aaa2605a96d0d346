/*
 * Shows and hides the screens as the game's state changes and leads the player from the end of a
 * level back to the menu. State changes arrive in Load, which switches the canvases, while button
 * handlers go the other way and ask the game manager for a new state. After a win the path runs
 * through coins, chest room and interstitial; after a loss it goes directly to the interstitial.
 * Several flags keep a repeated press or callback from taking a step twice, and the waits run as
 * routines on this object.
 */
#include "game/brenk/InterfaceManager.h"

#include "game/brenk/AudioEvents.h"
#include "game/brenk/CurrenciesManager.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/LevelManager.h"

#include "game_template/core/Coins.h"
#include "game_template/core/StateManager.h"
#include "game_template/save_system/BaseData.h"
#include "game_template/save_system/LevelBasedData.h"
#include "game_template/ui_components/ClosingTweens.h"
#include "game_template/vibration/VibrationManager.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/BaseInterstitialAd.h"
#include "toolkit/audio/AudioManager.h"

#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
namespace {
using Quennel::GameTemplate::State;

GameManager* Game() {
	GameManager* const manager = GameManager::Instance();
	if (manager == nullptr) {
		Debug::LogWarning("[InterfaceManager] There is no game manager");
	}
	return manager;
}

void Vibrate(const Quennel::Vibration::HapticType type) {
	if (const auto* const vibration = Quennel::Vibration::VibrationManager::Instance()) {
		vibration->Vibration(type);
	}
}

// Without a record the level counts as 0, the same as for a new player.
int32_t RecordLevel() {
	const auto* const record = Quennel::SaveSystem::BaseData::GetInstance<Quennel::SaveSystem::LevelBasedData>();
	return record != nullptr ? record->level : 0;
}
} // namespace

void InterfaceManager::FromJson(const Engine::Json& json, InterfaceManager& screens) {
	screens.m_GestureToStart =
	    static_cast<GestureToStart>(json.GetInt("m_GestureToStart", static_cast<int>(screens.m_GestureToStart)));
	screens.m_DelayToNextLevel = json.GetFloat("m_DelayToNextLevel", screens.m_DelayToNextLevel);
}

void InterfaceManager::Start() {
	if (Tarvo::Widgets::RewardedAdButton* const skip = m_SkipRewardedAdButton.Get()) {
		m_SkipListener = skip->OnRewardedAdCompleted.AddListener(
		    [this](const bool completed) { OnSkipRewardedAdClosed(completed); });
	}
	if (Quennel::GameTemplate::StateManager* const states = Quennel::GameTemplate::StateManager::Instance()) {
		m_Subscriptions.push_back(states->UpdateStateChange.Subscribe([this](const State state) { Load(state); }));
	} else {
		Debug::LogError("[InterfaceManager] There is no state manager; the screens never change");
	}
	m_Subscriptions.push_back(
	    Quennel::GameTemplate::SubscribeStartGesture(m_GestureToStart, [this] { OnStartGesture(); }));
	// Remembered once, so CheckDailyReward can tell whether the level has risen since the session
	// began.
	m_BeginSessionLevel = RecordLevel();
}

// The button may be gone by now, and the listener is empty if Start found no button, so both are
// checked. The callback captures this object and must not outlive it.
void InterfaceManager::OnDestroy() {
	if (Tarvo::Widgets::RewardedAdButton* const skip = m_SkipRewardedAdButton.Get();
	    skip != nullptr && m_SkipListener) {
		skip->OnRewardedAdCompleted.RemoveListener(*m_SkipListener);
	}
}

// Starts the level only from the menu, with a level present, the interface unlocked and no
// interstitial pending. A missing canvas group counts as unlocked. Ordinary early taps are dropped
// silently, while gaps in the setup are logged.
void InterfaceManager::OnStartGesture() {
	const bool interactable = !m_MainCanvasGroup || m_MainCanvasGroup.Get()->interactable();
	GameManager* const game = GameManager::Instance();
	if (m_SecurityOnPlayBeforeInterFinished || !interactable || game == nullptr) {
		return;
	}
	// Without its game type the state cannot be read: a level started then would be logged but never entered.
	if (game->GetGameType() == nullptr) {
		Debug::LogWarning("[InterfaceManager] The game manager has no game type; the start gesture is ignored");
		return;
	}
	if (game->GetState() != State::MENU) {
		return;
	}
	const LevelManager* const levels = LevelManager::Instance();
	if (levels == nullptr || levels->LevelInfo() == nullptr) {
		Debug::LogWarning("[InterfaceManager] There is no level to play; the start gesture is ignored");
		return;
	}
	game->InGame();
}

// Each state names only the screens it changes, and the others stay as they were. Settings thus
// open over the menu, and the shop hides the menu but leaves the coin counter alone.
void InterfaceManager::Load(const State state) {
	switch (state) {
	case State::MENU:
		Switch({m_CNV_MENU, m_CNV_LEVEL, m_CNV_COINS, m_CNV_Key}, true);
		// Hidden late, so the closing tweens started by CloseSettings can play before the canvas
		// goes off.
		Switch({m_CNV_SETTINGS}, false, SETTINGS_HIDE_DELAY);
		Switch({m_CNV_Shop, m_CNV_ChestRoom, m_CNV_WIN, m_CNV_LOSE, m_CNV_INGAME}, false);
		if (m_ShopButton) {
			// The shop entry appears once the record has left level 0.
			m_ShopButton.Get()->SetActive(RecordLevel() > 0);
		}
		SetUIInteractable(true, MENU_INTERACTABLE_DELAY);
		CheckDailyReward();
		break;
	case State::INGAME:
		// Cleared for each level, so a rewarded ad watched in an earlier round does not spare this
		// one its interstitial.
		m_ShowedRewardedAd = false;
		Switch({m_CNV_INGAME, m_CNV_LEVEL, m_CNV_COINS}, true);
		Switch({m_CNV_SETTINGS, m_CNV_WIN, m_CNV_LOSE, m_CNV_MENU}, false);
		break;
	case State::WIN:
		// Makes the end screen ready to accept one answer; see BeginLevelEndAction.
		m_LevelEndActed = false;
		Switch({m_CNV_WIN, m_CNV_COINS}, true);
		Switch({m_CNV_LEVEL, m_CNV_SETTINGS, m_CNV_INGAME, m_CNV_LOSE, m_CNV_MENU}, false);
		break;
	case State::LOSE:
		m_LevelEndActed = false;
		Switch({m_CNV_LOSE}, true, LOSE_SHOW_DELAY);
		Switch({m_CNV_COINS, m_CNV_SETTINGS, m_CNV_LEVEL, m_CNV_INGAME, m_CNV_WIN, m_CNV_MENU, m_CNV_Key}, false);
		break;
	case State::SKIN:
		Switch({m_CNV_Shop}, true);
		Switch({m_CNV_MENU}, false);
		break;
	case State::SETTINGS:
		Switch({m_CNV_SETTINGS}, true);
		Switch({m_CNV_LOSE, m_CNV_INGAME, m_CNV_WIN}, false);
		break;
	case State::CHEST_ROOM:
		Switch({m_CNV_ChestRoom}, true);
		Switch({m_CNV_WIN}, false);
		// The next button locked the interface on the way here, so it has to be unlocked again for
		// the chest room to take presses.
		SetUIInteractable(true, MENU_INTERACTABLE_DELAY);
		break;
	default: break;
	}
}

// The wait needs a routine on an active object, so a call while this one is inactive is dropped
// and the lock stays as it was.
void InterfaceManager::SetUIInteractable(const bool interactable, const float delay) {
	if (!sceneObject().activeInHierarchy()) {
		return;
	}
	StartRoutine(InteractableRoutine(interactable, delay));
}

// A later call does not cancel one that is still waiting; the routine that finishes last decides
// the lock.
Engine::Routine InterfaceManager::InteractableRoutine(const bool interactable, const float delay) {
	co_await Engine::Wait::Seconds(delay);
	if (m_MainCanvasGroup) {
		m_MainCanvasGroup.Get()->SetInteractable(interactable);
	}
}

// In a session begun at level 3, the panel opens in the first menu reached at level 4 or above,
// and not again from here afterwards.
void InterfaceManager::CheckDailyReward() {
	if (m_BeginSessionLevel < RecordLevel() && !m_DailyRewardShowed) {
		m_DailyRewardShowed = true;
		if (Quennel::DailyRewardSystem::DailyRewardController* const panel = m_DailyRewardController.Get()) {
			panel->Show();
		}
	}
}

void InterfaceManager::ButtonFeedback(const int32_t soundEvent) {
	Vibrate(Quennel::Vibration::HapticType::SoftImpact);
	Tarvo::Audio::AudioManager::Play(static_cast<AudioEvents>(soundEvent), false, BUTTON_PITCH);
}

void InterfaceManager::OnPressOpenButton() {
	ButtonFeedback(static_cast<int32_t>(AudioEvents::Button_Open));
}

void InterfaceManager::OnPressCloseButton() {
	ButtonFeedback(static_cast<int32_t>(AudioEvents::Button_Back));
}

void InterfaceManager::OpenSettings() {
	if (GameManager* const game = Game()) {
		game->InSettings();
	}
	m_SecurityOnSettingClose = false;
	OnPressOpenButton();
}

// Accepts one press for each opening, as OpenSettings clears the flag. Further presses while the
// panel shrinks would otherwise ask for the menu again.
void InterfaceManager::CloseSettings() {
	if (m_SecurityOnSettingClose) {
		return;
	}
	m_SecurityOnSettingClose = true;
	if (GameManager* const game = Game()) {
		game->InMenu();
	}
	OnPressCloseButton();
	PlaySettingsClosing();
}

void InterfaceManager::PlaySettingsClosing() const {
	if (const Engine::SceneObject* const settings = m_CNV_SETTINGS.Get()) {
		Quennel::Animation::TweenWidgets::PlayClosingTweens(*settings);
	}
}

// The open flag pairs this with CloseShop, so a second press on either button does nothing.
void InterfaceManager::OpenShop() {
	if (m_ShopOpen) {
		return;
	}
	m_ShopOpen = true;
	if (GameManager* const game = Game()) {
		game->InShop();
	}
	OnPressOpenButton();
}

void InterfaceManager::CloseShop() {
	if (!m_ShopOpen) {
		return;
	}
	m_ShopOpen = false;
	if (GameManager* const game = Game()) {
		game->InMenu();
	}
	OnPressCloseButton();
}

void InterfaceManager::ShowGDPR() {
	(void)Engine::Object::Instantiate(m_CustomizePrivacyPolicy);
	Vibrate(Quennel::Vibration::HapticType::MediumImpact);
}

// Next, retry, the multiplier reward and the skip reward compete for one answer, and the first
// wins. Without this, coins could be paid twice or two ways to the menu could run at once. Load
// clears the flag for the next end screen.
bool InterfaceManager::BeginLevelEndAction(const char* const action) {
	if (m_LevelEndActed) {
		Debug::LogWarningCat("[InterfaceManager] The level end was already answered; ", action, " is ignored");
		return false;
	}
	m_LevelEndActed = true;
	return true;
}

void InterfaceManager::OnPressNextButton() {
	if (!BeginLevelEndAction("next")) {
		return;
	}
	SetUIInteractable(false, 0.0f);
	OnPressOpenButton();
	EarnDefaultCurrency();
}

void InterfaceManager::EarnDefaultCurrency() {
	const LevelManager* const levels = LevelManager::Instance();
	EarnCoins(levels != nullptr ? levels->m_CurrencyToEarn : 0, true);
	CheckAds();
}

// A lost level pays no coins, so this goes on to the interstitial without the wait or the chest
// room check.
void InterfaceManager::OnPressRetryButton() {
	if (!BeginLevelEndAction("retry")) {
		return;
	}
	SetUIInteractable(false, 0.0f);
	OnPressOpenButton();
	RequestAd();
}

void InterfaceManager::EarnCurrency(const int32_t coinAmount, const bool animate) {
	EarnCoins(coinAmount, animate);
}

void InterfaceManager::EarnCoins(const int32_t coinAmount, const bool animate) {
	const CurrenciesManager* const currencies = CurrenciesManager::Instance();
	CoinManager* const coins = currencies != nullptr ? currencies->CoinManager() : nullptr;
	// With no coin manager the amount is credited directly, so it is not lost; the animate choice
	// has no effect then.
	if (coins == nullptr) {
		Quennel::GameTemplate::Coins::Gain(coinAmount);
	} else if (animate) {
		coins->InstantiateCurrency(coinAmount, CoinManager::SpawnCoinType::Huge, true);
	} else {
		coins->EarnDiscreetCurrency(coinAmount);
	}
}

// A finished video locks the interface while the flow moves on, and is remembered so that no
// interstitial follows. One that was broken off unlocks it, so the player can choose again.
void InterfaceManager::OnRewardedAdClosed(const bool completed) {
	if (completed) {
		SetUIInteractable(false, 0.0f);
		m_ShowedRewardedAd = true;
	} else {
		SetUIInteractable(true, 0.0f);
	}
}

void InterfaceManager::OnAfterCloseRewardedAd_Win(const bool completed) {
	GameManager* const game = GameManager::Instance();
	if (game == nullptr || game->GetState() != State::WIN) {
		return;
	}
	if (completed && BeginLevelEndAction("the multiplier reward")) {
		const LevelManager* const levels = LevelManager::Instance();
		const int32_t purse = levels != nullptr ? levels->m_CurrencyToEarn : 0;
		// A purse of 50 with a selected multiplier of 3 pays 150; without the bonus widget the
		// factor is 1 and the plain purse is paid.
		const int32_t multiplier = m_BonusMultiplier ? m_BonusMultiplier.Get()->m_MultiplierSelected : 1;
		EarnCoins(purse * multiplier, true);
		CheckAds();
	}
	// May follow CheckAds, whose routine waits first; the flag set here is read after that wait,
	// in CheckRequestAd.
	OnRewardedAdClosed(completed);
}

void InterfaceManager::OnSkipRewardedAdClosed(const bool completed) {
	GameManager* const game = GameManager::Instance();
	if (game == nullptr || game->GetState() != State::LOSE) {
		return;
	}
	OnRewardedAdClosed(completed);
	// Skipping raises the level and returns to the menu directly, past the chest room and the
	// interstitial.
	if (completed && BeginLevelEndAction("the skip reward")) {
		game->SkipLevel();
		NextLevelWithDelay(false);
	}
}

void InterfaceManager::CheckAds() {
	StartRoutine(CheckAdsRoutine());
}

Engine::Routine InterfaceManager::CheckAdsRoutine() {
	co_await Engine::Wait::Seconds(m_DelayToNextLevel);
	CheckOpenChestRoom();
}

// With all keys held, the flow stops here until CloseChestRoom resumes it. The flag keeps a second
// check from entering the room again.
void InterfaceManager::CheckOpenChestRoom() {
	GameManager* const game = Game();
	if (game != nullptr && game->CanShowChestRoom()) {
		if (!m_ChestRoomOpen) {
			m_ChestRoomOpen = true;
			game->InChestRoom();
		}
		return;
	}
	CheckRequestAd();
}

// Resumes at the ad step and not at the key check, so keys still at the maximum cannot lead back
// into the room.
void InterfaceManager::CloseChestRoom() {
	if (!m_ChestRoomOpen) {
		return;
	}
	m_ChestRoomOpen = false;
	CheckRequestAd();
}

void InterfaceManager::CheckRequestAd() {
	if (m_ShowedRewardedAd) {
		NextLevelWithDelay(false);
		return;
	}
	RequestAd();
}

void InterfaceManager::RequestAd() {
	using Tarvo::MobileToolkit::Ads::AdManager;
	// With m_LevelBeforeFirstAd at 3, records at levels 0 to 3 go on without an ad, and 4 is the
	// first level that can show one.
	if (!AdManager::WillInterstitialBeShown() || m_LevelBeforeFirstAd >= RecordLevel()) {
		NextButton();
		return;
	}
	m_SecurityOnPlayBeforeInterFinished = true;
	// Subscribed before the ad is shown, so a closing reported during that call is not missed.
	m_InterstitialClose =
	    Tarvo::MobileToolkit::Ads::BaseInterstitialAd::OnAfterClose().Subscribe([this] { OnInterstitialClosed(); });
	// One that does not start never reports its closing: the start gesture must not stay blocked.
	if (!AdManager::ShowAd(Tarvo::MobileToolkit::Ads::AdType::Interstitial)) {
		Debug::LogWarning("[InterfaceManager] The interstitial did not start; the flow goes on");
		OnInterstitialClosed();
	}
}

void InterfaceManager::OnInterstitialClosed() {
	// Dropped first, so the closing of some later interstitial does not move this flow on again.
	m_InterstitialClose.Reset();
	m_SecurityOnPlayBeforeInterFinished = false;
	NextButton();
}

// Both branches end in the menu. Which level comes next depends on the record, which Win has
// raised and Lose has left alone.
void InterfaceManager::NextButton() {
	const GameManager* const game = Game();
	if (game != nullptr && game->hasWin) {
		NextLevelWithDelay(false);
	} else {
		RetryLevel();
	}
}

void InterfaceManager::RetryLevel() {
	if (GameManager* const game = Game()) {
		game->InMenu();
	}
}

void InterfaceManager::NextLevelWithDelay(const bool withDelay) {
	StartRoutine(NextLevelRoutine(withDelay));
}

Engine::Routine InterfaceManager::NextLevelRoutine(const bool withDelay) {
	if (withDelay) {
		co_await Engine::Wait::Seconds(m_DelayToNextLevel);
	}
	RetryLevel();
}

void InterfaceManager::ShowInterface() {
	if (m_MainCanvasGroup) {
		m_MainCanvasGroup.Get()->SetAlpha(1.0f);
	}
}

// Only the opacity changes; whether the interface takes presses is still up to SetUIInteractable.
void InterfaceManager::HideInterface() {
	if (m_MainCanvasGroup) {
		m_MainCanvasGroup.Get()->SetAlpha(0.0f);
	}
}
} // namespace Mirrowick::Brenk
