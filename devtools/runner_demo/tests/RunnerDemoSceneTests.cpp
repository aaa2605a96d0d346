/*
 * Plays one whole run of the runner scene with scripted touches and checks the state, the pawn and
 * the saved record along the way. The saved data goes to a temporary folder, so the test starts
 * from an empty record.
 */
#include "devtools/runner_demo/RunnerDemoScene.h"

#include "game_template/runner/RunnerBehaviour.h"

#include "game_template/core/StateManager.h"
#include "game_template/save_system/BaseData.h"
#include "game_template/save_system/LevelBasedData.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quennel::RunnerTemplate {
namespace {
using GameTemplate::State;

TEST(RunnerDemo, ATapStartsTheSampleGamesRunADragCollectsCoinsAndTheFinishWinsOneLevel) {
	Engine::Testing::TemporaryFolder folder;
	Engine::Testing::ScopedEnvironment environment;
	// Set before the reload below, so the preferences are read from the temporary folder.
	environment.Set("BRENK_DATA_DIR", folder.Path().string());
	Engine::PreferenceStore::ReloadForTests();
	{
		Engine::Testing::TestLoop loop{0.02f};
		Engine::ScriptedInput& script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
		static_cast<void>(RunnerDemoScene::Build());
		loop.Step(5);
		RunnerBehaviour* const found = Engine::Object::FindFirstOfType<RunnerBehaviour>();
		ASSERT_NE(found, nullptr) << "the level manager built the runner's level";
		RunnerBehaviour& runner = *found;
		EXPECT_EQ(GameTemplate::StateManager::Instance()->GetState(), State::MENU);
		EXPECT_FALSE(runner.IsPlaying());
		// Both events are scheduled relative to the current frame and fall within the four steps
		// that follow.
		script.Press(loop.Frame() + 1, 0, {200, 300});
		script.Move(loop.Frame() + 2, 0, {350, 300}); // 150 pixels: the pawn 1.5 to the right
		loop.Step(4);
		EXPECT_EQ(GameTemplate::StateManager::Instance()->GetState(), State::INGAME);
		EXPECT_NEAR(runner.RunnerPawn()->localPosition().x, 1.5f, 1e-4f);
		// 600 steps of 0.02 are 12 seconds. At speed 8 that is 96 units, more than the track is
		// long.
		loop.Step(600);
		EXPECT_EQ(GameTemplate::StateManager::Instance()->GetState(), State::WIN);
		const auto* record = SaveSystem::BaseData::GetInstance<SaveSystem::LevelBasedData>();
		EXPECT_EQ(record->level, 1);
		EXPECT_GT(record->coins, 0) << "the right-hand coins were collected";
		EXPECT_FALSE(runner.IsPlaying());
	}
	// Runs after the loop has gone out of scope, so nothing from the scene is still using the
	// store.
	Engine::PreferenceStore::ReloadForTests();
}
} // namespace
} // namespace Quennel::RunnerTemplate
