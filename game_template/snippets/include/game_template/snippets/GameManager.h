#pragma once

#include "game_template/snippets/Data.h"

#include "game_template/core/LevelBasedGameManager.h"
#include "game_template/core/State.h"

#include "toolkit/controls/SimpleGameControls.h"

#include <cstdint>
#include <memory>

namespace Quennel::GameTemplate::Snippets {
/// The sample game's manager: the only component that changes the state, owner of the sample's record. It stores
/// the record only on pause, resume and quit. Main thread only.
class GameManager : public LevelBasedGameManager<GameManager, Data> {
public:
	static constexpr const char* TYPE_NAME = "Quennel.GameTemplate.Snippets.GameManager";

	/// Declares "Set current level"; the cheat menu never lists the game template's types. Calling it again changes
	/// nothing.
	static void InstallCheats();
	/// The cheat: with a sample game manager and its record, the level index becomes level - 1 (not below 0), then
	/// MENU is entered; otherwise nothing.
	static void SetCurrentLevel(int32_t level);

	/// Clears hasWin and enters MENU.
	void InMenu() override;
	/// Logs the level start, then enters INGAME.
	void InGame() override;
	void InWin() override;
	void InLose() override;
	void InSettings() override;
	/// Logs the success, enters WIN, raises the level index and onWin; stores nothing.
	void Win() override;
	/// Logs the failure and enters LOSE; the level index stays.
	void Lose() override;

	State m_StartingState = State::MENU;

protected:
	void Awake() override;
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	std::unique_ptr<Tarvo::Controls::SimpleGameControls> m_GameControls;
};
} // namespace Quennel::GameTemplate::Snippets
