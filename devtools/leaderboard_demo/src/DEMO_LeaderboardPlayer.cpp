/*
 * Adds to the stored score in place, so repeated calls give 10, 20, 30.
 */
#include "devtools/leaderboard_demo/DEMO_LeaderboardPlayer.h"

namespace Tarvo::Leaderboard {
int DEMO_LeaderboardPlayer::ComputeScore() {
	m_Score += m_AddScoreValue;
	return m_Score;
}
} // namespace Tarvo::Leaderboard
