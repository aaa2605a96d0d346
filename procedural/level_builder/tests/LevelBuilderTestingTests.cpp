/*
 * Checks the harness that builds a range of seeds one after another, either on a timer or step by
 * step. The fixture connects it to a real builder and records the seed and the time whenever the
 * harness announces a test. The tests drive it through the loop or through direct calls, then
 * compare that record with the harness's index and the levels left in the scene. With the default
 * settings the range is seeds 1 to 10, and an index of -1 means that no test is selected.
 */
#include "LevelFixtures.h"

#include "procedural/level_builder/LevelBuilderTesting.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Tarvo::LevelBuilder;
using namespace Tarvo::LevelBuilder::Tests;
using Engine::SceneObject;
using Engine::Testing::TestLoop;

namespace {
class LevelBuilderTestingTest : public ::testing::Test {
protected:
	void SetUp() override {
		// Has to come first: the catalogue and the builder below look their prototypes up by
		// template name.
		RegisterLevelTemplates();
		m_Builder = &MakeBuilder(MakeCatalogue(AllCatalogueBricks()), {"Forest", "Desert"});
		m_Harness = &SceneObject::Create("Harness").AddComponent<LevelBuilderTesting>();
		m_Harness->SetLevelBuilder(m_Builder);
		m_Subscription = m_Harness->TestTriggered.Subscribe(
		    [this] { m_Built.emplace_back(m_Builder->GetLehmerRandom().Seed(), Engine::Time::TimeSinceStart()); });
	}

	/// The seeds built so far, in order.
	[[nodiscard]] std::vector<std::uint32_t> Seeds() const {
		std::vector<std::uint32_t> seeds;
		for (const auto& [seed, time] : m_Built) {
			seeds.push_back(seed);
		}
		return seeds;
	}
	/// Built levels still in the scene.
	[[nodiscard]] static int Levels() {
		int levels = 0;
		for (const SceneObject* root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
			// Recognises a built level by the "_Seed:" in its root's name, so the harness and the
			// builder are not counted.
			levels += root->name().find("_Seed:") != std::string::npos ? 1 : 0;
		}
		return levels;
	}

	// Quarter-second steps: four of them make up the second between two builds, with no rounding
	// in the times.
	TestLoop m_Loop{0.25f};
	SubstitutionLevelBuilder* m_Builder = nullptr;
	LevelBuilderTesting* m_Harness = nullptr;
	std::vector<std::pair<std::uint32_t, float>> m_Built;
	Engine::Subscription m_Subscription;
};
} // namespace

TEST_F(LevelBuilderTestingTest, ARunBuildsEverySeedOfTheRangeASecondApart) {
	m_Harness->StartTest();
	EXPECT_TRUE(m_Harness->IsTesting());
	// 60 steps are 15 seconds, more than the 9 seconds that lie between the first and the tenth
	// build.
	m_Loop.Step(60);

	EXPECT_EQ(Seeds(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
	for (std::size_t i = 1; i < m_Built.size(); ++i) {
		EXPECT_FLOAT_EQ(m_Built[i].second - m_Built[i - 1].second, 1.0f);
	}
	EXPECT_FALSE(m_Harness->IsTesting());
	// The index counts from 0, so 9 stands for seed 10.
	EXPECT_EQ(m_Harness->CurrentTestIndex(), 9);
	EXPECT_EQ(Levels(), 1);
}

TEST_F(LevelBuilderTestingTest, StoppingEndsTheRunAndSteppingBuildsOneSeed) {
	m_Harness->StartTest();
	// One second: seed 1 is built at the start and seed 2 when the second is up.
	m_Loop.Step(4);
	m_Harness->StopTest();
	m_Loop.Step(20);
	EXPECT_EQ(Seeds(), (std::vector<std::uint32_t>{1, 2}));
	EXPECT_FALSE(m_Harness->IsTesting());

	m_Harness->NextTest();
	m_Harness->PreviousTest();
	m_Harness->PreviousTest();
	m_Harness->PreviousTest();
	// After the stop at seed 2 come 3, 2 and 1; the last step back is already at the start of the
	// range and builds seed 1 again.
	EXPECT_EQ(Seeds(), (std::vector<std::uint32_t>{1, 2, 3, 2, 1, 1}));
	EXPECT_EQ(Levels(), 1);

	m_Harness->ResetTest();
	EXPECT_EQ(m_Harness->CurrentTestIndex(), -1);
	EXPECT_EQ(Levels(), 0);
	// From index -1 a step back also lands on the first seed.
	m_Harness->PreviousTest();
	EXPECT_EQ(Seeds().back(), 1u);
}

TEST_F(LevelBuilderTestingTest, NextTestHasNoUpperBound) {
	m_Harness->SetSeed(10);
	m_Harness->NextTest();
	EXPECT_EQ(Seeds(), (std::vector<std::uint32_t>{11}));
	// False past the end of the range, although NextTest itself has just built seed 11.
	EXPECT_FALSE(m_Harness->CanNextTest());
}

TEST_F(LevelBuilderTestingTest, SetSeedWidensTheRangeToHoldTheSeedAndBuildsNothing) {
	const struct Case {
		const char* Name;
		int Seed;
		// The range and index expected afterwards. Seed 11 extends 1 to 10 by one at the end,
		// giving index 11 - 1 = 10; seed 0 moves the start down and raises the count to 11, so 10
		// stays inside.
		int Start, Count, Index;
	} cases[] = {
	    {"past the end", 11, 1, 11, 10},
	    {"below the start", 0, 0, 11, 0},
	    {"inside the range", 4, 1, 10, 3},
	    {"the last seed", 10, 1, 10, 9},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Back to the default range, because the row before may have widened it.
		m_Harness->SetSettings({});
		m_Harness->SetSeed(c.Seed);
		EXPECT_EQ(m_Harness->StartSeed(), c.Start);
		EXPECT_EQ(m_Harness->TestCount(), c.Count);
		EXPECT_EQ(m_Harness->CurrentTestIndex(), c.Index);
		EXPECT_EQ(m_Harness->CurrentSeed(), c.Seed);
	}
	EXPECT_TRUE(m_Built.empty());
}

TEST_F(LevelBuilderTestingTest, ACopiedHarnessTestsTheCopiedBuilder) {
	SceneObject& rig = SceneObject::Create("Rig");
	// Both go under one root, so that a single copy contains the harness together with the builder
	// it refers to.
	m_Builder->sceneObject().transform().SetParent(&rig.transform(), false);
	m_Harness->sceneObject().transform().SetParent(&rig.transform(), false);
	SceneObject& copy = Engine::Object::Instantiate(rig);
	LevelBuilderTesting* harness = copy.GetComponentInChildren<LevelBuilderTesting>();
	SubstitutionLevelBuilder* builder = copy.GetComponentInChildren<SubstitutionLevelBuilder>();
	ASSERT_NE(harness, nullptr);
	ASSERT_NE(builder, nullptr);
	int built = 0;
	const Engine::Subscription subscription = builder->OnBuildLevel.Subscribe([&built] { ++built; });
	harness->TriggerTest(4);
	EXPECT_EQ(built, 1);
	EXPECT_EQ(builder->GetLehmerRandom().Seed(), 4u);
	// The original harness announced nothing, so the copy doesn't act through it.
	EXPECT_TRUE(m_Built.empty());
}
