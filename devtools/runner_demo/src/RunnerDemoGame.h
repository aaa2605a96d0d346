/*
 * Declares the game manager component that carries the runner sample from the menu through the run
 * to the win. The InMenu, InGame and InWin overrides each hand one state to the static
 * ChangeState, while Win and the lifecycle overrides are defined out of line. The controls and the
 * press and state subscriptions are held as members, so the component keeps them between calls.
 */
#pragma once

#include "game_template/core/LevelBasedGameManager.h"
#include "game_template/core/State.h"
#include "game_template/save_system/LevelBasedData.h"

#include "toolkit/controls/SimpleGameControls.h"

#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace Quennel::RunnerTemplate::Detail {
/// The sample's level flow: the menu until a tap, then the run; a win shows its screen and raises the level.
class RunnerDemoGame final : public GameTemplate::LevelBasedGameManager<RunnerDemoGame, SaveSystem::LevelBasedData> {
public:
	void InMenu() override { ChangeState(GameTemplate::State::MENU); }
	void InGame() override { ChangeState(GameTemplate::State::INGAME); }
	void InWin() override { ChangeState(GameTemplate::State::WIN); }
	void Win() override;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	Engine::Handle<Engine::SceneObject> m_MenuScreen;
	Engine::Handle<Engine::SceneObject> m_WinScreen;

protected:
	void Awake() override;
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	// Static, so it can reach no member of this component.
	static void ChangeState(GameTemplate::State state);
	void ShowScreens(GameTemplate::State state) const;

	std::shared_ptr<Tarvo::Controls::SimpleGameControls> m_GameControls;
	Engine::ComponentSubscription m_Press;
	Engine::ComponentSubscription m_States;
};
} // namespace Quennel::RunnerTemplate::Detail
