/*
 * Turns state changes into canvas switches and button presses into requests to the game manager.
 * Start subscribes Load to the state manager, so a press travels through the game manager and
 * comes back as a state; only the lose canvas is activated directly. Run-time flags stop repeated
 * presses and keep the start gesture from acting while an interstitial is pending.
 */
#include "game_template/snippets/InterfaceManager.h"

#include "game_template/snippets/GameManager.h"

#include "game_template/core/StateManager.h"
#include "game_template/save_system/BaseData.h"
#include "game_template/ui_components/ClosingTweens.h"

#include "foundations/core/Debug.h"

namespace Quennel::GameTemplate::Snippets {
namespace {
GameManager* Game() {
	GameManager* const manager = GameManager::Instance();
	if (manager == nullptr) {
		Debug::LogWarning("[InterfaceManager] There is no sample game manager");
	}
	return manager;
}
} // namespace

void InterfaceManager::Start() {
	m_CoinAnimation = GetComponent<Widgets::Animations::ICoinAnimation>();
	if (StateManager* const states = StateManager::Instance()) {
		m_Subscriptions.push_back(states->UpdateStateChange.Subscribe([this](const State state) { Load(state); }));
	} else {
		Debug::LogError("[InterfaceManager] There is no state manager; the screens never change");
	}
	m_Subscriptions.push_back(
	    Quennel::GameTemplate::SubscribeStartGesture(m_GestureToStart, [this] { OnStartGesture(); }));
	if (m_CoinAnimation == nullptr) {
		Debug::LogWarning("[InterfaceManager] No coin animation on the interface's object; coins are not shown");
	} else if (const SaveSystem::BaseData* const record = SaveSystem::BaseData::GetInstance<SaveSystem::BaseData>()) {
		// Shows the current total at the first frame if a record is loaded; later changes come
		// with a win.
		m_CoinAnimation->SetCoinText(record->coins);
	}
}

void InterfaceManager::OnStartGesture() {
	const GameManager* const game = GameManager::Instance();
	// The menu is already visible while an interstitial is awaited, so a tap then must not start a
	// level beneath the ad. The game type is checked before the state is asked for.
	if (m_SecurityOnPlayBeforeInterFinished || game == nullptr || game->GetGameType() == nullptr) {
		return;
	}
	if (game->GetState() == State::MENU) {
		StartGame();
	}
}

void InterfaceManager::Load(const State state) {
	switch (state) {
	case State::MENU:
		// Arms the next and retry buttons again for the coming level end.
		m_SecurityOnNextClicked = false;
		Switch({m_CNV_MENU, m_CNV_LEVEL, m_CNV_COINS}, true);
		// The panel stays for half a second, which leaves its closing tweens time to play.
		Switch({m_CNV_SETTINGS}, false, SETTINGS_HIDE_DELAY);
		Switch({m_CNV_WIN, m_CNV_LOSE, m_CNV_INGAME}, false);
		break;
	case State::INGAME:
		Switch({m_CNV_INGAME}, true);
		Switch({m_CNV_SETTINGS, m_CNV_WIN, m_CNV_LOSE, m_CNV_MENU}, false);
		break;
	case State::WIN:
		Switch({m_CNV_WIN}, true);
		Switch({m_CNV_LEVEL, m_CNV_SETTINGS, m_CNV_INGAME, m_CNV_LOSE, m_CNV_MENU}, false);
		ShowCoinsOfWin();
		break;
	case State::LOSE:
		if (Engine::SceneObject* const lose = m_CNV_LOSE.Get()) {
			lose->SetActive(true);
		}
		Switch({m_CNV_COINS, m_CNV_SETTINGS, m_CNV_LEVEL, m_CNV_INGAME, m_CNV_WIN, m_CNV_MENU}, false);
		break;
	case State::SETTINGS:
		// The menu, level and coin canvases are not touched, so the ones already shown stay behind
		// the panel.
		Switch({m_CNV_SETTINGS}, true);
		Switch({m_CNV_LOSE, m_CNV_INGAME, m_CNV_WIN}, false);
		break;
	default: break;
	}
}

void InterfaceManager::ShowCoinsOfWin() {
	const GameManager* const game = Game();
	const SaveSystem::BaseData* const record = SaveSystem::BaseData::GetInstance<SaveSystem::BaseData>();
	if (m_CoinAnimation == nullptr || game == nullptr || record == nullptr) {
		return;
	}
	// Plays the animation for the coins of one win, then passes the record's total; the record
	// itself is not changed here.
	m_CoinAnimation->Play(game->m_CoinPerWin);
	m_CoinAnimation->IncreaseCoinCount(record->coins);
}

void InterfaceManager::StartGame() {
	if (GameManager* const game = Game()) {
		game->InGame();
	}
}

void InterfaceManager::OpenSettings() {
	if (GameManager* const game = Game()) {
		game->InSettings();
	}
	// Lets the close button work once more; CloseSettings sets the flag on its first press and
	// ignores further ones.
	m_SecurityOnSettingClose = false;
}

void InterfaceManager::CloseSettings() {
	if (m_SecurityOnSettingClose) {
		return;
	}
	m_SecurityOnSettingClose = true;
	if (GameManager* const game = Game()) {
		game->InMenu();
	}
	PlaySettingsClosing();
}

void InterfaceManager::PlaySettingsClosing() const {
	if (const Engine::SceneObject* const settings = m_CNV_SETTINGS.Get()) {
		Quennel::Animation::TweenWidgets::PlayClosingTweens(*settings);
	}
}

void InterfaceManager::NextLevel() {
	if (GameManager* const game = Game()) {
		game->InMenu();
	}
}

void InterfaceManager::RetryLevel() {
	if (GameManager* const game = Game()) {
		game->InMenu();
	}
}

void InterfaceManager::NextButton() {
	const GameManager* const game = Game();
	// Both branches currently lead to InMenu. Because InMenu clears hasWin, a second call after
	// the menu was entered takes the retry branch.
	if (game != nullptr && game->hasWin) {
		NextLevel();
	} else {
		RetryLevel();
	}
}
} // namespace Quennel::GameTemplate::Snippets
