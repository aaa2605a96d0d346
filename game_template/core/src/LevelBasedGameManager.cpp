/*
 * Does the work of the manager template that needs none of its type parameters. Each helper checks
 * its pointers first and logs an error instead of failing, so a manager that is not fully set up
 * can still be called.
 */
#include "game_template/core/LevelBasedGameManager.h"

#include "foundations/core/Debug.h"
#include "mobile_services/analytics/TvAnalytics.h"

namespace Quennel::GameTemplate::Detail {
State StateThrough(const GameType* const gameType) {
	if (gameType == nullptr) {
		Debug::LogError("[GameManager] No GameType is set, the state reads as MENU");
		return State::MENU;
	}
	const StateManager* const stateManager = gameType->GetStateManager();
	if (stateManager == nullptr) {
		Debug::LogErrorCat("[GameManager] The GameType ", gameType->m_name,
		                   " holds no state manager, the state reads as MENU");
		return State::MENU;
	}
	return stateManager->currentState;
}

void EnterState(const GameType* const gameType, const State state) {
	// Folds a missing game type and a missing state manager into one null, so both end in the same
	// error.
	StateManager* const states = gameType != nullptr ? gameType->GetStateManager() : nullptr;
	if (states == nullptr) {
		Debug::LogErrorCat("[GameManager] No state manager to enter state ", static_cast<int32_t>(state));
		return;
	}
	states->ChangeState(state);
}

// Reads the level at the moment of the call: raising the counter before or after it decides which
// level is reported.
void LogLevelEnd(const SaveSystem::LevelBasedData* const data, const bool success) {
	if (data == nullptr) {
		Debug::LogErrorCat("[GameManager] ", success ? "Win" : "Lose",
		                   " before any record was loaded, nothing is sent");
		return;
	}
	if (success) {
		Tarvo::Analytics::TvAnalytics::LogLevelSuccess(data->level);
	} else {
		Tarvo::Analytics::TvAnalytics::LogLevelFailed(data->level);
	}
}
} // namespace Quennel::GameTemplate::Detail
