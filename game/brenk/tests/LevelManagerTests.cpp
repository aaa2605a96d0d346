/*
 * Checks how the level manager builds, replaces, classifies and wins levels. The fixture writes
 * two small JSON levels and a library of three entries; tests then move the saved index, re-enter
 * the menu and look at what was built. Indices start at 0 and shown numbers at 1, so index 2 is
 * level 3. Old levels are watched through handles, which read null once their object is destroyed.
 */
#include "BrenkWorld.h"

#include "game/brenk/AuthoredTypes.h"
#include "game/brenk/CameraManager.h"
#include "game/brenk/Data.h"
#include "game/brenk/KeyLevelBrick.h"
#include "game/brenk/LevelInfo_Brenk.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/ProceduralLevelCreator.h"

#include "game_template/track_bricks/LevelBrick.h"

#include "engine/core/Object.h"
#include "engine/testing/LogCapture.h"

#include <cstdint>
#include <filesystem>
#include <vector>

using BrenkTests::BrenkWorld;
using Mirrowick::Brenk::Data;
using Mirrowick::Brenk::GameManager;
using Mirrowick::Brenk::LevelInfo_Brenk;
using Mirrowick::Brenk::LevelManager;
using Quennel::GameTemplate::State;
using Quennel::Programming::ProceduralGeneration::LevelBrick;

namespace {
// Two key bricks, so the first one's key alone can be seen to go.
constexpr const char* LEVEL_A = R"({"name": "Level A",
	"components": [{"type": "LevelInfo_Brenk", "LevelBuilder": "Track", "StartPoint": "Track/Start"}],
	"children": [{"name": "Track", "components": [{"type": "LevelBuilder"}], "children": [
		{"name": "Start"},
		{"name": "Plain", "components": [{"type": "LevelBrickAutoInitializer"}]},
		{"name": "KeyBrick", "components": [{"type": "LevelBrickAutoInitializer"}, {"type": "KeyLevelBrick",
		 "m_Key": "Key"}], "children": [{"name": "Key"}]},
		{"name": "SecondKeyBrick", "components": [{"type": "LevelBrickAutoInitializer"}, {"type": "KeyLevelBrick",
		 "m_Key": "Key"}], "children": [{"name": "Key"}]}]}]})";
// Has no track, so looking up a brick below its root gives null; the rebuild test allows for that.
constexpr const char* LEVEL_B = R"({"name": "Level B", "components": [{"type": "LevelInfo_Brenk"}]})";

// The game scene's state manager, Library and game manager, then the level manager at (5, 0, 0) under its parent;
// the Library lists the models A, B, A.
class BrenkLevels : public BrenkWorld {
protected:
	// Types are registered and resources written before the game is created, so the library and
	// its levels can be read from then on. The closing step brings the first menu, so each test
	// starts with index 0, Level A, already built.
	BrenkLevels() {
		Mirrowick::Brenk::RegisterAuthoredTypes();
		WriteResource("Levels/A", LEVEL_A);
		WriteResource("Levels/B", LEVEL_B);
		WriteResource("Library", R"({"m_Levels": ["Levels/A", "Levels/B", "Levels/A"]})");
		Game = &CreateGame();
		Parent = &Engine::SceneObject::Create("Level Parent").transform();
		Engine::SceneObject& levels = Engine::SceneObject::Create("Level Manager");
		levels.transform().SetPosition({5.0f, 0.0f, 0.0f});
		Levels = &levels.AddComponent<LevelManager>();
		Levels->m_Parent = Engine::Handle<Engine::Transform>(Parent);
		Loop->Step();
	}

	// Leaves the menu for from, saved index set to index, and comes back through the game manager.
	void ReenterMenu(const State from, const int32_t index) {
		// The index is saved before the menu is entered, because a rebuild on entry reads it to
		// pick the model.
		Game->data()->level = index;
		States->ChangeState(from);
		Game->InMenu();
	}

