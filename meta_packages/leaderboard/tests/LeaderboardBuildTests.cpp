/*
 * Checks how the list is built around the player and how rivals get their names. The first two
 * tests build a board at a given rank and score and compare ranks, order, scores and visibility
 * row by row. The pseudonym tests write a table to a temporary assets folder, let the generator
 * load it on activation and ask for names by number.
 */
#include "LeaderboardWorld.h"

#include "meta_packages/leaderboard/PseudonymGenerator.h"

#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {
using LeaderboardTests::LeaderboardWorld;
using Tarvo::Leaderboard::TileDisplayer;

TEST_F(LeaderboardWorld, PlayerOfRank100HasRivalsCloseBelowAndAboveItsScore) {
	Build(100, 50);

	const Engine::Transform& parent = *m_Controller->m_TilesParent.Get();
	ASSERT_EQ(parent.childCount(), 20);
	// The pool holds rivals only, so it is one smaller than the list of 20 rows.
	ASSERT_EQ(m_Controller->TilePool().size(), 19u);
	EXPECT_EQ(Player().m_Connections, 1);
	// The player's row sits 6 from the bottom, among ranks 86 to 105 in list order.
	EXPECT_EQ(parent.GetChild(14), &m_Controller->PlayerTile()->transform());
	const TileDisplayer& player = *m_Controller->PlayerTile();
	EXPECT_EQ(player.RankPosition(), 100);
	EXPECT_EQ(player.m_RankText.Get()->text(), "#100");
	EXPECT_EQ(player.m_Pseudonym.Get()->text(), "YOU");
	EXPECT_EQ(player.m_ScoreText.Get()->text(), "50");
	EXPECT_EQ(player.m_ClimbArrow.Get()->sprite(), "Null");
	EXPECT_EQ(m_Controller->LastTile()->RankPosition(), 86);
	for (int i = 0; i < 20; ++i) {
		EXPECT_EQ(parent.GetChild(i)->sceneObject().GetComponent<TileDisplayer>()->RankPosition(), 86 + i);
	}
	const int bottom = Rival(105)->Score();
	// The bottom rival lies 6 steps below the player's 50, with one drawn step of 2, 3 or 4: 38,
	// 35 or 32... each as written here.
	EXPECT_TRUE(bottom == 50 - 6 * 2 || bottom == 50 - 6 * 3 || bottom == 50 - 6 * 4) << bottom;
	for (int rank = 104; rank >= 86; --rank) {
		// Rank 100 is the player, who is not in the pool.
		if (rank == 100) {
			continue;
		}
		SCOPED_TRACE(rank);
		const int score = Rival(rank)->Score();
		if (rank > 100) {
			const int step = score - Rival(rank + 1)->Score();
			// A row below the player is either a normal step above its neighbour or held at 49,
			// one under the player's score.
			EXPECT_TRUE(score == 49 || (step >= 2 && step <= 4)) << score;
			EXPECT_LE(score, 49);
		} else {
			EXPECT_GE(score, 51);
			// Rank 99 has the player right below it, so it is compared with 50 instead of with a
			// rival.
			EXPECT_GT(score, rank == 99 ? 50 : Rival(rank + 1)->Score());
		}
	}
}

TEST_F(LeaderboardWorld, PlayerAtTheTopSitsEightFromTheBottomUnderHiddenRows) {
	Build(1, 500);

	const Engine::Transform& parent = *m_Controller->m_TilesParent.Get();
	EXPECT_EQ(parent.GetChild(12), &m_Controller->PlayerTile()->transform());
	for (int i = 0; i < 20; ++i) {
		const TileDisplayer& tile = *parent.GetChild(i)->sceneObject().GetComponent<TileDisplayer>();
		SCOPED_TRACE(i);
		// At rank 1 the offset is 8, so row i gets 1 + i + 8 - 20 = i - 11. Rows 0 to 11 have
		// ranks -11 to 0 and are hidden; row 12 is the player.
		EXPECT_EQ(tile.RankPosition(), i - 11);
		EXPECT_EQ(tile.IsActive(), i >= 12);
		EXPECT_EQ(tile.m_Visual.Get()->activeSelf(), i >= 12);
	}
	// Nothing to climb from rank 1.
	m_Controller->ComputePlayerScore();
	m_Controller->LaunchRankUp();
	EXPECT_EQ(m_Controller->PlayerTile()->transform().parent(), m_Controller->m_TilesParent.Get());
}

// A table of names in its first column under a header line.
class PseudonymTest : public testing::Test {
protected:
	PseudonymTest() {
		// The folder is set before the reset, so that resources are looked up there afterwards.
		m_Environment.Set("BRENK_ASSETS_DIR", m_Assets.Path().string());
		Engine::Resources::ResetForTests();
	}
	~PseudonymTest() override { Engine::Resources::ResetForTests(); }

	Tarvo::Leaderboard::PseudonymGenerator& Generator(const std::string& table) {
		std::filesystem::create_directories(m_Assets.Path() / "Resources");
		std::ofstream(m_Assets.Path() / "Resources" / "Names.txt") << table;
		// Each table is written under the same name, so resources are reset again before the next
		// load.
		Engine::Resources::ResetForTests();
		Engine::SceneObject& object = Engine::SceneObject::Create("Names");
		// The object stays inactive until the table's name is set, because Awake loads the table
		// and does so only once.
		object.SetActive(false);
		Tarvo::Leaderboard::PseudonymGenerator& generator =
		    object.AddComponent<Tarvo::Leaderboard::PseudonymGenerator>();
		generator.m_PseudonymCSV = "Names";
		object.SetActive(true);
		return generator;
	}

	// Members are destroyed in reverse: the loop first, then the folder, then the environment.
	Engine::Testing::ScopedEnvironment m_Environment;
	Engine::Testing::TemporaryFolder m_Assets;
	Engine::Testing::TestLoop m_Loop;
};

TEST_F(PseudonymTest, NamesCycleAfterTheLastLine) {
	std::string table = "Name;Country\n";
	for (int i = 1; i <= 50; ++i) {
		table += "Rival" + std::to_string(i) + ";X\n";
	}
	const Tarvo::Leaderboard::PseudonymGenerator& generator = Generator(table);

	EXPECT_EQ(generator.GetPseudonym(0), "Rival1");
	// Ids count from 0 and names from 1, so 49 is the last of the 50; 101 is 1 after two full
	// rounds.
	EXPECT_EQ(generator.GetPseudonym(49), "Rival50");
	EXPECT_EQ(generator.GetPseudonym(50), "Rival1");
	EXPECT_EQ(generator.GetPseudonym(101), "Rival2");
}

TEST_F(PseudonymTest, TableWithoutNamesOrWithTwiceTheSameIsReportedOnceAndNamesNobody) {
	// The first table has only a header and is reported by the line count. The second repeats the
	// line header Ada; it has lines, so its report can only come from the catch branch.
	for (const char* table : {"Name;Country\n", "Name;Country\nAda;X\nAda;Y\n"}) {
		SCOPED_TRACE(table);
		Engine::Testing::LogCapture log;
		const Tarvo::Leaderboard::PseudonymGenerator& generator = Generator(table);

		EXPECT_EQ(generator.GetPseudonym(3), "");
		// Counted after the lookup, which shows that asking for a name adds no report of its own.
		EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[PseudonymGenerator] Names"), 1);
	}
}
} // namespace
