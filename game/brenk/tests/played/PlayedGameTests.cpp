#include "game/brenk/CharacterManager.h"
#include "game/brenk/Data.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/GameScene.h"
#include "game/brenk/InterfaceManager.h"
#include "game/brenk/LevelInfo_Brenk.h"
#include "game/brenk/LevelManager.h"

#include "game_template/core/StateManager.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;
constexpr int FRAMES_PER_SECOND = 60;
using Mirrowick::Brenk::CharacterManager;
using Mirrowick::Brenk::GameManager;
using Quennel::GameTemplate::State;

// The game scene over the project's own content, seeded, at a fixed step, with a scripted finger. When
// $BRENK_SCREENSHOT_DIR names a folder the scene is also drawn offscreen and a few frames are kept there.
class PlayedGame : public testing::Test {
protected:
	void SetUp() override {
		Engine::Resources::ResetForTests();
		Engine::PreferenceStore::ReloadForTests();
		Engine::SharedRandom::SetSeed(1);
		if (std::getenv("BRENK_SCREENSHOT_DIR") != nullptr) {
			m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		}
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		m_Finger = &Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
		Tarvo::Analytics::TvAnalytics::Initialize();
	}
	void TearDown() override {
		Engine::SceneRenderer::Detach();
		m_Display.reset();
		Engine::PreferenceStore::ReloadForTests();
		Engine::Resources::ResetForTests();
	}

	// The scene opened on the hand-made level of index.
	void Open(const int level) {
		Mirrowick::Brenk::GameScene::Build();
		Loop.Step();
		if (level != 0) {
			// The menu entered again builds the level and shows the menu as it stands at that level.
			GameManager::Instance()->data()->level = level;
			GameManager::Instance()->InMenu();
			// The level grew in this run: that menu first offers the day's reward, which closes a second after.
			Loop.Step(15);
			Click("CNV_DailyReward/Panel/CollectButton");
			Loop.Step(FRAMES_PER_SECOND + 10);
		}
		Loop.Step(30);
	}

	// A press and release at point, in the middle of the screen by default, away from the menu's buttons.
	void Tap(const Engine::Vector2 point = {WIDTH * 0.5f, HEIGHT * 0.5f}) {
		const int frame = Loop.Frame() + 1;
		m_Finger->Press(frame, 0, point);
		m_Finger->Release(frame + 1, 0, point);
		Loop.Step(3);
	}

	// A tap in the middle of the interface object at path below the main canvas.
	void Click(const std::string& path) {
		const Engine::Transform* const object =
		    Mirrowick::Brenk::InterfaceManager::Instance()->m_MainCanvasGroup.Get()->transform().Find(path);
		ASSERT_NE(object, nullptr) << path;
		const std::array<Engine::Vector3, 4> corners = Engine::RectTransform::Of(*object).GetWorldCorners();
		Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
	}

	// Plays on until the level is decided or seconds have gone; the seconds it took. MostWagons is the longest the
	// train was, sampled once a second.
	int RideUntilDecided(const int seconds, const std::string& name) {
		int second = 0;
		for (; second < seconds && Current() == State::INGAME; ++second) {
			Loop.Step(FRAMES_PER_SECOND);
			MostWagons = std::max(MostWagons, CharacterManager::Instance()->WagonCount());
			if (second == 4) {
				Shot(name + "_riding");
			}
		}
		Shot(name + "_decided");
		return second;
	}

	void Shot(const std::string& name) {
		if (m_Display != nullptr) {
			static_cast<void>(Engine::Testing::RenderAndKeep(*m_Display, Loop, name));
		}
	}

	[[nodiscard]] static State Current() { return Quennel::GameTemplate::StateManager::Instance()->GetState(); }

	Sdks::Testing::SdkTestEnvironment Sdk;
	Engine::Testing::TestLoop Loop;
	int MostWagons = 0;

private:
	std::unique_ptr<Engine::Display> m_Display;
	Engine::ScriptedInput* m_Finger = nullptr;
};