	GameManager* Game = nullptr;
	Engine::Transform* Parent = nullptr;
	LevelManager* Levels = nullptr;
};

// Returns null when the brick's key is gone, which is how the retry test sees the removal. A level
// must be built, as the root is used unchecked.
[[nodiscard]] Engine::Transform* Key(const LevelManager& levels, const char* brick) {
	return levels.LevelRoot()->Find(std::string("Track/") + brick + "/Key");
}
} // namespace

TEST_F(BrenkLevels, TheFirstMenuBuildsTheSavedLevelsModelUnderTheParentAtTheManagersPosition) {
	ASSERT_NE(Levels->LevelInfo(), nullptr);
	const Engine::Transform& root = *Levels->LevelRoot();
	EXPECT_EQ(root.name(), "Level A");
	EXPECT_EQ(root.parent(), Parent);
	EXPECT_EQ(root.position(), (Engine::Vector3{5.0f, 0.0f, 0.0f}));
	EXPECT_EQ(Levels->Level(), 1);
	EXPECT_EQ(Levels->LevelInfo()->StartPoint.Get(), root.Find("Track/Start"));
	// The builder's bricks are its children with a brick, in order.
	std::vector<std::string> bricks;
	for (const Engine::Handle<LevelBrick>& brick : Levels->LevelInfo()->LevelBuilder.Get()->LevelBricks()) {
		bricks.push_back(brick.Get()->name());
	}
	// Start is a child of the track as well, but it carries no brick and so is left out.
	EXPECT_EQ(bricks, (std::vector<std::string>{"Plain", "KeyBrick", "SecondKeyBrick"}));
	EXPECT_TRUE(Levels->IsCurrentLevelIsHandMade());
}

TEST_F(BrenkLevels, EveryMenuEntryRebuildsButTheWayBackFromTheSettingsOrTheShop) {
	const struct Case {
		State From;
		bool Rebuilt;
	} cases[] = {{State::SETTINGS, false}, {State::SKIN, false},      {State::WIN, true},
	             {State::LOSE, true},      {State::CHEST_ROOM, true}, {State::SETTINGS, false}};
	// Index of the level that stands now. It moves only on a rebuild, so after the two kept cases
	// it is still 0, and WIN, LOSE and CHEST_ROOM then give 1, 0 and 1.
	int32_t index = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(static_cast<int>(c.From));
		const Engine::Handle<LevelInfo_Brenk> old(Levels->LevelInfo());
		// Null when the standing level is Level B, as in the LOSE case; the brick check then
		// passes without showing anything.
		const Engine::Handle<LevelBrick> oldBrick(
		    Levels->LevelRoot()->Find("Track/Plain") != nullptr
		        ? Levels->LevelRoot()->Find("Track/Plain")->GetComponent<LevelBrick>()
		        : nullptr);
		// Worked out before earning. A kept level keeps its purse, so the second case expects 14
		// more than the test started with, while a rebuild expects 0.
		const int32_t purse = Levels->CurrencyToEarn() + 7;
		Levels->EarnCurrency(7);
		Levels->EndStackingCount(3);
		Levels->EndFlyerCollected();
		// The other index each time, so a rebuild must change the name and a kept level is seen to
		// ignore the newly saved index.
		const int32_t next = 1 - index;
		ReenterMenu(c.From, next);
		if (!c.Rebuilt) {
			EXPECT_EQ(Levels->LevelInfo(), old.Get());
			EXPECT_EQ(Levels->CurrencyToEarn(), purse);
			continue;
		}
		index = next;
		// Gone within the call, so a lookup finds the new level only.
		EXPECT_EQ(old.Get(), nullptr);
		EXPECT_EQ(oldBrick.Get(), nullptr);
		ASSERT_NE(Levels->LevelInfo(), nullptr);
		EXPECT_EQ(Engine::Object::FindFirstOfType<LevelInfo_Brenk>(), Levels->LevelInfo());
		EXPECT_EQ(Levels->LevelRoot()->name(), index == 0 ? "Level A" : "Level B");
		EXPECT_EQ(Levels->Level(), index + 1);
		EXPECT_EQ(Levels->CurrencyToEarn(), 0);
		EXPECT_EQ(Levels->StackingCount(), 0);
		EXPECT_EQ(Levels->EndFlyersCount(), 0);
	}
}

