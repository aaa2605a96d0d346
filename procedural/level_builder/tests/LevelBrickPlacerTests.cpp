/*
 * Checks how the placer chains bricks from its own pose, edits its list and collects bricks from
 * its children. Placing walks the given handles, puts each brick at the current spawn pose and
 * moves that pose on to the brick's end marker. The fixture counts placement events, which lets
 * the tests tell calls that place bricks from calls that just change the list.
 */
#include "BrickFixtures.h"

#include "procedural/level_builder/LevelBrickPlacer.h"

#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Tarvo::LevelBuilder;
using namespace Tarvo::LevelBuilder::Tests;
using Engine::Handle;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Testing::LogCapture;
using Engine::Testing::TestLoop;

namespace {
class LevelBrickPlacerTest : public ::testing::Test {
protected:
	void SetUp() override {
		// The warnings name this parent object rather than the placer's own, so the expected texts
		// below depend on "Level".
		SceneObject& level = SceneObject::Create("Level");
		m_Placer = &MakeChild("Placer", level).AddComponent<LevelBrickPlacer>();
		// Off the origin, so a brick that was placed can be told from one still lying at (0, 0,
		// 0).
		m_Placer->transform().SetPosition({1, 0, 0});
		m_Subscription = m_Placer->OnBricksPlaced.Subscribe([this] { ++m_Placed; });
	}
	// Declared first and therefore destroyed last, after the subscription.
	TestLoop m_Loop;
	LevelBrickPlacer* m_Placer = nullptr;
	int m_Placed = 0;
	Engine::Subscription m_Subscription;
};
} // namespace

// A's marker is 10 ahead and turned 90 degrees right, so B faces +x from (1, 0, 10) and its marker 5 ahead lands at
// (6, 0, 10); C follows there, facing +x, and its marker 2 ahead ends the chain at (8, 0, 10).
TEST_F(LevelBrickPlacerTest, ChainsBricksEndToStartFromThePlacersPose) {
	LevelBrick& a = MakeBrick("A", LevelBrickTypes::Turn, {0, 0, 10}, {0, 90, 0});
	LevelBrick& b = MakeBrick("B", LevelBrickTypes::Straight, {0, 0, 5});
	LevelBrick& c = MakeBrick("C", LevelBrickTypes::Straight, {0, 0, 2});
	m_Placer->PlaceBricks({Handle<LevelBrick>(a), Handle<LevelBrick>(b), Handle<LevelBrick>(c)});

	Tests::ExpectNear(a.transform().position(), {1, 0, 0});
	Tests::ExpectNear(a.transform().eulerAngles(), {0, 0, 0});
	Tests::ExpectNear(b.transform().position(), {1, 0, 10});
	Tests::ExpectNear(b.transform().eulerAngles(), {0, 90, 0});
	Tests::ExpectNear(c.transform().position(), {6, 0, 10});
	Tests::ExpectNear(c.transform().eulerAngles(), {0, 90, 0});
	Tests::ExpectNear(m_Placer->NextSpawnPosition(), {8, 0, 10});
	EXPECT_EQ(m_Placed, 1);
	EXPECT_EQ(m_Placer->LevelBricks().size(), 3u);
}

TEST_F(LevelBrickPlacerTest, AnEmptyListRaisesNothingAndKeepsTheSpawnPose) {
	LevelBrick& a = MakeBrick("A", LevelBrickTypes::Straight, {0, 0, 10});
	m_Placer->PlaceBricks({Handle<LevelBrick>(a)});
	m_Placer->PlaceBricks({});
	EXPECT_EQ(m_Placed, 1);
	Tests::ExpectNear(m_Placer->NextSpawnPosition(), {1, 0, 10});
	// The empty call does replace the list of the call before; just the event and the spawn pose
	// are left alone.
	EXPECT_TRUE(m_Placer->LevelBricks().empty());
}

