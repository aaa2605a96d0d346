#pragma once

#include "meta_packages/leaderboard/ILeaderboard.h"

#include "engine/core/Behaviour.h"

#include <memory>

namespace Tarvo::Leaderboard {
/// The sample's player: a score that grows by a fixed step per computation, at a rank that never moves and with no
/// history; nothing is stored.
class DEMO_LeaderboardPlayer : public Engine::Behaviour, public ILeaderboard {
public:
	static constexpr int RANK = 100000;

	[[nodiscard]] int GetScore() override { return m_Score; }
	/// m_Score grown by m_AddScoreValue.
	int ComputeScore() override;
	[[nodiscard]] int GetRank() override { return RANK; }
	void SetRank(int /*rank*/) override {}
	[[nodiscard]] int GetLastRankUpSession() override { return 0; }
	void SetLastRankUpSession(int /*rankUp*/) override {}
	void OnConnectLoseRank() override {}

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	int m_AddScoreValue = 10;
	int m_Score = 0;
};
} // namespace Tarvo::Leaderboard
