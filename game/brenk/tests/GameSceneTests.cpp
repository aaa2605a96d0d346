#include "AuthoredScreensWorld.h"
#include "BrenkWorld.h"

#include "game/brenk/GameScene.h"
#include "game/brenk/InterfaceManager.h"
#include "game/brenk/LevelInfo_Brenk.h"
#include "game/brenk/LevelManager.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "sdks/engine_analytics/EngineAnalyticsService.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Font.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using BrenkTests::BrenkWorld;
using Mirrowick::Brenk::GameManager;
using Mirrowick::Brenk::GameScene;
using Mirrowick::Brenk::InterfaceManager;
using Mirrowick::Brenk::LevelInfo_Brenk;
using Mirrowick::Brenk::LevelManager;
using Quennel::GameTemplate::State;

namespace {
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;

// The game scene as the application builds it, on a phone-shaped screen, from assets of two hand-made levels; presses
// come through the input device as a finger's would.
class BrenkScene : public BrenkWorld {
protected:
	BrenkScene() {
		WriteResource("GameType", R"({"m_name": "Brenk"})");
		// Each level brings its camera rig, as the game's do.
		WriteResource("Levels/One", R"({"name": "One", "components": [{"type": "LevelInfo_Brenk"}],
		                               "children": [{"name": "CameraRig", "template": "CameraRig"}]})");
		WriteResource("Levels/Two", R"({"name": "Two", "components": [{"type": "LevelInfo_Brenk"}],
		                               "children": [{"name": "CameraRig", "template": "CameraRig"}]})");
		WriteResource("Library", R"({"m_Levels": ["Levels/One", "Levels/Two"]})");
		std::ofstream(std::filesystem::path(std::getenv("BRENK_ASSETS_DIR")) / "Resources/Localization.csv")
		    << "ID;ENG\nGeneric/LevelX;Level #X#\n";
		// The game's authored screens, as the scene places them.
		const std::filesystem::path screens =
		    std::filesystem::path(std::getenv("BRENK_ASSETS_DIR")) / "Resources/Screens";
		std::filesystem::create_directories(screens);
		for (const char* screen : {"CNV_ChestRoom", "CNV_Shop", "SkinPreviewStage", "CNV_SETTINGS"}) {
			std::filesystem::copy_file(BrenkTests::PROJECT_ASSETS / "Resources/Screens" /
			                               (std::string(screen) + ".json"),
			                           screens / (std::string(screen) + ".json"));
		}
	}

	void Build() {
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		m_Finger = &Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
		Tarvo::Analytics::TvAnalytics::Initialize();
		GameScene::Build();
		Loop->Step();
	}

	// A press and release at point, then the frame that answers it.
	void Touch(const Engine::Vector2 point) {
		const int frame = Loop->Frame() + 1;
		m_Finger->Press(frame, 0, point);
		m_Finger->Release(frame + 1, 0, point);
		Loop->Step(3);
	}

	// The screen point inside the interface object at path, at fractions of its rectangle.
	[[nodiscard]] static Engine::Vector2 PointIn(const std::string& path, const Engine::Vector2 at = {0.5f, 0.5f}) {
		const Engine::Transform* const object = Canvas().Find(path);
		EXPECT_NE(object, nullptr) << path;
		if (object == nullptr) {
			return {};
		}
		const std::array<Engine::Vector3, 4> corners = Engine::RectTransform::Of(*object).GetWorldCorners();
		return {corners[0].x + (corners[2].x - corners[0].x) * at.x,
		        corners[0].y + (corners[2].y - corners[0].y) * at.y};
	}

	void Click(const std::string& path) { Touch(PointIn(path)); }
	// Away from every button and label.
	void TapTheScene() { Touch({WIDTH * 0.5f, HEIGHT * 0.55f}); }

	[[nodiscard]] static Engine::Transform& Canvas() {
		return InterfaceManager::Instance()->m_MainCanvasGroup.Get()->transform();
	}
	[[nodiscard]] static bool Shown(const std::string& screen) {
		const Engine::Transform* const object = Canvas().Find(screen);
		return object != nullptr && object->sceneObject().activeSelf();
	}
	[[nodiscard]] static State Current() { return Quennel::GameTemplate::StateManager::Instance()->GetState(); }
	[[nodiscard]] static Mirrowick::Brenk::Data& Record() { return *GameManager::Instance()->data(); }

	[[nodiscard]] static std::vector<std::string> LevelEvents() {
		std::vector<std::string> events;
		for (const Engine::Json& event : Sdks::Testing::SdkTestEnvironment::Recorded(
		         Sdks::EngineAnalytics::EngineAnalyticsService::RECORD, "CustomEvent")) {
			if (event.GetString("name").starts_with("level_")) {
				events.push_back(event.GetString("name"));
			}
		}
		return events;
	}

