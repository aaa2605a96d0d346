/*
 * Pins down how a seed turns into a level: one seed has to give the same hash, names and number of
 * random draws, within a process and across two. Tests build through MakeBuilder and CreateLevel,
 * then compare LevelHash values or replay the draws on a second generator. The order of draws
 * links them, since one draw too many shifts everything after it. The rest covers seed overrides,
 * parenting, destruction and builds that must be refused.
 */
#include "LevelFixtures.h"

#include "engine/core/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

using namespace Tarvo::LevelBuilder;
using namespace Tarvo::LevelBuilder::Tests;
using Engine::SceneObject;
using Engine::Testing::LogCapture;
using Engine::Testing::TestLoop;
using Tarvo::SeededRandom::LehmerRandom;

namespace {

std::vector<std::string> BrickNames(const SubstitutionLevelBuilder& builder) {
	std::vector<std::string> names;
	for (const Engine::Handle<LevelBrick>& brick : builder.InstantiatedLevelBrick()) {
		names.push_back(brick.Get()->name());
	}
	return names;
}

// Reads each rock's own active flag, so 3 means no rock was picked and 1 that a randomizer chose.
// The brick must have children Rock0 to Rock2, because the result of Find is used directly.
int ActiveRocks(const LevelBrick& brick) {
	int active = 0;
	for (int i = 0; i < 3; ++i) {
		active += brick.transform().Find("Rock" + std::to_string(i))->sceneObject().activeSelf() ? 1 : 0;
	}
	return active;
}

std::size_t RootCount() {
	return Engine::SceneManager::GetActiveScene().GetRootSceneObjects().size();
}

class SubstitutionLevelBuilderTest : public ::testing::Test {
protected:
	void SetUp() override { RegisterLevelTemplates(); }

	// Gives 0 for a level that was not built, so equal results alone prove nothing: two failed
	// builds would match.
	std::uint64_t BuildHash(const std::uint32_t seed) {
		SubstitutionLevelBuilder& builder = MakeBuilder(MakeCatalogue(AllCatalogueBricks()), {"Forest", "Desert"});
		const SceneObject* level = builder.CreateLevel(seed, nullptr, true);
		return level != nullptr ? LevelHash::Of(*level) : 0;
	}

	TestLoop m_Loop;
};

// The child's answer, printed by the same test run in a second process.
constexpr const char* CHILD_VARIABLE = "BRENK_LEVEL_HASH_CHILD";

// Reruns this executable and reads the hash from its output. It is empty when the path cannot be
// read, the process cannot start or no hash line appears, and an empty result fails the caller's
// comparison.
std::optional<std::uint64_t> HashFromAnotherProcess() {
	std::array<char, 4096> path{};
	// readlink writes no terminating zero, so the string below is built from the returned length.
	const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
	if (length <= 0) {
		return std::nullopt;
	}
	// The shell prefix sets the variable for the child alone. The filter spells out the calling
	// test, so renaming that test means changing this string too, or the child runs nothing and
	// prints no hash.
	const std::string command = std::string(CHILD_VARIABLE) + "=1 '" + std::string(path.data(), length) +
	                            "' --gtest_filter=SubstitutionLevelBuilderTest.OneSeedBuildsTheSameLevelInTwoProcesses";
	FILE* child = popen(command.c_str(), "r");
	if (child == nullptr) {
		return std::nullopt;
	}
	std::optional<std::uint64_t> hash;
	std::array<char, 512> line{};
	while (std::fgets(line.data(), static_cast<int>(line.size()), child) != nullptr) {
		unsigned long long value = 0;
		if (std::sscanf(line.data(), "level-hash=%llu", &value) == 1) {
			hash = value;
		}
	}
	pclose(child);
	return hash;
}
} // namespace

TEST_F(SubstitutionLevelBuilderTest, OneSeedBuildsTheSameLevelTwiceInAProcess) {
	const std::uint64_t first = BuildHash(42);
	EXPECT_EQ(BuildHash(42), first);
	// One differing seed is enough. This catches a hash that is constant, such as 0 from builds
	// that all fail, which the expectation above would accept.
	bool anotherSeedDiffers = false;
	for (std::uint32_t seed = 1; seed <= 4; ++seed) {
		anotherSeedDiffers = anotherSeedDiffers || BuildHash(seed) != first;
	}
	EXPECT_TRUE(anotherSeedDiffers);
}

TEST_F(SubstitutionLevelBuilderTest, OneSeedBuildsTheSameLevelInTwoProcesses) {
	const std::uint64_t hash = BuildHash(42);
	ASSERT_NE(hash, 0u);
	// The child stops here after printing; without the return it would start a child of its own,
	// and so on without end.
	if (std::getenv(CHILD_VARIABLE) != nullptr) {
		std::printf("level-hash=%llu\n", static_cast<unsigned long long>(hash));
		return;
	}
	EXPECT_EQ(HashFromAnotherProcess(), std::optional<std::uint64_t>(hash));
}