TEST_F(LevelBrickPlacerTest, MissingBricksAndMissingMarkersAreSkippedWithAWarning) {
	LevelBrick& gone = MakeBrick("Gone", LevelBrickTypes::Straight);
	LevelBrick& unmarked = MakeBrick("Unmarked", LevelBrickTypes::Straight);
	unmarked.SetEndBrickTransform(nullptr);
	LevelBrick& last = MakeBrick("Last", LevelBrickTypes::Straight);
	// Taken while the brick is alive, because the reference must not be used once the object is
	// destroyed.
	const Handle<LevelBrick> goneHandle(gone);
	Engine::Object::DestroyImmediate(&gone.sceneObject());

	LogCapture capture;
	m_Placer->PlaceBricks({goneHandle, Handle<LevelBrick>(unmarked), Handle<LevelBrick>(last)});

	// Neither the missing brick nor the unmarked one moves the spawn pose on, so this brick and
	// the next both land on the placer's own (1, 0, 0).
	Tests::ExpectNear(unmarked.transform().position(), {1, 0, 0});
	Tests::ExpectNear(last.transform().position(), {1, 0, 0});
	// The event is raised once per call, not per brick, and skipped bricks don't suppress it.
	EXPECT_EQ(m_Placed, 1);
	EXPECT_EQ(
	    capture.Count(Engine::LogType::Warning, "[LevelBuilder] A missing level brick is skipped in the level Level"),
	    1);
	EXPECT_EQ(capture.Count(Engine::LogType::Warning, "[LevelBuilder] The level brick Unmarked has no end marker in "
	                                                  "the level Level: the next brick starts where it starts"),
	          1);
}

TEST_F(LevelBrickPlacerTest, ListEditsReportABrickTheListLacksAndPlaceNothing) {
	LevelBrick& a = MakeBrick("A", LevelBrickTypes::Straight);
	LevelBrick& b = MakeBrick("B", LevelBrickTypes::Straight);
	LevelBrick& stranger = MakeBrick("Stranger", LevelBrickTypes::Straight);
	// Two inserts at index 0 put the later one in front: B first, then A before it, giving A, B.
	m_Placer->InsertLevelBrickAtIndex(b, 0);
	m_Placer->InsertLevelBrickAtIndex(a, 0);
	EXPECT_EQ(m_Placer->LevelBricks(), (LevelBrickPlacer::BrickList{Handle<LevelBrick>(a), Handle<LevelBrick>(b)}));

	LogCapture capture;
	const std::string lacking =
	    "[LevelBuilder] The given level brick Stranger not exist in the current list of m_LevelBricks";
	m_Placer->ReplaceBrick(stranger, a, true);
	m_Placer->RemoveBrick(stranger);
	// Replacing and removing report the same text, hence a count of two.
	EXPECT_EQ(capture.Count(Engine::LogType::Error, lacking), 2);
	// The list holds two bricks, so index 3 lies beyond even the position just after the last one.
	m_Placer->InsertLevelBrickAtIndex(stranger, 3);
	EXPECT_EQ(capture.CountContaining(Engine::LogType::Error, "Cannot insert the level brick Stranger at index 3"), 1);
	EXPECT_EQ(m_Placer->LevelBricks(), (LevelBrickPlacer::BrickList{Handle<LevelBrick>(a), Handle<LevelBrick>(b)}));

	// A handle shows whether the replaced object is gone, which the plain reference could not.
	const Handle<SceneObject> oldObject(a.sceneObject());
	m_Placer->ReplaceBrick(a, stranger, true);
	m_Placer->RemoveBrick(b);
	EXPECT_EQ(m_Placer->LevelBricks(), (LevelBrickPlacer::BrickList{Handle<LevelBrick>(stranger)}));
	// Lets the destruction requested by the true argument take effect before the handle is read.
	m_Loop.Step();
	EXPECT_FALSE(oldObject);
	EXPECT_EQ(m_Placed, 0);
	// Still at the origin and not at the placer's (1, 0, 0): replacing a brick in the list doesn't
	// position the new one.
	Tests::ExpectNear(stranger.transform().position(), {0, 0, 0});
}

TEST_F(LevelBrickPlacerTest, BricksInChildrenAreTheActiveDirectChildrenWithABrick) {
	LevelBrick& first = MakeBrick("First", LevelBrickTypes::Straight);
	LevelBrick& hidden = MakeBrick("Hidden", LevelBrickTypes::Straight);
	SceneObject& plain = SceneObject::Create("Plain");
	LevelBrick& second = MakeBrick("Second", LevelBrickTypes::Turn);
	// Attached in this order, so the expected list also fixes that siblings are collected first to
	// last.
	for (SceneObject* object : {&first.sceneObject(), &hidden.sceneObject(), &plain, &second.sceneObject()}) {
		object->transform().SetParent(&m_Placer->transform(), false);
	}
	hidden.sceneObject().SetActive(false);
	// Active and with a brick, so its depth below the placer is the one thing that keeps it out.
	MakeBrick("Grandchild", LevelBrickTypes::Straight).transform().SetParent(&plain.transform(), false);

	m_Placer->GetLevelBricksInChildren();
	EXPECT_EQ(m_Placer->LevelBricks(),
	          (LevelBrickPlacer::BrickList{Handle<LevelBrick>(first), Handle<LevelBrick>(second)}));
}