private:
	Engine::ScriptedInput* m_Finger = nullptr;
};
} // namespace

TEST_F(BrenkScene, ItsFirstFrameOpensTheMenuOverTheSavedLevelWithTheScreenManagerBoundFirst) {
	Engine::Testing::LogCapture log;
	Build();
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, ""), 0);
	ASSERT_NE(GameManager::Instance(), nullptr);
	ASSERT_NE(GameManager::Instance()->GetGameType(), nullptr);
	EXPECT_EQ(GameManager::Instance()->GetGameType()->GetInterfaceManager(), InterfaceManager::Instance());
	EXPECT_EQ(Current(), State::MENU);
	Loop->Step();
	for (const char* screen : {"CNV_MENU", "CNV_LEVEL", "CNV_COINS", "CNV_Key"}) {
		EXPECT_TRUE(Shown(screen)) << screen;
	}
	for (const char* screen : {"CNV_INGAME", "CNV_WIN", "CNV_LOSE", "CNV_SETTINGS", "CNV_Shop", "CNV_ChestRoom"}) {
		EXPECT_FALSE(Shown(screen)) << screen;
	}
	const LevelInfo_Brenk* const level = LevelManager::Instance()->LevelInfo();
	ASSERT_NE(level, nullptr);
	EXPECT_EQ(level->name(), "One");
	EXPECT_EQ(level->transform().parent(), LevelManager::Instance()->m_Parent.Get());
	EXPECT_NE(level->transform().parent(), nullptr);
	// The first level hides the shop button.
	EXPECT_FALSE(Shown("CNV_MENU/ShopButtonHolder"));
}

TEST_F(BrenkScene, AWalkFromTheMenuThroughAWinALossAndTheSettingsIsReadBackByTheNextLaunch) {
	Build();
	Loop->Step(4);
	TapTheScene();
	EXPECT_EQ(Current(), State::MENU) << "within 0.2 s of the menu";
	Loop->Step(10);
	TapTheScene();
	ASSERT_EQ(Current(), State::INGAME);
	EXPECT_TRUE(Shown("CNV_INGAME"));
	EXPECT_FALSE(Shown("CNV_MENU"));

	const Engine::Handle<LevelInfo_Brenk> first(LevelManager::Instance()->LevelInfo());
	LevelManager::Instance()->EarnCurrency(30);
	LevelManager::Instance()->TriggerWin();
	ASSERT_EQ(Current(), State::WIN);
	Loop->Step();
	EXPECT_TRUE(Shown("CNV_WIN"));
	Click("CNV_WIN/Panel/NextButton");
	Click("CNV_WIN/Panel/NextButton");
	EXPECT_EQ(Record().coins, 30);
	Loop->Step(50);
	ASSERT_EQ(Current(), State::MENU);
	EXPECT_EQ(first.Get(), nullptr);
	ASSERT_NE(LevelManager::Instance()->LevelInfo(), nullptr);
	EXPECT_EQ(Engine::Object::FindFirstOfType<LevelInfo_Brenk>(), LevelManager::Instance()->LevelInfo());
	EXPECT_EQ(LevelManager::Instance()->LevelInfo()->name(), "Two");
	EXPECT_EQ(Record().level, 1);

	Loop->Step(15);
	TapTheScene();
	ASSERT_EQ(Current(), State::INGAME);
	GameManager::Instance()->Lose();
	Loop->Step(10);
	EXPECT_FALSE(Shown("CNV_LOSE")) << "one second after the loss";
	Loop->Step(45);
	ASSERT_TRUE(Shown("CNV_LOSE"));
	Click("CNV_LOSE/Panel/RetryButton");
	ASSERT_EQ(Current(), State::MENU);
	EXPECT_EQ(LevelManager::Instance()->LevelInfo()->name(), "Two");
	EXPECT_EQ(Record().level, 1);

	// Past the menu entry's pending hide of the settings.
	Loop->Step(30);
	const Engine::Handle<LevelInfo_Brenk> kept(LevelManager::Instance()->LevelInfo());
	Click("CNV_MENU/SettingsButton");
	ASSERT_EQ(Current(), State::SETTINGS);
	EXPECT_TRUE(Shown("CNV_SETTINGS"));
	EXPECT_TRUE(Shown("CNV_MENU"));
	// Once the panel has grown in.
	Loop->Step(20);
	Click("CNV_SETTINGS/Close");
	EXPECT_EQ(Current(), State::MENU);
	Loop->Step(30);
	EXPECT_FALSE(Shown("CNV_SETTINGS"));
	EXPECT_EQ(LevelManager::Instance()->LevelInfo(), kept.Get());
	EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start", "level_success", "level_start", "level_fail"}));

	Relaunch();
	Build();
	EXPECT_EQ(Record().level, 1);
	EXPECT_EQ(Record().coins, 30);
	EXPECT_EQ(LevelManager::Instance()->Level(), 2);
	EXPECT_EQ(LevelManager::Instance()->LevelInfo()->name(), "Two");
	Loop->Step();
	EXPECT_TRUE(Shown("CNV_MENU/ShopButtonHolder"));
}

