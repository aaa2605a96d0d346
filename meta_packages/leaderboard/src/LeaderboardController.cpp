/*
 * Runs a scrolling leaderboard from a pool of rival rows and one player row. Initialization builds
 * the rows around the player's rank and gives the rivals scores that fit the player's.
 * ComputePlayerScore must come before LaunchRankUp, because it stores the target score and clears
 * the state of the last climb. The launch lifts the player row out of the list; once the gap has
 * closed, Update scrolls the rivals down and sends rows that pass a line back to the top. A climb
 * ends in Cancel or ReInsert, which both raise OnTransitionFinished, and m_OnRankUpdate gates the
 * scrolling.
 */
#include "meta_packages/leaderboard/LeaderboardController.h"

#include "meta_packages/leaderboard/LeaderboardArrow.h"
#include "meta_packages/leaderboard/PseudonymGenerator.h"

#include "Feedback.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/random/SharedRandom.h"
#include "engine/scene_tweens/Tweens.h"

#include <algorithm>

namespace Tarvo::Leaderboard {
namespace {
using MobileToolkit::Native::HapticType;

const Engine::Vector3 LIFTED_SCALE{1.1f, 1.1f, 1.0f};
constexpr float SCALE_SECONDS = 0.5f;
constexpr float GAP_SECONDS = 0.2f;
constexpr float DROP_SECONDS = 1.0f;

// The member pointer picks the arrow, so callers need no check for a missing LeaderboardArrow:
// they get an empty sprite name instead.
std::string Arrow(const std::string& (LeaderboardArrow::*which)() const) {
	const LeaderboardArrow* const arrows = LeaderboardArrow::Instance();
	return arrows != nullptr ? (arrows->*which)() : std::string();
}

float Height(const TileDisplayer& tile) {
	return tile.transform().localPosition().y;
}

void SetHeight(TileDisplayer& tile, const float height) {
	Engine::Vector3 position = tile.transform().localPosition();
	position.y = height;
	tile.transform().SetLocalPosition(position);
}

void MoveToHeight(TileDisplayer& tile, const float height, const float seconds) {
	static_cast<void>(Engine::Tweens::LocalMoveAxis(tile.transform(), Engine::Axis::Y, height, seconds));
}
} // namespace

void LeaderboardController::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_VerticalGroup);
	map.Remap(m_SizeFilter);
	map.Remap(m_TileTemplate);
	map.Remap(m_TilePlayer);
	map.Remap(m_TilesParent);
	map.Remap(m_PlayerTileTempParent);
	for (Engine::Handle<TileDisplayer>& tile : m_TilePool) {
		map.Remap(tile);
	}
	map.Remap(m_LastTile);
}

// The player's data sits on its row, so the result is tied to the current row and must be fetched
// again once that row is replaced.
ILeaderboard* LeaderboardController::LeaderboardInterface() const {
	const TileDisplayer* const player = m_TilePlayer.Get();
	return player != nullptr ? player->sceneObject().GetComponent<ILeaderboard>() : nullptr;
}

int LeaderboardController::GetScoreVariation() const {
	return Engine::SharedRandom::Range(m_TileScoreVariation.x, m_TileScoreVariation.y);
}

void LeaderboardController::Initialization() {
	// SetEndRank can halve the working speed, so the full value is kept here for
	// ComputePlayerScore to restore.
	m_InitialTileSpeed = m_TileClimpSpeed;
	InitializeTiles();
}

TileDisplayer& LeaderboardController::MakeTile(const TileDisplayer& original) {
	return *Engine::Object::Instantiate(original, m_TilesParent.Get());
}

std::string LeaderboardController::NextPseudonym() {
	const PseudonymGenerator* const generator = PseudonymGenerator::Instance();
	// The counter lives across calls, so recycled rows carry on through the names instead of
	// starting over.
	const int id = m_PseudonymId++;
	return generator != nullptr ? generator->GetPseudonym(id) : std::string();
}

std::string LeaderboardController::RandomFlag() const {
	// With no flags there is no index to draw, so the row gets an empty sprite name.
	if (m_Flags.empty()) {
		return {};
	}
	return m_Flags[static_cast<std::size_t>(Engine::SharedRandom::Range(0, static_cast<int>(m_Flags.size())))];
}

