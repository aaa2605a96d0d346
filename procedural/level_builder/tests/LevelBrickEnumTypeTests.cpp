/*
 * Checks which marked enumeration a builder picks as its brick types, given the loaded scene and
 * the modules that registered one. Each table row resets the registry, registers its choice of
 * enumerations, loads its scene and only then creates a builder to ask. The registry is shared
 * static state, so leftovers from one row would decide the next.
 */
#include "LevelFixtures.h"

#include "engine/core/SceneManager.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Tarvo::LevelBuilder;
using Engine::Reflection::MarkedEnumerations;
using Engine::Testing::TestLoop;
using Marker = BricksData::LevelBrickEnumAttribute;

namespace {
enum class RunnerBricks { None = 0 };
enum class GameBricks { None = 0 };
enum class DemoBricks { None = 0 };
// A second marker type, used to register an enumeration that the brick type lookup has to pass
// over.
struct OtherMarker {};

class LevelBrickEnumTypeTest : public ::testing::Test {
protected:
	// Clears what the last row registered, so that later tests in the same process don't find it.
	void TearDown() override { MarkedEnumerations::ResetForTests(); }
};
} // namespace

TEST_F(LevelBrickEnumTypeTest, TheBuilderFindsTheRunnersInItsSceneThenTheGamesThenTheDemos) {
	const struct Case {
		const char* Name;
		const char* Scene;
		bool Runner, Game, Demo;
		// Full name of the expected enumeration; null when none should be found.
		const char* Found;
	} cases[] = {
	    {"runner scene takes the runner's", "Level_DEMO_RunnerTemplate", true, true, true, "Runner.Bricks"},
	    {"runner scene without the runner module", "DEMO_RunnerTemplate", false, true, true, "Game.Bricks"},
	    {"another scene skips the runner's", "Game", true, true, true, "Game.Bricks"},
	    {"no marked type in the game", "Game", true, false, true, "Demo.Bricks"},
	    {"nothing marked anywhere", "Game", false, false, false, nullptr},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		MarkedEnumerations::ResetForTests();
		// Loaded but unmarked for the brick types: the game module is loaded whatever the case.
		MarkedEnumerations::Register<OtherMarker, GameBricks>(MarkedEnumerations::MainModuleName(), "Game.Sounds", {});
		if (c.Runner) {
			MarkedEnumerations::Register<Marker, RunnerBricks>("Tarvo.Templates.Runner", "Runner.Bricks",
			                                                   {{"None", 0}});
		}
		if (c.Game) {
			MarkedEnumerations::Register<Marker, GameBricks>(MarkedEnumerations::MainModuleName(), "Game.Bricks",
			                                                 {{"None", 0}});
		}
		if (c.Demo) {
			MarkedEnumerations::Register<Marker, DemoBricks>("Tarvo.LevelBuilder.Demo", "Demo.Bricks", {{"None", 0}});
		}
		TestLoop loop;
		Engine::SceneManager::RegisterScene(c.Scene, [] {});
		// Loaded before the builder exists, since the expected answer depends on the scene's name.
		Engine::SceneManager::LoadScene(c.Scene);
		const SubstitutionLevelBuilder& builder =
		    Engine::SceneObject::Create("Builder").AddComponent<SubstitutionLevelBuilder>();
		const std::optional<Engine::Reflection::MarkedEnumeration>& found = builder.LevelBrickEnumType();
		// An absent result and a null expectation both turn into the empty string, so one
		// comparison covers found and not found.
		EXPECT_EQ(found.has_value() ? found->FullName : std::string(), c.Found != nullptr ? c.Found : "");
	}
}
