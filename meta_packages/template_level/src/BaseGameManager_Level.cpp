/*
 * Carries out the transitions of a level game by reporting to analytics, setting the win flag and
 * play permission, changing state and raising events. Starting, winning and losing read the level
 * first, so a missing manager or record raises std::logic_error before anything has changed.
 */
#include "meta_packages/template_level/BaseGameManager_Level.h"

#include "meta_packages/template_level/BaseDataManager_Level.h"

#include "mobile_services/analytics/TvAnalytics.h"

namespace Tarvo::Templates::Level {
void BaseGameManager_Level::InMenu() {
	m_HasWon = false;
	BaseGameManager::InMenu();
}

void BaseGameManager_Level::InGame() {
	Analytics::TvAnalytics::LogLevelStarted(BaseDataManager_Level::Required().CurrentLevel());
	SetCanPlay(true);
	BaseGameManager::InGame();
}

void BaseGameManager_Level::Win(const std::optional<int32_t> score, const std::string_view progressionPhase) {
	BaseDataManager_Level& data = BaseDataManager_Level::Required();
	Analytics::TvAnalytics::LogLevelSuccess(data.CurrentLevel(), score, progressionPhase);
	m_HasWon = true;
	ChangeState(Core::State::WIN);
	// Won at level 3, analytics and the WIN handlers get 3, and the OnWin handlers find 4.
	data.NextLevel();
	OnWin.Raise();
	SetCanPlay(false);
}

void BaseGameManager_Level::Lose() {
	Analytics::TvAnalytics::LogLevelFailed(BaseDataManager_Level::Required().CurrentLevel());
	m_HasWon = false;
	ChangeState(Core::State::LOSE);
	OnLose.Raise();
	SetCanPlay(false);
}
} // namespace Tarvo::Templates::Level