TEST_F(BrenkLevels, WithoutAModelTheOldLevelIsGoneAndNothingIsBuilt) {
	const Engine::Handle<LevelInfo_Brenk> old(Levels->LevelInfo());
	TheLibrary->m_Levels.clear();
	Engine::Testing::LogCapture log;
	ReenterMenu(State::LOSE, 4);
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[LEVEL MANAGER] There is no levels to load in LIBRARY"), 1);
	EXPECT_EQ(old.Get(), nullptr);
	EXPECT_EQ(Levels->LevelInfo(), nullptr);
	// The shown number still follows the saved index, 4 + 1, even though no level stands.
	EXPECT_EQ(Levels->Level(), 5);
	EXPECT_FALSE(Levels->IsCurrentLevelIsHandMade());
}

// With 3, 4, 6 and modulo 2, index 7 is level 8, and 8 - 6 = 2 divides by 2, so it has a key;
// index 6 is level 7, with a difference of 1, and has none. Index 1 is level 2: its difference of
// -4 divides too, but it lies below the first listed number and stays plain.
TEST_F(BrenkLevels, KeyLevelsAreTheListedShownNumbersThenEveryModuloAfterTheLast) {
	const struct Case {
		std::vector<int32_t> Listed;
		int32_t Modulo;
		std::vector<int32_t> KeyIndices;
		std::vector<int32_t> PlainIndices;
	} cases[] = {
	    {{3, 4, 6}, 2, {2, 3, 5, 7, 9, 11}, {0, 1, 4, 6, 8}},
	    // Nothing repeats: only the listed levels.
	    {{3, 4, 6}, 0, {2, 3, 5}, {0, 1, 4, 6, 7, 9}},
	    // Numbers below the last listed one count too, once at or above the first.
	    {{2, 5}, 3, {1, 4, 7, 10}, {0, 2, 3, 5, 8}},
	    // The shown number of the last index and its difference are worked past 32 bits.
	    {{3, 4, 6}, 2, {Data::MAX_LEVEL - 1}, {Data::MAX_LEVEL}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Modulo);
		Levels->m_KeyLevels = c.Listed;
		Levels->m_KeyLevelModulo = c.Modulo;
		for (const int32_t index : c.KeyIndices) {
			EXPECT_TRUE(Levels->IsKeyLevel(index, false)) << index;
		}
		for (const int32_t index : c.PlainIndices) {
			EXPECT_FALSE(Levels->IsKeyLevel(index, false)) << index;
		}
	}
	Levels->m_KeyLevels = {3, 4, 6};
	Levels->m_KeyLevelModulo = 2;
	Levels->OnRecoverKey({1.0f, 2.0f, 3.0f});
	EXPECT_TRUE(Game->data()->KeyRecovered);
	// With true, a key already recovered makes level 3 count as plain; with false, only the
	// numbers decide.
	EXPECT_FALSE(Levels->IsKeyLevel(2, true));
	EXPECT_TRUE(Levels->IsKeyLevel(2, false));
	// A won level needs its key again.
	States->ChangeState(State::WIN);
	EXPECT_FALSE(Game->data()->KeyRecovered);
	EXPECT_TRUE(Levels->IsKeyLevel(2, true));
}

