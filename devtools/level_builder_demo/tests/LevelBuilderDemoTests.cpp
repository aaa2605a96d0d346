/*
 * Checks that one seed gives one level and that each button swaps in its own. Every test builds
 * the full scene, clicks through onClick and steps the loop, because a replaced level is destroyed
 * only when the frame ends.
 */
#include "devtools/level_builder_demo/DEMO_LevelManager.h"
#include "devtools/level_builder_demo/LevelBuilderDemoScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing/TreeFingerprint.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tarvo::LevelBuilder::Demo;

namespace {
struct LevelSample : ::testing::Test {
	// Build registers the brick types in a registry shared by the whole process, so it is reset
	// after each test to keep them apart.
	~LevelSample() override { Engine::Reflection::MarkedEnumerations::ResetForTests(); }
	Engine::Testing::TestLoop Loop;
};
} // namespace

TEST_F(LevelSample, TheSameSeedRebuildsAnIdenticalLevelAndTheOldOneGoesAtTheEndOfTheFrame) {
	DEMO_LevelManager& manager = LevelBuilderDemoScene::Build();
	Loop.Step();
	ASSERT_NE(manager.CurrentLevel(), nullptr);
	Engine::SceneObject* const first = manager.CurrentLevel();
	const std::string built = Engine::Testing::TreeFingerprint(first->transform());
	// The handle reports null once its object is destroyed, which the raw pointer first cannot do.
	const Engine::Handle<Engine::SceneObject> old(first);
	manager.m_DefaultProceduralLevelButton.Get()->onClick.Invoke();
	// Checked before the step, while the old level still exists, so the new one cannot have been
	// given the same address.
	ASSERT_NE(manager.CurrentLevel(), first);
	Loop.Step();
	EXPECT_EQ(old.Get(), nullptr) << "the previous level is gone";
	EXPECT_EQ(Engine::Testing::TreeFingerprint(manager.CurrentLevel()->transform()), built);
}

TEST_F(LevelSample, EachButtonReplacesTheLevelWithItsOwn) {
	DEMO_LevelManager& manager = LevelBuilderDemoScene::Build();
	Loop.Step();
	const struct Case {
		Engine::Handle<Engine::Button> DEMO_LevelManager::*Button;
		const char* NameStart;
	} cases[] = {{&DEMO_LevelManager::m_DefaultHandMadeLevelButton, "HandMadeDefault"},
	             {&DEMO_LevelManager::m_BonusProceduralLevelButton, "Canyon_Seed:1"},
	             {&DEMO_LevelManager::m_BonusHandMadeLevelButton, "HandMadeBonus"},
	             {&DEMO_LevelManager::m_DefaultProceduralLevelButton, "Meadow_Seed:1"}};
	// The scene opens on a Meadow level and the cases alternate between hand-made and built ones,
	// so each click must change the name to pass.
	for (const Case& c : cases) {
		(manager.*c.Button).Get()->onClick.Invoke();
		// Without this step the replaced level would still be a child and the count below would be
		// 2.
		Loop.Step();
		ASSERT_NE(manager.CurrentLevel(), nullptr) << c.NameStart;
		EXPECT_TRUE(manager.CurrentLevel()->name().starts_with(c.NameStart)) << manager.CurrentLevel()->name();
		EXPECT_EQ(manager.transform().childCount(), 1) << "one level at a time";
	}
	manager.DeleteLevel();
	Loop.Step();
	EXPECT_EQ(manager.transform().childCount(), 0);
}
