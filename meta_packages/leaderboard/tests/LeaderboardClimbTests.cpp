/*
 * Plays whole climbs and checks where they end, how fast they scroll and that they finish once.
 * Each test builds a board, gives the player a gain chosen against a rival's score and steps the
 * loop. The finish event is counted by the fixture, whose count also ends the stepping.
 */
#include "LeaderboardWorld.h"

#include "engine/core/Subscription.h"

#include <string>
#include <vector>

namespace {
using Tarvo::Leaderboard::LeaderboardController;
using Tarvo::Leaderboard::TileDisplayer;

class LeaderboardClimb : public LeaderboardTests::LeaderboardWorld {
protected:
	LeaderboardClimb() {
		m_Finished = LeaderboardController::OnTransitionFinished.Subscribe([this] { ++m_FinishedCount; });
	}

	// A new score of gain more, then the climb.
	void Climb(const int gain) {
		Player().m_AddScore = gain;
		m_Controller->ComputePlayerScore();
		m_Controller->LaunchRankUp();
	}
	// Frames until the climb ends, the speed of each scrolling frame recorded, then the drops.
	void RunToTheEnd() {
		// The frame limit keeps a climb that never finishes from hanging the test; the count then
		// fails it.
		for (int frame = 0; frame < 2000 && m_FinishedCount == 0; ++frame) {
			if (m_Controller->OnRankUpdate()) {
				// Read before the step, while the climb is still running, so the last value is the
				// speed just before the end.
				m_Speeds.push_back(m_Controller->ScrollSpeed());
			}
			m_Loop.Step();
		}
		// Lets the one-second drops play out, so that heights can be compared.
		m_Loop.Step(60);
	}

	int m_FinishedCount = 0;
	std::vector<float> m_Speeds;
	Engine::Subscription m_Finished;
};

TEST_F(LeaderboardClimb, ScoreJustBelowTheRivalAboveCancelsAtOnce) {
	Build(100, 50);
	const float heightOf101 = Height(*Rival(101));

	// One point under rank 99 makes 99 the target. The player at 100 is already right below it, so
	// the climb is cancelled inside the launch.
	Climb(Rival(99)->Score() - 1 - 50);

	EXPECT_EQ(m_FinishedCount, 1);
	EXPECT_TRUE(m_Controller->OnCancel());
	EXPECT_EQ(m_Controller->PlayerTile()->transform().parent(), m_Controller->m_TilesParent.Get());
	EXPECT_EQ(m_Controller->PlayerTile()->m_ClimbArrow.Get()->sprite(), "Null");
	// Well past the time the gap would take to close, which shows that the routine left without
	// moving a row.
	m_Loop.Step(30);
	EXPECT_FALSE(m_Controller->OnRankUpdate());
	EXPECT_EQ(Height(*Rival(101)), heightOf101);
	EXPECT_EQ(Player().m_Rank, 100);
}

TEST_F(LeaderboardClimb, TargetThreeRanksUpClimbsAtHalfSpeedUntilTheNextScore) {
	Build(100, 50);

	Climb(Rival(97)->Score() - 1 - 50);
	RunToTheEnd();

	ASSERT_FALSE(m_Speeds.empty());
	EXPECT_EQ(m_Speeds.front(), 1500.0f);
	EXPECT_EQ(m_FinishedCount, 1);
	EXPECT_EQ(m_Controller->PlayerTile()->RankPosition(), 98);
	EXPECT_EQ(Player().m_Rank, 98);
	EXPECT_EQ(Player().m_RankUp, 2);
	// Dropped in just below its target.
	EXPECT_NEAR(Height(*m_Controller->PlayerTile()), Height(*Rival(97)) - 100.0f, 0.01f);
	EXPECT_NEAR(Height(*Rival(99)), Height(*m_Controller->PlayerTile()) - 100.0f, 0.01f);

	// A new score drops the target and the halved speed, so the full 3000 is back.
	m_Controller->ComputePlayerScore();
	EXPECT_EQ(m_Controller->ScrollSpeed(), 3000.0f);
}

TEST_F(LeaderboardClimb, ScoreAboveEveryRowScrollsAtFullSpeedThenFollowsTheCurveToTheRecycledTarget) {
	Build(100, 50);
	m_Controller->m_ClimbSpeedCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.25f);
	// Recycled rows add 2 to 4 points each, so it takes 6 to 11 of them to pass a score 20 above
	// the top row.
	const int gain = Rival(86)->Score() + 20 - 50;

	Climb(gain);
	EXPECT_EQ(m_Controller->TargetRank(), -1);
	RunToTheEnd();

	ASSERT_GT(m_Speeds.size(), 2u);
	EXPECT_EQ(m_Speeds.front(), 3000.0f);
	EXPECT_LT(m_Speeds.back(), 3000.0f);
	const int target = m_Controller->TargetRank();
	ASSERT_NE(target, -1);
	EXPECT_GT(Rival(target)->Score(), 50 + gain);
	EXPECT_EQ(m_FinishedCount, 1);
	EXPECT_EQ(Player().m_Rank, target + 1);
	EXPECT_EQ(Player().m_RankUp, 100 - (target + 1));
}

TEST_F(LeaderboardClimb, ReachingTheTopLiftsThePlayerAndTheRowsBelowBy300) {
	Build(5, 50);

	// No row can reach this score, so the climb runs to the top. Rows of rank 9, 8 and 7 leave in
	// turn and put the player at 3, 2 and 1.
	Climb(10000);
	RunToTheEnd();

	EXPECT_EQ(m_FinishedCount, 1);
	EXPECT_EQ(Player().m_Rank, 1);
	const TileDisplayer* const hidden = Rival(0);
	ASSERT_NE(hidden, nullptr);
	EXPECT_FALSE(hidden->IsActive());
	// A re-insert under rank 0 lower in the list would put the player 100 below it.
	EXPECT_NEAR(Height(*m_Controller->PlayerTile()), Height(*hidden) - 100.0f + 300.0f, 0.01f);
	EXPECT_NEAR(Height(*Rival(2)), Height(*m_Controller->PlayerTile()) - 100.0f, 0.01f);
}

TEST_F(LeaderboardClimb, AOneSecondFrameReInsertsThePlayerOnce) {
	Build(100, 50);
	// The distance of 7 is not below the offset of 6, so the speed is not halved.
	Climb(Rival(93)->Score() - 1 - 50);
	// Past the 0.2 s gap closing.
	m_Loop.Step(15);
	ASSERT_TRUE(m_Controller->OnRankUpdate());

	// At 3000 per second one frame moves the rows further than the whole list of 20 rows of 100 is
	// high, so many pass the line together.
	m_Loop.SetDeltaTime(1.0f);
	m_Loop.Step();

	EXPECT_EQ(m_FinishedCount, 1);
	EXPECT_FALSE(m_Controller->OnRankUpdate());
	EXPECT_EQ(Player().m_Rank, 94);
	EXPECT_EQ(m_Controller->PlayerTile()->RankPosition(), 94);
}
} // namespace
