#pragma once

#include "meta_packages/leaderboard/ILeaderboard.h"
#include "meta_packages/leaderboard/TileDisplayer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Leaderboard {
/// The list of ranked rows around the player's own, filled with made-up rivals, and the climb after a new score:
/// the player's row lifts out, the rivals scroll past beneath it, recycled from the bottom to the top, and it drops
/// back in under the first rival it cannot beat.
class LeaderboardController : public Engine::Behaviour {
public:
	static constexpr std::string_view PLAYER_NAME = "YOU";
	/// Raised when a climb ends, re-inserted or cancelled.
	static inline Engine::Event<LeaderboardController> OnTransitionFinished;

	/// Keeps the authored speed, then builds the rows.
	void Initialization();
	/// The player's row and m_TilePoolCount - 1 rivals around it, their scores close to the player's.
	void InitializeTiles();
	/// Resets the climb state and shows the player's new score. Must precede every climb.
	void ComputePlayerScore();
	/// Lifts the player's row and starts the climb; nothing at rank 1 or above.
	void LaunchRankUp();
	void SetPreviousRank(int rank) { m_PreviousRank = rank; }
	void SetPlayerArrow(std::string_view arrow);
	/// Closes the gap under the lifted row, then starts the scroll; nothing once the climb is cancelled.
	Engine::Routine OnExtractPlayerTile();
	/// A draw in [x, y) of m_TileScoreVariation from the shared generator.
	[[nodiscard]] int GetScoreVariation() const;

	[[nodiscard]] TileDisplayer* PlayerTile() const { return m_TilePlayer.Get(); }
	/// The player's data, on the player's row; null before the list is built.
	[[nodiscard]] ILeaderboard* LeaderboardInterface() const;
	[[nodiscard]] const std::vector<Engine::Handle<TileDisplayer>>& TilePool() const { return m_TilePool; }
	[[nodiscard]] TileDisplayer* LastTile() const { return m_LastTile.Get(); }
	[[nodiscard]] int TargetRank() const { return m_TargetRank; }
	[[nodiscard]] int TargetScore() const { return m_TargetScore; }
	[[nodiscard]] int PreviousRank() const { return m_PreviousRank; }
	[[nodiscard]] bool OnRankUpdate() const { return m_OnRankUpdate; }
	[[nodiscard]] bool OnCancel() const { return m_OnCancel; }
	/// The scrolling speed of this frame, in local units per second.
	[[nodiscard]] float ScrollSpeed() const;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::VerticalLayoutGroup> m_VerticalGroup;
	Engine::Handle<Engine::ContentFitter> m_SizeFilter;
	Engine::Handle<TileDisplayer> m_TileTemplate;
	/// The player's row template (carrying the ILeaderboard), then the row made from it.
	Engine::Handle<TileDisplayer> m_TilePlayer;
	Engine::Handle<Engine::Transform> m_TilesParent;
	Engine::Handle<Engine::Transform> m_PlayerTileTempParent;
	std::vector<std::string> m_Flags;
	int m_TilePoolCount = 20;
	float m_LocalTilePositionReplace = -150.0f;
	float m_TileHeight = 100.0f;
	int m_VisibleTileCount = 8;
	float m_TileClimpSpeed = 3000.0f;
	Engine::AnimationCurve m_ClimbSpeedCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
	Engine::Vector2Int m_TileScoreVariation{2, 5};
	int m_PlayerStartOffset = 6;

protected:
	void Update() override;

private:
	// A row's score, name, flag and arrow for its rank: the player's data on the player's row, a rival's otherwise.
	void InitializeTile(TileDisplayer& tile, int rank);
	void InitializeRivalScores();
	[[nodiscard]] TileDisplayer& MakeTile(const TileDisplayer& original);
	[[nodiscard]] std::string NextPseudonym();
	[[nodiscard]] std::string RandomFlag() const;
	void SetEndRank(int rank);
	void Cancel();
	void ReInsert(int targetRank);
	// The row went past the bottom: on top with the next better rank. False when that ended the climb.
	bool Recycle(TileDisplayer& tile);
	void PutPlayerBack();

	std::vector<Engine::Handle<TileDisplayer>> m_TilePool;
	Engine::Handle<TileDisplayer> m_LastTile;
	int m_TargetRank = -1;
	int m_TargetScore = -1;
	int m_PreviousScore = 0;
	int m_PreviousRank = 0;
	float m_InitialTileSpeed = 0.0f;
	int m_PseudonymId = 0;
	int m_PlayerRankOnTargetTileFound = 0;
	bool m_OnRankUpdate = false;
	bool m_OnCancel = false;
};
} // namespace Tarvo::Leaderboard
