/*
 * Fills the scene manager's registry with the splash and the game, and lets each demo module
 * register itself. main calls Register before it compares the requested first scene with the
 * registered names, so whatever is to be opened with --scene has to be registered by then.
 */
#include "LaunchScenes.h"

#include "mobile_services/consent_flow/ConsentTemplates.h"
#include "mobile_services/splash/SplashScene.h"
#include "mobile_services/startup_features/StartupFeatureSet.h"

#include "game/brenk/GameScene.h"

#include "devtools/audio_demo/AudioDemoScene.h"
#include "devtools/cheat_menu/CheatsInstall.h"
#include "devtools/controls_demo/ControlsDemoScenes.h"
#include "devtools/creator_demo/LevelCreatorDemoScene.h"
#include "devtools/graffiti_demo/GraffitiDemoScene.h"
#include "devtools/leaderboard_demo/LeaderboardDemoScene.h"
#include "devtools/level_builder_demo/LevelBuilderDemoScene.h"
#include "devtools/package_demos/PackageDemoScenes.h"
#include "devtools/palette_demo/PaletteDemoScene.h"
#include "devtools/runner_demo/RunnerDemoScene.h"
#include "devtools/sample_game_demo/SampleGameScenes.h"
#include "devtools/shop_demo/ShopSampleScene.h"
#include "devtools/wheel_demo/FortuneWheelSampleScene.h"
#include "devtools/widgets_demo/WidgetsDemoScene.h"

#include "engine/core/SceneManager.h"

#include <string>

namespace Brenk::App {
namespace {
// The build function behind the "Game" name. main installs the modules' cheats before it loads the
// first scene, so they are in place when the menu is created here.
void BuildGame() {
	Mirrowick::Brenk::GameScene::Build();
	// The menu's gate removes it where no menu may be.
	static_cast<void>(Tarvo::Cheats::CreateCheatMenu());
}
} // namespace

void LaunchScenes::Register() {
	Tarvo::MobileToolkit::StartupFeatureSet::Install();
	Tarvo::MobileToolkit::ConsentTemplates::Register();
	// The splash's 1 matches the build index the header gives the game, the scene loaded behind
	// it. The names are string views, which do not convert to std::string implicitly, hence the
	// explicit construction.
	Engine::SceneManager::RegisterScene(std::string(SPLASH), [] { Tarvo::MobileToolkit::SplashScene::Build(1); });
	Engine::SceneManager::RegisterScene(std::string(GAME), BuildGame);
	Tarvo::Widgets::Demo::WidgetsDemoScene::Register();
	Tarvo::Controls::Demo::ControlsDemoScenes::Register();
	Tarvo::FortuneWheel::Demo::FortuneWheelSampleScene::Register();
	Tarvo::Graffiti::Demo::GraffitiDemoScene::Register();
	Tarvo::Audio::Demo::AudioDemoScene::Register();
	Tarvo::Samples::PackageDemoScenes::Register();
	Tarvo::LevelBuilder::Demo::LevelBuilderDemoScene::Register();
	Quennel::GameTemplate::Snippets::Demo::SampleGameScenes::Register();
	Tarvo::Shop::Demo::ShopSampleScene::Register();
	Quennel::Demos::LevelCreatorDemoScene::Register();
	Quennel::RunnerTemplate::RunnerDemoScene::Register();
	Tarvo::ColorPalette::Demo::PaletteDemoScene::Register();
	Tarvo::Leaderboard::Demo::LeaderboardDemoScene::Register();
}
} // namespace Brenk::App
