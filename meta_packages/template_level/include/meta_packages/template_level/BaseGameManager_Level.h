#pragma once

#include "meta_packages/template_core/BaseGameManager.h"
#include "meta_packages/template_core/TypedView.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarvo::Templates::Level {
/// The state holder of a game played level by level: win and lose with their analytics. The scene's data manager
/// must be a BaseDataManager_Level and its record a BaseData_Level, else the level operations raise std::bad_cast.
class BaseGameManager_Level : public Core::BaseGameManager {
public:
	[[nodiscard]] static BaseGameManager_Level* Instance() {
		return Core::TypedView<BaseGameManager_Level>(BaseGameManager::Instance());
	}

	Engine::Event<BaseGameManager_Level> OnWin;
	Engine::Event<BaseGameManager_Level> OnLose;

	// SETTINGS
	/// Read by a game that pays for wins; nothing here credits it.
	int32_t m_CoinsPerWin = 100;

	[[nodiscard]] int32_t CoinsPerWin() const { return m_CoinsPerWin; }
	[[nodiscard]] bool HasWon() const { return m_HasWon; }
	void SetHasWon(const bool hasWon) { m_HasWon = hasWon; }

	/// HasWon = false, then MENU.
	void InMenu() override;
	/// "level_start" for the level, CanPlay = true, then INGAME.
	void InGame() override;
	/// "level_success" for the level before it rises, HasWon, WIN (seen at the old level), the next level, OnWin (seen
	/// at the new one), CanPlay = false. Credits and stores nothing.
	/// An empty progressionPhase is none.
	virtual void Win(std::optional<int32_t> score = std::nullopt, std::string_view progressionPhase = "");
	/// "level_fail" for the level, HasWon = false, LOSE, OnLose, CanPlay = false; the level stays.
	virtual void Lose();
	void InWin() { ChangeState(Core::State::WIN); }
	void InLose() { ChangeState(Core::State::LOSE); }

private:
	bool m_HasWon = false;
};
} // namespace Tarvo::Templates::Level