void LeaderboardController::InitializeTile(TileDisplayer& tile, const int rank) {
	// An ILeaderboard component is what tells the player's row from a rival's. Rivals start with
	// score 0 because their real scores depend on the whole list and are set by
	// InitializeRivalScores.
	ILeaderboard* const data = tile.sceneObject().GetComponent<ILeaderboard>();
	const int score = data != nullptr ? data->GetScore() : 0;
	const std::string name = data != nullptr ? std::string(PLAYER_NAME) : NextPseudonym();
	const std::string flag = data != nullptr ? std::string() : RandomFlag();
	tile.Initialization(rank, score, name, flag);
	if (const LeaderboardArrow* const arrows = LeaderboardArrow::Instance()) {
		tile.SetArrow(arrows->GetRandomArrow());
	}
}

void LeaderboardController::InitializeTiles() {
	const TileDisplayer* const playerTemplate = m_TilePlayer.Get();
	const TileDisplayer* const rivalTemplate = m_TileTemplate.Get();
	if (playerTemplate == nullptr || rivalTemplate == nullptr) {
		return;
	}
	TileDisplayer* player = &MakeTile(*playerTemplate);
	m_TilePlayer = player;
	ILeaderboard* data = LeaderboardInterface();
	if (data == nullptr) {
		return;
	}
	// This comes before the rank is read, since the rank decides both the player's place and the
	// rank of each rival built below.
	data->OnConnectLoseRank();
	m_PreviousRank = data->GetRank();
	// Counts the player's place from the bottom of the list. With 20 rows and an offset of 6 the
	// player takes index 14, leaving 5 rivals below.
	const int offset = data->GetRank() > 1 ? m_PlayerStartOffset : m_VisibleTileCount;
	m_TilePool.clear();
	for (int i = 0; i < m_TilePoolCount; ++i) {
		if (i == m_TilePoolCount - offset) {
			// Made again from the first copy, so that it sits at this place among the parent's children.
			TileDisplayer& again = MakeTile(*player);
			// From here player and data point into a destroyed object, so both are set again
			// before further use.
			Engine::Object::DestroyImmediate(&player->sceneObject());
			player = &again;
			m_TilePlayer = player;
			data = LeaderboardInterface();
			InitializeTile(*player, data->GetRank());
			m_PreviousScore = data->GetScore();
			SetPlayerArrow(Arrow(&LeaderboardArrow::NullArrow));
			continue;
		}
		TileDisplayer& rival = MakeTile(*rivalTemplate);
		// With player rank 100, offset 6 and 20 rows, index 0 gets 100 + 0 + 6 - 20 = 86 and index
		// 15 gets 101; index 14, the player's, would give 100. Near the top the result can be 0 or
		// less, and SetRank hides such rows.
		InitializeTile(rival, data->GetRank() + i + offset - m_TilePoolCount);
		m_TilePool.emplace_back(rival);
		if (i == 0) {
			// The first row built is the highest one, and recycled rows are stacked on top of it.
			m_LastTile = rival;
		}
	}
	InitializeRivalScores();
}

void LeaderboardController::InitializeRivalScores() {
	const TileDisplayer* const player = m_TilePlayer.Get();
	if (player == nullptr || m_TilePool.empty()) {
		return;
	}
	const int playerScore = player->Score();
	const int playerRank = player->RankPosition();
	// Runs from the bottom row upwards, because each score builds on the one below it.
	for (std::size_t i = m_TilePool.size(); i-- > 0;) {
		TileDisplayer& tile = *m_TilePool[i].Get();
		const int variation = GetScoreVariation();
		if (i + 1 == m_TilePool.size()) {
			tile.SetScore(m_PreviousScore - variation * m_PlayerStartOffset);
			continue;
		}
		const int score = m_TilePool[i + 1].Get()->Score() + variation;
		// Keeps rivals strictly on their side of the player before SetScore applies its floor of
		// 0. With a player score of 50, a row at 46 and a step of 4, the next row below the player
		// gets 49 rather than 50; the first one above gets at least 51.
		tile.SetScore(tile.RankPosition() > playerRank ? std::min(score, playerScore - 1)
		                                               : std::max(score, playerScore + 1));
	}
}

void LeaderboardController::ComputePlayerScore() {
	m_OnCancel = false;
	m_TargetRank = -1;
	m_TileClimpSpeed = m_InitialTileSpeed;
	TileDisplayer* const player = m_TilePlayer.Get();
	ILeaderboard* const data = LeaderboardInterface();
	if (player == nullptr || data == nullptr) {
		return;
	}
	player->SetScore(data->ComputeScore());
	m_TargetScore = data->GetScore();
}

void LeaderboardController::SetPlayerArrow(const std::string_view arrow) {
	if (TileDisplayer* const player = m_TilePlayer.Get()) {
		player->SetArrow(arrow);
	}
}

