/*
 * Drives the sample through its real buttons and checks the rows, the player's score and the drawn
 * picture. The fixture builds the scene with a fixed random seed and screen size, so names and
 * ranks can be compared with exact values. Its tests press a button by invoking onClick and read
 * the result from the controller's tiles and the player component. The drawing test builds its own
 * scene, because its display has to be attached before Build runs.
 */
#include "devtools/leaderboard_demo/DEMO_LeaderboardPlayer.h"
#include "devtools/leaderboard_demo/LeaderboardDemoScene.h"

#include "meta_packages/leaderboard/LeaderboardController.h"
#include "meta_packages/leaderboard/LeaderboardManager.h"
#include "meta_packages/leaderboard/TileDisplayer.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Tarvo::Leaderboard::DEMO_LeaderboardPlayer;
using Tarvo::Leaderboard::LeaderboardController;
using Tarvo::Leaderboard::TileDisplayer;
using Tarvo::Leaderboard::Demo::LeaderboardDemoScene;

namespace {
constexpr int WIDTH = 405;
constexpr int HEIGHT = 720;

struct LeaderboardSample : ::testing::Test {
	LeaderboardSample() {
		// Seeded before Build, so whatever the scene draws from the shared generator is the same
		// in every run.
		Engine::SharedRandom::SetSeed(11);
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		Parts = LeaderboardDemoScene::Build();
		Loop.Step(2);
	}

	[[nodiscard]] LeaderboardController& Controller() const { return *Parts.Manager->Controller(); }
	[[nodiscard]] TileDisplayer& Row() const { return *Controller().PlayerTile(); }
	[[nodiscard]] DEMO_LeaderboardPlayer& Player() const {
		return *Row().sceneObject().GetComponent<DEMO_LeaderboardPlayer>();
	}
	// Steps until the climb ends and its moves settle.
	void Climb() {
		Parts.Climb->onClick.Invoke();
		// The cap of 600 frames keeps a climb that fails to end from hanging the run; the checks
		// after it then decide.
		for (int frame = 0; frame < 600 && Controller().OnRankUpdate(); ++frame) {
			Loop.Step();
		}
		Loop.Step(70);
	}

	// Members are constructed in this order before the constructor's body runs, so Log and Loop
	// already exist when Build is called.
	Engine::Testing::LogCapture Log;
	Engine::Testing::TestLoop Loop;
	LeaderboardDemoScene::Parts Parts;
};
} // namespace

TEST_F(LeaderboardSample, TheListStandsAroundThePlayerAtRank100000WithNamedRivals) {
	EXPECT_EQ(Row().m_Pseudonym.Get()->text(), "YOU");
	EXPECT_EQ(Row().m_RankText.Get()->text(), "#100000");
	EXPECT_EQ(Row().m_ScoreText.Get()->text(), "0");
	// The pool leaves the player out: ranks 99986 to 100005 are 20 places, less the player's own
	// 100000, which gives 14 rivals ahead and 5 behind.
	ASSERT_EQ(Controller().TilePool().size(), 19u);
	EXPECT_EQ(Controller().TilePool().front().Get()->RankPosition(), 99986);
	EXPECT_EQ(Controller().TilePool().back().Get()->RankPosition(), 100005);
	EXPECT_EQ(Controller().TilePool().front().Get()->m_Pseudonym.Get()->text(), "Aurelio") << "from the names table";
	// Log was listening before Build, so a warning or error raised while the scene was being made
	// fails the test too.
	for (const Engine::Testing::LogCapture::Entry& entry : Log.Entries()) {
		EXPECT_NE(entry.Type, Engine::LogType::Warning) << entry.Message;
		EXPECT_NE(entry.Type, Engine::LogType::Error) << entry.Message;
	}
}

TEST_F(LeaderboardSample, EachScoreAddsTenAndTheClimbLeavesTheRankAt100000) {
	Parts.Score->onClick.Invoke();
	// No frame is stepped between the click and the checks: the score and its label have to change
	// within the click itself.
	EXPECT_EQ(Player().GetScore(), 10);
	EXPECT_EQ(Row().m_ScoreText.Get()->text(), "10");
	Parts.Score->onClick.Invoke();
	EXPECT_EQ(Player().GetScore(), 20);
	EXPECT_EQ(Row().m_ScoreText.Get()->text(), "20");

	Climb();
	EXPECT_EQ(Player().GetScore(), 30) << "the climb scores first";
	// The row's shown position and the player's stored rank are separate: the first moves with the
	// climb, the second is checked below to stay put.
	EXPECT_LT(Row().RankPosition(), 100000) << "the row climbed past the rivals it beats";
	for (const auto& rival : Controller().TilePool()) {
		// A smaller rank number stands higher. Rivals still ahead must have more than the player's
		// 30 points, or the climb stopped too early.
		if (rival.Get()->RankPosition() < Row().RankPosition()) {
			EXPECT_GT(rival.Get()->Score(), 30) << "#" << rival.Get()->RankPosition();
		}
	}
	EXPECT_EQ(Player().GetRank(), 100000) << "the sample stores no rank";
	EXPECT_EQ(Player().GetLastRankUpSession(), 0) << "nor any history";

	// Scoring goes on from 30 after a climb, so the climb must leave the buttons and the score in
	// working order.
	Parts.Score->onClick.Invoke();
	EXPECT_EQ(Player().GetScore(), 40);
}

TEST(LeaderboardSampleDrawing, ThePlayersRowShowsAmongTheRivalsAfterAClimb) {
	Engine::Testing::TestLoop loop;
	const std::unique_ptr<Engine::Display> display =
	    Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
	// Without a graphics context there is nothing to draw on, so the test is skipped and not
	// failed.
	if (display == nullptr) {
		GTEST_SKIP() << "No OpenGL context can be made on this machine";
	}
	Engine::SharedRandom::SetSeed(11);
	Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
	const LeaderboardDemoScene::Parts parts = LeaderboardDemoScene::Build();
	loop.Step(2);
	parts.Score->onClick.Invoke();
	parts.Climb->onClick.Invoke();
	loop.Step(200);
	const Engine::RgbaImage frame = Engine::Testing::RenderAndKeep(*display, loop, "leaderboard_sample");
	Engine::SceneRenderer::Detach();

	const TileDisplayer& row = *parts.Manager->Controller()->PlayerTile();
	const Engine::Vector3 centre = row.transform().position();
	// The band is 90 * 0.3 = 27 high, so at one pixel per canvas unit 10 above the centre is still
	// inside its half height of 13.5.
	const Engine::Testing::Rgba pixel =
	    Engine::Testing::PixelAt(frame, static_cast<int>(centre.x) + 20, static_cast<int>(centre.y) + 10);
	EXPECT_TRUE(pixel[0] > 200 && pixel[1] > 160 && pixel[2] < 90) << "the yellow band of the player's row";
	// Rows are 30 apart at that scale, so 40 above the player's centre is 10 above the next row's
	// centre, inside its band.
	const Engine::Testing::Rgba above =
	    Engine::Testing::PixelAt(frame, static_cast<int>(centre.x) + 20, static_cast<int>(centre.y) + 40);
	EXPECT_GT(above[2], 200) << "a rival's pale row right above";
}
