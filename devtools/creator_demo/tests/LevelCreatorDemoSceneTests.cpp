/*
 * Runs the whole sample in a test loop, once through its buttons and once by letting the character
 * run. Levels are compared by a fingerprint of their object tree, and distances are measured
 * between the objects found under the current level.
 */
#include "devtools/creator_demo/LevelCreatorDemoScene.h"

#include "game_template/level_creator_demo/DEMO_LevelSpawner.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing/TreeFingerprint.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

namespace Quennel::Demos {
namespace {
TEST(LevelCreatorDemo, TheButtonsReplaceTheLevelAndTheSeedMakesTheSameOneAgain) {
	Engine::Testing::TestLoop loop;
	Engine::Testing::LogCapture log;
	DEMO_LevelSpawner& spawner = LevelCreatorDemoScene::Build();
	loop.Step(1);
	ASSERT_NE(spawner.CurrentLevel(), nullptr);
	EXPECT_EQ(spawner.CurrentLevel()->name(), "Level_1");
	EXPECT_EQ(spawner.CurrentLevel()->LevelBuilder.Get()->LevelBricks().size(), 10u);
	const std::string first = Engine::Testing::TreeFingerprint(spawner.CurrentLevel()->transform());
	// The handle turns null once its object is destroyed, which lets the test watch the old level
	// go.
	const Engine::Handle<DEMO_LevelSpawner::LevelInfo> old(spawner.CurrentLevel());

	spawner.m_ProceduralLevelButton.Get()->onClick.Invoke();
	EXPECT_NE(old.Get(), nullptr) << "the old level goes at the end of the frame";
	const std::string again = Engine::Testing::TreeFingerprint(spawner.CurrentLevel()->transform());
	loop.Step(1);
	EXPECT_EQ(old.Get(), nullptr);
	EXPECT_EQ(again, first);

	spawner.m_HandMadeLevelButton.Get()->onClick.Invoke();
	loop.Step(1);
	EXPECT_EQ(spawner.CurrentLevel()->name(), "HandMadeLevel");
	// The hand-made level has nine bricks with one path each.
	EXPECT_EQ(spawner.CurrentLevel()->LevelBuilder.Get()->Paths().size(), 9u);
	// The message is evaluated only when the check fails, so front() is not called on an empty
	// log.
	EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().Message;

	// A seed of zero is replaced by 1.
	spawner.SetSeed(0);
	EXPECT_EQ(spawner.Seed(), 1u);
}

TEST(LevelCreatorDemo, TheCameraFollowsTheCharacterAlongTheGeneratedTrack) {
	Engine::Testing::TestLoop loop;
	DEMO_LevelSpawner& spawner = LevelCreatorDemoScene::Build();
	loop.Step(200);
	const Engine::Transform& level = spawner.CurrentLevel()->transform();
	// Looks at direct children only and gives null when the name is absent; the assertions below
	// stop the test before such a null is used.
	const auto child = [&level](const std::string& name) -> const Engine::Transform* {
		for (int i = 0; i < level.childCount(); ++i) {
			if (level.GetChild(i)->sceneObject().name() == name) {
				return level.GetChild(i);
			}
		}
		return nullptr;
	};
	const Engine::Transform* const character = child("Character");
	const Engine::Transform* const camera = child("Main Camera");
	ASSERT_NE(character, nullptr);
	ASSERT_NE(camera, nullptr);
	// At a forward speed of 9, getting 20 units away takes more than 2.2 seconds of running.
	EXPECT_GT((character->position() - level.position()).magnitude(), 20.0f) << "the character ran";
	// The camera starts at (0, 7, -10) from the level, about 12.2 from its origin, so the limit of
	// 16 leaves under 4 units for lag.
	EXPECT_LT((camera->position() - character->position()).magnitude(), 16.0f) << "the camera kept up";
}
} // namespace
} // namespace Quennel::Demos