void LeaderboardController::LaunchRankUp() {
	TileDisplayer* const player = m_TilePlayer.Get();
	if (player == nullptr || player->RankPosition() <= 1) {
		return;
	}
	player->transform().SetParent(m_PlayerTileTempParent.Get(), true);
	static_cast<void>(Engine::Tweens::Scale(player->transform(), LIFTED_SCALE, SCALE_SECONDS));
	const TileDisplayer* target = nullptr;
	// Looks for the lowest score strictly above the new one; an equal score does not stop the
	// player. If no row qualifies, m_TargetRank stays -1 and Recycle goes on looking among the
	// rows it refills.
	for (const Engine::Handle<TileDisplayer>& handle : m_TilePool) {
		const TileDisplayer* const tile = handle.Get();
		if (tile->Score() > m_TargetScore && (target == nullptr || tile->Score() < target->Score())) {
			target = tile;
		}
	}
	if (target != nullptr) {
		SetEndRank(target->RankPosition());
	}
	// SetEndRank may already have cancelled the climb. The routine then leaves at its first check,
	// before any row moves.
	StartRoutine(OnExtractPlayerTile());
	// From here on the rows move by code only.
	if (Engine::VerticalLayoutGroup* const group = m_VerticalGroup.Get()) {
		group->SetEnabled(false);
	}
	if (Engine::ContentFitter* const fitter = m_SizeFilter.Get()) {
		fitter->SetEnabled(false);
	}
}

void LeaderboardController::SetEndRank(const int rank) {
	m_TargetRank = rank;
	const int playerRank = m_TilePlayer.Get()->RankPosition();
	m_PlayerRankOnTargetTileFound = playerRank;
	// The player already stands right below the target, so there is nothing to climb. Leaving here
	// also means that a distance of one never reaches the scroll.
	if (playerRank == rank + 1) {
		Cancel();
		return;
	}
	// A short climb runs at half speed: from rank 100 to target 97 the distance is 3, below an
	// offset of 6, so 3000 becomes 1500.
	if (playerRank - rank < m_PlayerStartOffset) {
		m_TileClimpSpeed /= 2.0f;
	}
}

void LeaderboardController::PutPlayerBack() {
	TileDisplayer& player = *m_TilePlayer.Get();
	player.transform().SetParent(m_TilesParent.Get(), true);
	static_cast<void>(Engine::Tweens::Scale(player.transform(), 1.0f, SCALE_SECONDS));
}

void LeaderboardController::Cancel() {
	PutPlayerBack();
	SetPlayerArrow(Arrow(&LeaderboardArrow::NullArrow));
	m_OnRankUpdate = false;
	m_OnCancel = true;
	OnTransitionFinished.Raise();
}

Engine::Routine LeaderboardController::OnExtractPlayerTile() {
	if (m_OnCancel) {
		co_return;
	}
	const int playerRank = m_TilePlayer.Get()->RankPosition();
	for (const Engine::Handle<TileDisplayer>& handle : m_TilePool) {
		TileDisplayer& tile = *handle.Get();
		// Rows below the lifted player close up by one place. With the player at 100, ranks 101 to
		// 105 become 100 to 104, which keeps the pool's ranks consecutive.
		if (tile.RankPosition() > playerRank) {
			MoveToHeight(tile, Height(tile) + m_TileHeight, GAP_SECONDS);
			tile.SetRank(tile.RankPosition() - 1);
		}
	}
	co_await Engine::Wait::Seconds(GAP_SECONDS);
	// The gap moves end where they were headed before the scroll moves the rows on.
	for (const Engine::Handle<TileDisplayer>& handle : m_TilePool) {
		Engine::Tweens::Kill(handle.Get()->transform(), true);
	}
	m_OnRankUpdate = true;
	SetPlayerArrow(Arrow(&LeaderboardArrow::UpArrow));
}

float LeaderboardController::ScrollSpeed() const {
	if (m_TargetRank == -1) {
		return m_TileClimpSpeed;
	}
	const int playerRank = m_TilePlayer.Get()->RankPosition();
	// Progress runs from 0, at the rank where the target was found, towards 1 at the target. Found
	// at 100 with target 97, rank 98 gives 1 - 1/3, about 0.67.
	const float progress = 1.0f - static_cast<float>(playerRank - m_TargetRank) /
	                                  static_cast<float>(m_PlayerRankOnTargetTileFound - m_TargetRank);
	return m_ClimbSpeedCurve.Evaluate(progress) * m_TileClimpSpeed;
}

