/*
 * Awake copies the three sprite names into the list that random draws index, so it must run before
 * the first draw.
 */
#include "meta_packages/leaderboard/LeaderboardArrow.h"

#include "engine/random/SharedRandom.h"

namespace Tarvo::Leaderboard {
void LeaderboardArrow::Awake() {
	m_Arrows = {m_UpArrow, m_NullArrow, m_DownArrow};
}

const std::string& LeaderboardArrow::GetRandomArrow() const {
	return m_Arrows[static_cast<std::size_t>(Engine::SharedRandom::Range(0, static_cast<int>(m_Arrows.size())))];
}
} // namespace Tarvo::Leaderboard
