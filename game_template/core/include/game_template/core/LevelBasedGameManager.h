#pragma once

#include "game_template/core/BaseGameManager.h"
#include "game_template/core/GameType.h"
#include "game_template/core/State.h"

#include "game_template/save_system/LevelBasedData.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <cstdint>

namespace Quennel::GameTemplate {
namespace Detail {
/// The state through gameType's state manager; MENU, with an error, when either is missing.
[[nodiscard]] State StateThrough(const GameType* gameType);
/// Logs the level's success or failure to analytics; without a record an error, and nothing is sent.
void LogLevelEnd(const SaveSystem::LevelBasedData* data, bool success);
/// Changes the state through gameType's state manager; without one an error, and nothing changes.
void EnterState(const GameType* gameType, State state);
} // namespace Detail

/// Base of the manager of a game played level after level: the state machine is entered through the seven
/// overridable operations, the record (T2) is saved on pause, resume and quit.
template <typename T1, typename T2>
requires std::derived_from<T2, SaveSystem::LevelBasedData>
class LevelBasedGameManager : public BaseGameManager<T1, T2> {
public:
	/// The current record as T2: a view of the one Save holds, so it never outlives it; nullptr before a Load.
	[[nodiscard]] T2* data() const { return SaveSystem::BaseData::GetInstance<T2>(); }
	[[nodiscard]] const GameType* GetGameType() const { return gameType; }
	/// The state manager's current state; MENU, with an error, when the game type or its state manager is missing.
	[[nodiscard]] State GetState() const { return Detail::StateThrough(gameType); }
	void CanPlay(const bool value) { canPlay = value; }
	[[nodiscard]] bool GetCanPlay() const { return canPlay; }
	[[nodiscard]] bool HasWin() const { return hasWin; }
	void SetHasWin(const bool value) { hasWin = value; }

	virtual void InMenu() {}
	virtual void InGame() {}
	virtual void InWin() {}
	virtual void InLose() {}
	virtual void InSettings() {}
	/// Sends "level_success" with the record's level, no score and no progression phase.
	virtual void Win() { Detail::LogLevelEnd(data(), true); }
	/// Sends "level_fail" with the record's level, no score and no progression phase.
	virtual void Lose() { Detail::LogLevelEnd(data(), false); }

	/// Raised by the concrete managers' Win after the level counter was raised.
	Engine::Event<LevelBasedGameManager> onWin;
	/// Raised by a concrete manager's loss, when it chooses to.
	Engine::Event<LevelBasedGameManager> onLose;

	// EDITOR ONLY
	Engine::Handle<Engine::Transform> UI_Parent;
	// GAME TYPE: the data asset, owned by the resources, shared with every scene.
	const GameType* gameType = nullptr;
	// SETTINGS
	bool hasWin = false;
	bool canPlay = false;
	int32_t m_CoinPerWin = 100;

protected:
	LevelBasedGameManager() = default;
	/// The only way a manager changes the state: through its game type's state manager.
	void ChangeState(const State state) const { Detail::EnterState(gameType, state); }
	void RaiseOnWin() { onWin.Raise(); }
	void RaiseOnLose() { onLose.Raise(); }
};
} // namespace Quennel::GameTemplate
