/*
 * Holds one row's rank and score and writes them, with name, flag and arrow, to its labels and
 * images. A handle that is not set is skipped, while rank and score are still stored.
 */
#include "meta_packages/leaderboard/TileDisplayer.h"

#include "engine/core/CloneMap.h"

#include <algorithm>
#include <string>

namespace Tarvo::Leaderboard {
void TileDisplayer::Initialization(const int rank, const int score, const std::string_view pseudonym,
                                   const std::string_view flag) {
	SetScore(score);
	SetRank(rank);
	SetPseudonym(pseudonym);
	SetFlag(flag);
}

void TileDisplayer::SetRank(const int rank) {
	m_RankPosition = rank;
	if (Engine::Text* const text = m_RankText.Get()) {
		text->SetText(std::string(PREFIX_RANK) + std::to_string(rank));
	}
	// Ranks of 0 or less are places above the top of the board, so the row is hidden. A later
	// positive rank does not show it again.
	if (rank <= 0) {
		m_IsActive = false;
		if (Engine::SceneObject* const visual = m_Visual.Get()) {
			visual->SetActive(false);
		}
	}
}

void TileDisplayer::SetScore(const int score) {
	// Rivals far below a low player score can come out negative: 10 - 6 * 4 = -14 is stored as 0.
	m_Score = std::max(0, score);
	if (Engine::Text* const text = m_ScoreText.Get()) {
		text->SetText(std::to_string(m_Score));
	}
}

void TileDisplayer::SetPseudonym(const std::string_view pseudonym) {
	if (Engine::Text* const text = m_Pseudonym.Get()) {
		text->SetText(pseudonym);
	}
}

void TileDisplayer::SetFlag(const std::string_view flag) {
	if (Engine::Image* const image = m_Flag.Get()) {
		image->SetSprite(flag);
	}
}

void TileDisplayer::SetArrow(const std::string_view arrow) {
	if (Engine::Image* const image = m_ClimbArrow.Get()) {
		image->SetSprite(arrow);
	}
}

// Rows are made by cloning, so their handles to labels and images go through the map.
void TileDisplayer::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_RankText);
	map.Remap(m_ScoreText);
	map.Remap(m_Pseudonym);
	map.Remap(m_ClimbArrow);
	map.Remap(m_Flag);
	map.Remap(m_Visual);
}
} // namespace Tarvo::Leaderboard