// The expected picks come from a second generator drawn in the documented order: ten discarded draws, the template,
// then per brick type its variant, and for a rocky step its percentage and its pick.
TEST_F(SubstitutionLevelBuilderTest, DrawsTheTemplateThenOneVariantPerTypeThenItsRandomizers) {
	SubstitutionLevelBuilder& builder = MakeBuilder(MakeCatalogue(AllCatalogueBricks()), {"Forest", "Desert"});
	int built = 0;
	const Engine::Subscription subscription = builder.OnBuildLevel.Subscribe([&built] { ++built; });
	const SceneObject* level = builder.CreateLevel(3, nullptr, true);
	ASSERT_NE(level, nullptr);
	EXPECT_EQ(built, 1);

	LehmerRandom reference(3);
	for (int i = 0; i < 10; ++i) {
		static_cast<void>(reference.Value());
	}
	const char* templates[] = {"Forest", "Desert"};
	const std::string picked = templates[reference.Range(0, 2)];
	EXPECT_EQ(builder.SubstitutionLevelSelected()->name(), picked);
	EXPECT_EQ(level->name(), picked + "_Seed:3");
	const std::vector<int> layout = picked == "Forest" ? std::vector<int>{1, 3, 5, 3, 4} : std::vector<int>{1, 4, 3, 4};
	EXPECT_EQ(builder.LevelBrickTypeIndexes(), layout);

	const std::map<int, std::vector<std::string>> variants{{1, {"Start_A"}},
	                                                       {3, {"Straight_A", "Straight_B", "Straight_C"}},
	                                                       {5, {"Turn_A", "Turn_B"}},
	                                                       {4, {"Step_A", "Step_B"}}};
	std::vector<std::string> expected;
	for (const int type : layout) {
		const std::vector<std::string>& names = variants.at(type);
		// A type with a single variant still costs a draw: Start_A comes from the range 0 to 1,
		// upper bound excluded.
		expected.push_back(names[static_cast<std::size_t>(reference.Range(0, static_cast<int>(names.size())))]);
		if (type == 4) {
			// The values do not matter, only that both draws are taken before the next brick picks
			// its variant.
			static_cast<void>(reference.Range(0.0f, 100.0f));
			static_cast<void>(reference.Range(0, 3));
		}
	}
	EXPECT_EQ(BrickNames(builder), expected);
	// This also covers draws after the last name: 18 in all for Forest (10 + 1 + 5 variants + 2
	// for one step), 19 for Desert (10 + 1 + 4 + 4 for two steps).
	EXPECT_EQ(builder.GetLehmerRandom().Current(), reference.Current());
	for (const Engine::Handle<LevelBrick>& brick : builder.InstantiatedLevelBrick()) {
		if (brick.Get()->LevelBrickTypeIndex() == 4) {
			EXPECT_EQ(ActiveRocks(*brick.Get()), 1);
		}
		EXPECT_EQ(brick.Get()->transform().parent(), &builder.GetLevelBrickPlacer()->transform());
	}
}

TEST_F(SubstitutionLevelBuilderTest, RandomizingOffTakesNoRandomizerDraw) {
	// With Desert alone the layout is fixed at 1, 4, 3, 4, and picking from one template still
	// takes its draw.
	SubstitutionLevelBuilder& builder = MakeBuilder(MakeCatalogue(AllCatalogueBricks()), {"Desert"});
	builder.CreateLevel(5, nullptr, false);
	// Ten discarded, the template, four variants.
	EXPECT_EQ(DrawsTaken(5, builder.GetLehmerRandom()), 15);
	for (const Engine::Handle<LevelBrick>& brick : builder.InstantiatedLevelBrick()) {
		if (brick.Get()->LevelBrickTypeIndex() == 4) {
			EXPECT_EQ(ActiveRocks(*brick.Get()), 3);
		}
	}
	builder.DestroyLevel();
	// The second build starts again from seed 5, so its count is 19 and not 15 + 19.
	builder.CreateLevel(5, nullptr, true);
	// Each of the two steps adds its percentage draw and its pick.
	EXPECT_EQ(DrawsTaken(5, builder.GetLehmerRandom()), 19);
}

TEST_F(SubstitutionLevelBuilderTest, AnAbsentTypeTakesNoDrawAndLeavesNoBrick) {
	using T = LevelBrickTypes;
	Engine::Templates::Register("ForestWithoutTurn", []() -> SceneObject& {
		return MakeTemplateLevel("Forest", {T::Start, T::Straight, T::Straight, T::Step});
	});
	// Without both turn variants, type 5 has nothing to choose from while the Forest layout still
	// asks for it.
	std::vector<std::string> withoutTurns;
	for (const std::string& name : AllCatalogueBricks()) {
		if (name.rfind("Turn", 0) != 0) {
			withoutTurns.push_back(name);
		}
	}
	for (std::uint32_t seed = 1; seed <= 6; ++seed) {
		SCOPED_TRACE(seed);
		SubstitutionLevelBuilder& turnsAbsent = MakeBuilder(MakeCatalogue(withoutTurns), {"Forest"});
		const std::uint64_t absent = LevelHash::Of(*turnsAbsent.CreateLevel(seed, nullptr, true));
		EXPECT_EQ(turnsAbsent.InstantiatedLevelBrick().size(), 4u);
		turnsAbsent.DestroyLevel();
		SubstitutionLevelBuilder& noTurnInLayout = MakeBuilder(MakeCatalogue(withoutTurns), {"ForestWithoutTurn"});
		// Equal hashes show that the absent type took no draw, as one spent on it would shift the
		// picks for the straight and the step that follow. Several seeds are tried because a
		// shifted draw can still land on the same variant.
		EXPECT_EQ(LevelHash::Of(*noTurnInLayout.CreateLevel(seed, nullptr, true)), absent);
		noTurnInLayout.DestroyLevel();
	}
}