TEST_F(BrenkScene, WithoutItsGameTypeOrItsLevelsTheSceneStillRunsAndStaysInItsMenu) {
	const struct Case {
		const char* GameType;
		const char* Library;
		const char* Error;
	} cases[] = {
	    {"", R"({"m_Levels": ["Levels/One"]})", "No gameType is defined in GameManager ! "},
	    {R"({"m_name": "Brenk"})", "{}", "[LEVEL MANAGER] There is no levels to load in LIBRARY"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Error);
		Relaunch();
		WriteResource("GameType", c.GameType);
		WriteResource("Library", c.Library);
		Engine::Testing::LogCapture log;
		Build();
		Loop->Step(20);
		TapTheScene();
		EXPECT_EQ(log.Count(Engine::LogType::Error, c.Error), 1);
		EXPECT_TRUE(LevelEvents().empty());
	}
}

namespace {
using Engine::Testing::PixelAt;
using Engine::Testing::Rgba;

// The scene drawn offscreen; the frames are kept where $BRENK_SCREENSHOT_DIR says.
class BrenkSceneDrawing : public BrenkScene {
protected:
	void SetUp() override {
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		if (Engine::Font::Default() == nullptr) {
			GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
		}
		Build();
	}
	void TearDown() override {
		Engine::SceneRenderer::Detach();
		m_Display.reset();
	}

	// The frame after seconds more of play, kept under name.
	Engine::RgbaImage Draw(const float seconds, const char* name) {
		Loop->Step(static_cast<int>(seconds / Loop->DeltaTime()));
		return Engine::Testing::RenderAndKeep(*m_Display, *Loop, name);
	}

	[[nodiscard]] static Rgba At(const Engine::RgbaImage& image, const std::string& path,
	                             const Engine::Vector2 fraction) {
		const Engine::Vector2 point = PointIn(path, fraction);
		return PixelAt(image, static_cast<int>(point.x), static_cast<int>(point.y));
	}

	// Which channel leads: 0 red, 1 green, 2 blue.
	[[nodiscard]] static int Leading(const Rgba pixel) {
		return pixel[0] >= pixel[1] && pixel[0] >= pixel[2] ? 0 : (pixel[1] >= pixel[2] ? 1 : 2);
	}

	std::unique_ptr<Engine::Display> m_Display;
};
} // namespace

TEST_F(BrenkSceneDrawing, TheMenuInGameWinLoseAndSettingsScreensAreDrawn) {
	const Engine::RgbaImage menu = Draw(0.4f, "brenk_menu");
	const Rgba sky = PixelAt(menu, WIDTH / 2, HEIGHT / 2);
	EXPECT_EQ(Leading(sky), 2);
	EXPECT_EQ(Leading(At(menu, "CNV_MENU/SettingsButton", {0.1f, 0.2f})), 2);
	EXPECT_NE(At(menu, "CNV_MENU/SettingsButton", {0.1f, 0.2f}), sky);

	TapTheScene();
	const Engine::RgbaImage inGame = Draw(0.1f, "brenk_ingame");
	EXPECT_EQ(At(inGame, "CNV_MENU/SettingsButton", {0.1f, 0.2f}), PixelAt(inGame, WIDTH / 2, HEIGHT / 2));

	LevelManager::Instance()->TriggerWin();
	const Engine::RgbaImage win = Draw(0.2f, "brenk_win");
	EXPECT_EQ(Leading(At(win, "CNV_WIN/Panel/NextButton", {0.1f, 0.2f})), 1);

	Click("CNV_WIN/Panel/NextButton");
	Loop->Step(70);
	TapTheScene();
	GameManager::Instance()->Lose();
	const Engine::RgbaImage lose = Draw(1.2f, "brenk_lose");
	EXPECT_EQ(Leading(At(lose, "CNV_LOSE/Panel/RetryButton", {0.1f, 0.2f})), 0);

	Click("CNV_LOSE/Panel/RetryButton");
	ASSERT_EQ(Current(), State::MENU);
	Loop->Step(30);
	Click("CNV_MENU/SettingsButton");
	ASSERT_EQ(Current(), State::SETTINGS);
	const Engine::RgbaImage settings = Draw(0.5f, "brenk_settings");
	EXPECT_EQ(Leading(At(settings, "CNV_SETTINGS/Panel/Privacy", {0.1f, 0.2f})), 2);
	// The backdrop darkens the sky around the panel.
	const Rgba dimmed = PixelAt(settings, WIDTH / 2, HEIGHT / 20);
	EXPECT_LT(dimmed[2], PixelAt(menu, WIDTH / 2, HEIGHT / 20)[2]);
}