void LeaderboardController::Update() {
	if (!m_OnRankUpdate || m_TilePlayer.Get() == nullptr) {
		return;
	}
	const float step = ScrollSpeed() * Engine::Time::DeltaTime();
	// Every row moves before any is recycled, because a recycled row is placed from the top row's
	// height, which must already include this frame's step.
	for (const Engine::Handle<TileDisplayer>& handle : m_TilePool) {
		SetHeight(*handle.Get(), Height(*handle.Get()) - step);
	}
	for (const Engine::Handle<TileDisplayer>& handle : m_TilePool) {
		TileDisplayer& tile = *handle.Get();
		// A long frame can carry several rows past the line: the player is re-inserted once.
		if (Height(tile) <= m_LocalTilePositionReplace && !Recycle(tile)) {
			return;
		}
	}
}

// Puts a row that passed the line on top of the list as a new rival and moves the player's rank
// on. Returns false once the climb is over, which tells Update to stop going through the rows.
bool LeaderboardController::Recycle(TileDisplayer& tile) {
	TileDisplayer& top = *m_LastTile.Get();
	TileDisplayer& player = *m_TilePlayer.Get();
	Engine::Vector3 position = top.transform().localPosition();
	position.y += m_TileHeight;
	tile.transform().SetLocalPosition(position);

	const int rankBefore = tile.RankPosition();
	// The player's rank follows from the row that leaves: rank 104 with an offset of 6 puts the
	// player at 98.
	const int playerRank = rankBefore - m_PlayerStartOffset;
	Feedback::Haptic(HapticType::LightImpact);
	Feedback::TickSound();
	player.SetRank(std::max(1, playerRank));
	if (playerRank <= 1) {
		ReInsert(0);
	}
	// ReInsert or Cancel clears the flag, and the row must then not be refilled as a new rival.
	if (!m_OnRankUpdate) {
		return false;
	}

	tile.SetRank(top.RankPosition() - 1);
	tile.SetScore(top.Score() + GetScoreVariation());
	tile.SetPseudonym(NextPseudonym());
	tile.SetFlag(RandomFlag());
	m_LastTile = tile;
	// The target is fixed only once, by the first new row whose score exceeds the player's.
	if (m_TargetRank == -1 && tile.Score() > m_TargetScore) {
		SetEndRank(tile.RankPosition());
	}
	// With target 97, the row of rank 104 gives 98 and the scroll goes on; the row of rank 103
	// gives 97 and the climb ends.
	if (m_OnRankUpdate && rankBefore - m_PlayerStartOffset <= m_TargetRank) {
		ReInsert(m_TargetRank);
	}
	return m_OnRankUpdate;
}

// Ends the climb with the player directly below the row of targetRank, where 0 means the top of
// the board. The rows below drop by one height to make room. At the top everything also rises:
// with rows of 100, 8 visible and an offset of 6, by 100 * (8 + 1 - 6) = 300.
void LeaderboardController::ReInsert(const int targetRank) {
	const int position = std::max(0, targetRank);
	OnTransitionFinished.Raise();
	m_OnRankUpdate = false;
	PutPlayerBack();
	// At the top the rows stand the rest of the visible list higher.
	const float offset =
	    position == 0 ? m_TileHeight * static_cast<float>(m_VisibleTileCount + 1 - m_PlayerStartOffset) : 0.0f;
	const TileDisplayer* target = nullptr;
	for (const Engine::Handle<TileDisplayer>& handle : m_TilePool) {
		TileDisplayer& tile = *handle.Get();
		if (tile.RankPosition() == position) {
			target = &tile;
		} else if (tile.RankPosition() > position) {
			MoveToHeight(tile, Height(tile) - m_TileHeight + offset, DROP_SECONDS);
			tile.SetRank(tile.RankPosition() + 1);
		}
	}
	TileDisplayer& player = *m_TilePlayer.Get();
	const int newRank = position + 1;
	player.SetRank(newRank);
	ILeaderboard* const data = LeaderboardInterface();
	data->SetRank(newRank);
	if (target != nullptr) {
		Engine::Tweens::LocalMoveAxis(player.transform(), Engine::Axis::Y, Height(*target) - m_TileHeight + offset,
		                              DROP_SECONDS)
		    .OnComplete([] {
			    Feedback::Haptic(HapticType::MediumImpact);
			    Feedback::ValidationSound();
		    });
	}
	// Adds this climb to the session's total: from rank 100 to 98 with 0 so far gives 100 + 0 - 98
	// = 2. m_PreviousRank must still hold the old rank here.
	data->SetLastRankUpSession(m_PreviousRank + data->GetLastRankUpSession() - newRank);
	m_PreviousRank = newRank;
}
} // namespace Tarvo::Leaderboard