TEST_F(BrenkLevels, ARetriedHandMadeKeyLevelIsBuiltWithoutTheKeyAlreadyPickedUp) {
	const struct Case {
		int32_t Index;
		bool Recovered;
		bool KeyKept;
	} cases[] = {{2, true, false}, {2, false, true}, {0, true, true}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Index);
		Game->data()->KeyRecovered = c.Recovered;
		ReenterMenu(State::LOSE, c.Index);
		// The key is looked up only after a step, so its removal need not be finished within the
		// menu call.
		Loop->Step();
		EXPECT_EQ(Key(*Levels, "KeyBrick") != nullptr, c.KeyKept);
		EXPECT_NE(Key(*Levels, "SecondKeyBrick"), nullptr);
	}
}

TEST_F(BrenkLevels, TheDelayedWinComesOneSecondLaterUnlessTheLevelIsCleanedAPlainOneAtOnce) {
	auto& camera = Engine::SceneObject::Create("Camera Rig").AddComponent<Mirrowick::Brenk::CameraManager>();
	Engine::Transform& cameraRoot = Engine::SceneObject::Create("Camera Root").transform();
	Engine::Transform& winRoot = Engine::SceneObject::Create("Win Root").transform();
	winRoot.SetLocalPosition({0.0f, 10.0f, 0.0f});
	camera.m_CameraRoot = Engine::Handle<Engine::Transform>(&cameraRoot);
	camera.m_CameraRootWin = Engine::Handle<Engine::Transform>(&winRoot);
	camera.m_CameraRootDuration = 0.5f;
	Game->InGame();
	Levels->TriggerWin(1.0f);
	// The one-second delay has to end between 45 and 55 steps: the state is still INGAME here and
	// WIN ten steps later.
	Loop->Step(45);
	// The camera turned to its win pose at once.
	EXPECT_NEAR(cameraRoot.localPosition().y, 10.0f, 1e-3f);
	EXPECT_EQ(States->GetState(), State::INGAME);
	Loop->Step(10);
	EXPECT_EQ(States->GetState(), State::WIN);

	ReenterMenu(State::WIN, 0);
	Game->InGame();
	Levels->TriggerWin(1.0f);
	// Cleaning drops the pending win. The 60 steps that follow are more than the 55 that were
	// enough above, so a win still waiting would have shown.
	Levels->CleanLevel();
	Loop->Step(60);
	EXPECT_EQ(States->GetState(), State::INGAME);
	// Without a delay the state changes inside the call, so no step is needed before the check.
	Levels->TriggerWin();
	EXPECT_EQ(States->GetState(), State::WIN);
}

TEST_F(BrenkLevels, TheLevelsAfterTheHandMadeOnesComeFromTheProceduralCreatorAndWithoutOneFromTheModelsAgain) {
	{
		Engine::Testing::LogCapture log;
		// Index 4 is past the three library entries. The expected Level B fits wrapping round the
		// list: 4 mod 3 = 1, the second entry.
		ReenterMenu(State::LOSE, 4);
		EXPECT_EQ(log.Count(Engine::LogType::Warning,
		                    "[LEVEL MANAGER] No procedural creator; level 5 replays a hand-made model"),
		          1);
		EXPECT_EQ(Levels->LevelRoot()->name(), "Level B");
		// False although a hand-made model is replayed: the answer does not follow where the model
		// came from.
		EXPECT_FALSE(Levels->IsCurrentLevelIsHandMade());
	}
	auto& creator = Engine::SceneObject::Create("Creator").AddComponent<Mirrowick::Brenk::ProceduralLevelCreator>();
	creator.SetLevels({"Levels/A"});
	Levels->m_ProceduralLevelCreator = Engine::Handle<Mirrowick::Brenk::ProceduralLevelCreator>(&creator);
	ReenterMenu(State::LOSE, 4);
	ASSERT_NE(Levels->LevelInfo(), nullptr);
	// The creator's level is named after its model with the shown number added, 4 + 1 = 5, which
	// tells it from a replayed Level A.
	EXPECT_EQ(Levels->LevelRoot()->name(), "Level A_5");
	EXPECT_EQ(Levels->LevelRoot()->parent(), Parent);
}
