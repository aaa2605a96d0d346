/*
 * Forwards scene start, score and climb requests to the leaderboard controller, and does nothing
 * when none is set.
 */
#include "meta_packages/leaderboard/LeaderboardManager.h"

#include "engine/core/CloneMap.h"

namespace Tarvo::Leaderboard {
void LeaderboardManager::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_LeaderboardController);
}

void LeaderboardManager::Start() {
	if (LeaderboardController* const controller = m_LeaderboardController.Get()) {
		controller->Initialization();
	}
}

void LeaderboardManager::ComputeScore() {
	if (LeaderboardController* const controller = m_LeaderboardController.Get()) {
		controller->ComputePlayerScore();
	}
}

void LeaderboardManager::LaunchClimb() {
	if (LeaderboardController* const controller = m_LeaderboardController.Get()) {
		controller->LaunchRankUp();
	}
}

void LeaderboardManager::DEMO_LaunchClimb() {
	// The score comes first: it sets the target score and clears the cancel flag that the climb
	// reads.
	ComputeScore();
	LaunchClimb();
}
} // namespace Tarvo::Leaderboard
