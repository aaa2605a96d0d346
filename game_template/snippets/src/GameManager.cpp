/*
 * Drives the sample game's states: each In method passes one state to ChangeState, and Win and
 * Lose add the bookkeeping around it. Awake has to come first, since it initialises the game type
 * with the state and interface managers and loads the record that the later methods reach through
 * data(). Update pumps the control hub, which holds this manager's controls by address until
 * OnDestroy withdraws them.
 */
#include "game_template/snippets/GameManager.h"

#include "game_template/snippets/InterfaceManager.h"

#include "game_template/core/StateManager.h"
#include "game_template/save_system/Save.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/controls/ControlManager.h"

#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/reflection/SelectionCheatAttribute.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <limits>

namespace Quennel::GameTemplate::Snippets {
void GameManager::InstallCheats() {
	constexpr int32_t ONE = 1;
	Engine::Reflection::CheatRegistry::Register(
	    Engine::Reflection::MarkedEnumerations::MainModuleName(), TYPE_NAME, "SetCurrentLevel",
	    Engine::Reflection::SelectionCheatAttribute("Set current level", ONE, ONE, ONE,
	                                                std::numeric_limits<int32_t>::max()),
	    &GameManager::SetCurrentLevel);
}

void GameManager::SetCurrentLevel(const int32_t level) {
	GameManager* const manager = Instance();
	if (manager == nullptr || manager->data() == nullptr) {
		return;
	}
	// Players count levels from 1, the record from 0: 5 becomes index 4, and 1 or less becomes 0.
	manager->data()->level = std::max(level - 1, 0);
	manager->InMenu();
}

void GameManager::Awake() {
	if (gameType != nullptr) {
		gameType->Init(StateManager::Instance(), InterfaceManager::Instance());
	} else {
		// Only the error is logged; the record, controls and audio are still set up.
		Debug::LogError("No gameType is defined in GameManager ! ");
	}
	const Data& record = SaveSystem::Save::Load<Data>(nullptr, SaveSystem::Save::KEYNAME);
	m_GameControls = std::make_unique<Tarvo::Controls::SimpleGameControls>();
	Tarvo::Controls::ControlManager::Instance().SetExclusiveControllable(*m_GameControls);
	Tarvo::Audio::AudioManager::SetAudioEnabled(record.sounds);
}

void GameManager::Start() {
	ChangeState(m_StartingState);
}

void GameManager::Update() {
	Tarvo::Controls::ControlManager::Instance().ManualUpdate();
}

void GameManager::OnDestroy() {
	// The hub holds receivers by address: the controls go with this manager.
	if (m_GameControls) {
		Tarvo::Controls::ControlManager::Instance().Forget(*m_GameControls);
	}
}

void GameManager::InMenu() {
	hasWin = false;
	ChangeState(State::MENU);
}

void GameManager::InGame() {
	// Without a record just the analytics entry is dropped; the level still starts.
	if (const Data* const record = data()) {
		Tarvo::Analytics::TvAnalytics::LogLevelStarted(record->level);
	}
	ChangeState(State::INGAME);
}

void GameManager::InWin() {
	ChangeState(State::WIN);
}

void GameManager::InLose() {
	ChangeState(State::LOSE);
}

void GameManager::InSettings() {
	ChangeState(State::SETTINGS);
}

void GameManager::Win() {
	LevelBasedGameManager::Win();
	hasWin = true;
	InWin();
	// Winning at index 4 leaves 5. At the largest int32_t the index stays, because raising it
	// would overflow.
	if (Data* const record = data(); record != nullptr && record->level < std::numeric_limits<int32_t>::max()) {
		++record->level;
	}
	// Raised after the index has moved on, so listeners of onWin read the next level's index, not
	// the one just won.
	RaiseOnWin();
	canPlay = false;
}

void GameManager::Lose() {
	LevelBasedGameManager::Lose();
	hasWin = false;
	InLose();
	canPlay = false;
}
} // namespace Quennel::GameTemplate::Snippets