struct Ride {
	const char* Name;
	int Level;
	// Whether the level is won without the finger steering: the first has no obstacle, the fourth has no barred
	// fork and enough passengers to outlast its obstacles; the others need steering off a fork's barred branch.
	bool WonHandsOff;
};

class EveryHandMadeLevel : public PlayedGame, public testing::WithParamInterface<Ride> {};

// Ridden hands-off, each level ends decided within a minute: a won one after playing its length with the train grown
// by its stations (a run-out then spends the wagons on its pads) and the level counter raised, a lost one at an
// obstacle with the counter kept.
TEST_P(EveryHandMadeLevel, RiddenHandsOffEndsDecidedWithinAMinute) {
	Open(GetParam().Level);
	ASSERT_EQ(Current(), State::MENU);
	const int wagonsAtStart = CharacterManager::Instance()->WagonCount();
	Tap();
	ASSERT_EQ(Current(), State::INGAME);
	const int seconds = RideUntilDecided(90, GetParam().Name);
	if (GetParam().WonHandsOff) {
		ASSERT_EQ(Current(), State::WIN) << "after " << seconds << " s";
		EXPECT_GE(seconds, 20);
		EXPECT_LE(seconds, 60);
		EXPECT_GT(MostWagons, wagonsAtStart);
		EXPECT_EQ(GameManager::Instance()->data()->level, GetParam().Level + 1);
	} else {
		ASSERT_EQ(Current(), State::LOSE) << "after " << seconds << " s";
		EXPECT_EQ(CharacterManager::Instance()->WagonCount(), 0);
		EXPECT_EQ(GameManager::Instance()->data()->level, GetParam().Level);
	}
}

// From the second level on, the menu's shop button opens the authored shop over the game's skins; its close button
// goes back to the menu.
TEST_F(PlayedGame, TheShopOpensFromTheMenuAndClosesBackToIt) {
	Open(1);
	Click("CNV_MENU/ShopButtonHolder/ShopButton");
	EXPECT_EQ(Current(), State::SKIN);
	Loop.Step(30);
	Shot("shop");
	Click("CNV_Shop/Close");
	EXPECT_EQ(Current(), State::MENU);
	Loop.Step(30);
	EXPECT_FALSE(Mirrowick::Brenk::InterfaceManager::Instance()->m_CNV_Shop.Get()->activeSelf());
}

// After the eight hand-made levels the creator makes each level from one of its templates, seeded by the level's
// index: the ninth is such a copy, named after its shown number, and ridden hands-off (seed 8) it is won.
TEST_F(PlayedGame, TheLevelAfterTheHandMadeOnesIsMadeByTheCreatorAndWonHandsOff) {
	Open(8);
	ASSERT_EQ(Current(), State::MENU);
	const Mirrowick::Brenk::LevelInfo_Brenk* const level = Mirrowick::Brenk::LevelManager::Instance()->LevelInfo();
	ASSERT_NE(level, nullptr);
	EXPECT_TRUE(level->sceneObject().name().ends_with("_9")) << level->sceneObject().name();
	Tap();
	ASSERT_EQ(Current(), State::INGAME);
	const int seconds = RideUntilDecided(90, "procedural_9");
	ASSERT_EQ(Current(), State::WIN) << "after " << seconds << " s";
	EXPECT_GE(seconds, 20);
	EXPECT_LE(seconds, 60);
	EXPECT_EQ(GameManager::Instance()->data()->level, 9);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryHandMadeLevel,
                         testing::Values(Ride{"level_1", 0, true}, Ride{"level_2", 1, false}, Ride{"level_3", 2, false},
                                         Ride{"level_4", 3, true}, Ride{"level_5", 4, false}, Ride{"level_6", 5, false},
                                         Ride{"level_7", 6, false}, Ride{"level_8", 7, false}),
                         [](const testing::TestParamInfo<Ride>& ride) { return std::string(ride.param.Name); });
} // namespace
