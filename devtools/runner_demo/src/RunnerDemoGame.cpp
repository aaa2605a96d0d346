/*
 * Drives the sample game between menu, play and win. Awake sets up the controls, Start subscribes
 * to state changes and presses and then enters the menu, and Update pumps the control manager by
 * hand each frame. State changes come back through the subscription, which switches the screens.
 */
#include "RunnerDemoGame.h"

#include "game_template/core/StateManager.h"
#include "game_template/save_system/Save.h"

#include "toolkit/controls/ControlManager.h"

namespace Quennel::RunnerTemplate::Detail {
using GameTemplate::State;
using GameTemplate::StateManager;

void RunnerDemoGame::Awake() {
	(void)SaveSystem::Save::Load<SaveSystem::LevelBasedData>(nullptr, SaveSystem::Save::KEYNAME);
	m_GameControls = std::make_shared<Tarvo::Controls::SimpleGameControls>();
	Tarvo::Controls::ControlManager::Instance().SetExclusiveControllable(*m_GameControls);
}

void RunnerDemoGame::Start() {
	if (StateManager* const states = StateManager::Instance()) {
		m_States = states->UpdateStateChange.Subscribe([this](const State state) { ShowScreens(state); });
	}
	m_Press = Tarvo::Controls::SimpleGameControls::OnPress.Subscribe([this](Engine::Vector2) {
		const StateManager* const states = StateManager::Instance();
		// Presses during play or on the win screen must not start the game again.
		if (states != nullptr && states->GetState() == State::MENU) {
			InGame();
		}
	});
	// Comes after the subscriptions, so that the change to the menu state reaches ShowScreens.
	InMenu();
}

void RunnerDemoGame::OnDestroy() {
	Tarvo::Controls::ControlManager::Instance().RemoveControllable(*m_GameControls);
}

void RunnerDemoGame::Update() {
	Tarvo::Controls::ControlManager::Instance().ManualUpdate();
}

void RunnerDemoGame::Win() {
	LevelBasedGameManager::Win();
	hasWin = true;
	InWin();
	// The level is raised before RaiseOnWin, so listeners already read the next level's number.
	data()->level += 1;
	RaiseOnWin();
	canPlay = false;
}

void RunnerDemoGame::ChangeState(const State state) {
	if (StateManager* const states = StateManager::Instance()) {
		states->ChangeState(state);
	}
}

void RunnerDemoGame::ShowScreens(const State state) const {
	if (Engine::SceneObject* const menu = m_MenuScreen.Get()) {
		menu->SetActive(state == State::MENU);
	}
	if (Engine::SceneObject* const win = m_WinScreen.Get()) {
		win->SetActive(state == State::WIN);
	}
}
} // namespace Quennel::RunnerTemplate::Detail
