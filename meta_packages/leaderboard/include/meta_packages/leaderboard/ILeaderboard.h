#pragma once

namespace Tarvo::Leaderboard {
/// The player's own data, the only real data of the leaderboard: implemented by a component on the player's row.
class ILeaderboard {
public:
	virtual ~ILeaderboard() = default;

	[[nodiscard]] virtual int GetScore() = 0;
	/// Works out the player's new score, keeps it (GetScore returns it from then on) and returns it.
	virtual int ComputeScore() = 0;
	/// The stored rank, 1 the top.
	[[nodiscard]] virtual int GetRank() = 0;
	virtual void SetRank(int rank) = 0;
	/// The stored count of ranks gained.
	[[nodiscard]] virtual int GetLastRankUpSession() = 0;
	virtual void SetLastRankUpSession(int rankUp) = 0;
	/// Called once before the list is built, so the data can adjust the stored rank first.
	virtual void OnConnectLoseRank() = 0;

protected:
	ILeaderboard() = default;
	ILeaderboard(const ILeaderboard&) = default;
	ILeaderboard& operator=(const ILeaderboard&) = default;
};
} // namespace Tarvo::Leaderboard