TEST_F(SubstitutionLevelBuilderTest, AnOverriddenSeedBuildsWithItsNewSeedOnly) {
	SubstitutionLevelBuilder& builder = MakeBuilder(MakeCatalogue(AllCatalogueBricks()), {"Forest"});
	// The first entry for a seed wins, so 7 becomes 42 and not 99. The lookup is not repeated, so
	// 42 does not go on to 5.
	builder.SetSeedOverrider({{-1, 500}, {7, 42}, {7, 99}, {42, 5}});
	const SceneObject* level = builder.CreateLevel(7, nullptr, true);
	ASSERT_NE(level, nullptr);
	EXPECT_EQ(level->name(), "Forest_Seed:42");
	EXPECT_EQ(builder.GetLehmerRandom().Seed(), 42u);
	const std::uint64_t overridden = LevelHash::Of(*level);
	builder.DestroyLevel();
	SubstitutionLevelBuilder& plain = MakeBuilder(MakeCatalogue(AllCatalogueBricks()), {"Forest"});
	EXPECT_EQ(LevelHash::Of(*plain.CreateLevel(42, nullptr, true)), overridden);
	plain.DestroyLevel();
	// 42 is overridden itself, but only for a request of 42.
	EXPECT_EQ(builder.CreateLevel(42, nullptr, true)->name(), "Forest_Seed:5");
	builder.DestroyLevel();
	// -1 would match 4294967295 if the signed seed were taken as unsigned.
	EXPECT_EQ(builder.CreateLevel(4294967295u, nullptr, true)->name(), "Forest_Seed:4294967295");
}

TEST_F(SubstitutionLevelBuilderTest, ALevelIsBuiltUnderItsParentAndDestroyedAtOnce) {
	SubstitutionLevelBuilder& builder = MakeBuilder(MakeCatalogue(AllCatalogueBricks()), {"Forest"});
	SceneObject& parent = SceneObject::Create("Levels");
	SceneObject* level = builder.CreateLevel(2, &parent.transform(), true);
	ASSERT_NE(level, nullptr);
	EXPECT_EQ(level->transform().parent(), &parent.transform());
	// The handle is tested instead of the raw pointer, which dangles after DestroyLevel; no frame
	// runs in between.
	const Engine::Handle<SceneObject> handle(level);
	builder.DestroyLevel();
	EXPECT_FALSE(handle);
}

TEST_F(SubstitutionLevelBuilderTest, WhatALevelNeedsMissingBuildsNothingAndRaisesNothing) {
	Engine::Templates::Register("NoPlacer", []() -> SceneObject& { return SceneObject::Create("NoPlacer"); });
	struct Case {
		const char* Name;
		std::vector<std::string> Levels;
		const char* Shell;
		const char* Error;
	};
	const Case cases[] = {
	    {"no template levels", {}, "LevelShell", "[LevelBuilder] Builder has no template levels: no level is built"},
	    {"no level shell",
	     {"Forest"},
	     nullptr,
	     "[LevelBuilder] Builder has no level template to build the template level Forest in: no level is built"},
	    {"a template without a placer",
	     {"NoPlacer"},
	     "LevelShell",
	     "[LevelBuilder] Builder: the template level NoPlacer has no LevelBrickPlacer: no level is built"},
	    {"a shell without a placer",
	     {"Forest"},
	     "NoPlacer",
	     "[LevelBuilder] Builder: the level template NoPlacer has no LevelBrickPlacer for the template level Forest: "
	     "no level is built"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		SubstitutionLevelBuilder& builder = MakeBuilder(MakeCatalogue(AllCatalogueBricks()), c.Levels);
		builder.SetLevelTemplate(c.Shell != nullptr ? Engine::Prototypes::Get(c.Shell) : nullptr);
		int built = 0;
		const Engine::Subscription subscription = builder.OnBuildLevel.Subscribe([&built] { ++built; });
		// Counted after the builder is set up, so only something left behind by CreateLevel can
		// change the number.
		const std::size_t roots = RootCount();
		LogCapture capture;
		EXPECT_EQ(builder.CreateLevel(1, nullptr, true), nullptr);
		EXPECT_EQ(capture.Count(Engine::LogType::Error, c.Error), 1);
		EXPECT_EQ(built, 0);
		EXPECT_EQ(RootCount(), roots);
		EXPECT_EQ(builder.InstantiatedLevel(), nullptr);
	}
}
