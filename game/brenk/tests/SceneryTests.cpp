/*
 * Builds rails, buildings, bricks and trees in code and checks where scenery is spawned or hidden
 * around a track. Two of the tests let a loop step wake the component under test; the other two
 * call the placer's compute methods directly and read its lists. The fixture puts a library object
 * in the scene before a test body runs, and straight paths along world x keep the expected
 * distances simple enough to work out by hand.
 */
#include "game/brenk/BezierPathSpawner.h"
#include "game/brenk/Building.h"
#include "game/brenk/BuildingPathDetection.h"
#include "game/brenk/BuildingPlacer.h"
#include "game/brenk/Library.h"

#include "toolkit/bezier/BezierPath.h"
#include "toolkit/path_follower/PathFollower.h"

#include "game_template/track_bricks/LevelBrick.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace {
using Engine::Vector3;

class SceneryTest : public testing::Test {
protected:
	SceneryTest() { Engine::SceneObject::Create("Library").AddComponent<Mirrowick::Brenk::Library>(); }

	// A straight path along world x from the origin.
	static Tarvo::Bezier::BezierPath& StraightPath(Engine::SceneObject& object, const float length) {
		// Control points at equal thirds make the cubic run at constant speed: x is length times
		// t, so spaced samples land on round numbers.
		Tarvo::Bezier::BezierPath& path = object.AddComponent<Tarvo::Bezier::BezierPath>();
		path.Curve().Points() = {Vector3(0, 0, 0), Vector3(length / 3, 0, 0), Vector3(2 * length / 3, 0, 0),
		                         Vector3(length, 0, 0)};
		path.Curve().SetNormals({Vector3::up, Vector3::up});
		return path;
	}

	Engine::Testing::TestLoop m_Loop;
};

TEST_F(SceneryTest, LinksGoOnEveryFourthSampleBelowTheLastTwo) {
	Engine::Templates::Register("RailsLinker",
	                            []() -> Engine::SceneObject& { return Engine::SceneObject::Create("Link"); });
	Engine::SceneObject& rail = Engine::SceneObject::Create("Rail");
	// Length 4.7 at spacing 0.5 gives samples at 0, 0.5 and so on up to 4.5, ten in all. That
	// count puts index 8 exactly on the limit of 10 - 2, so an inclusive comparison would add a
	// third link.
	Tarvo::Bezier::BezierPath& path = StraightPath(rail, 4.7f);
	ASSERT_EQ(path.CalculateEvenlySpacedPoints(0.5f, 20.0f)->Points.size(), 10u);
	rail.AddComponent<Mirrowick::Brenk::BezierPathSpawner>();

	m_Loop.Step();

	// Samples 0 and 4; 8 is not below 10 - 2.
	ASSERT_EQ(rail.transform().childCount(), 2);
	EXPECT_EQ(rail.transform().GetChild(0)->position(), Vector3(0, 0, 0));
	// Sample 4 lies at 4 * 0.5 = 2 along the rail.
	EXPECT_EQ(rail.transform().GetChild(1)->position(), Vector3(2, 0, 0));
	EXPECT_EQ(rail.transform().GetChild(1)->forward(), Vector3(1, 0, 0));
}

TEST_F(SceneryTest, BuildingsCloserThanTheClearanceToARailPointAreHidden) {
	Engine::SceneObject& level = Engine::SceneObject::Create("Level");
	Tarvo::Bezier::BezierPath& path = StraightPath(Engine::SceneObject::Create("Rail"), 2.0f);
	Tarvo::Bezier::PathFollower& follower =
	    Engine::SceneObject::Create("Train").AddComponent<Tarvo::Bezier::PathFollower>();
	follower.SetPaths({path}, true);
	Mirrowick::Brenk::BuildingPlacer& placer = level.AddComponent<Mirrowick::Brenk::BuildingPlacer>();
	placer.m_PathFollower = follower;
	// The limit is exclusive: 44 to the side is hidden, exactly 45 is kept. The third building
	// stands 47.5 - 2 = 45.5 past the rail's end.
	const struct Case {
		const char* Name;
		Vector3 Position;
		bool Kept;
	} cases[] = {
	    {"44 from the nearest rail point on the ground", Vector3(1, 7, 44), false},
	    {"45 from it, the clearance plus the radius", Vector3(1, -3, 45), true},
	    {"beyond the end of the rails", Vector3(47.5f, 0, 0), true},
	};
	for (const Case& c : cases) {
		Engine::SceneObject& building = Engine::SceneObject::Create(c.Name);
		building.transform().SetPosition(c.Position);
		// Filling the list by hand keeps the cases' order, so building i is judged against case i
		// below.
		placer.m_CurrentBuildings.emplace_back(building.AddComponent<Mirrowick::Brenk::Building>());
	}

	placer.ComputeData();

	// With no rail points the two kept cases would pass without being measured against anything.
	ASSERT_FALSE(placer.Points().empty());
	for (std::size_t i = 0; i < std::size(cases); ++i) {
		SCOPED_TRACE(cases[i].Name);
		EXPECT_EQ(placer.CurrentBuildings()[i].Get()->sceneObject().activeSelf(), cases[i].Kept);
	}
}

TEST_F(SceneryTest, BuildingPositionsFollowTheGroundDistanceAlongTheRails) {
	Mirrowick::Brenk::BuildingPlacer& placer =
	    Engine::SceneObject::Create("Level").AddComponent<Mirrowick::Brenk::BuildingPlacer>();
	placer.m_PointDistances = 10.0f;
	// The second point is 50 up. Measured in three dimensions the first leg would be about 50.4,
	// and a position would already fall there instead of at the third point.
	placer.m_Points = {Vector3(0, 0, 0), Vector3(6, 50, 0), Vector3(10, 0, 0), Vector3(16, 0, 0), Vector3(20, 0, 0)};

	placer.ComputeBuildingPositions();

	// Heights do not count: 6 + 4 reaches 10 at the third point, 6 + 4 again at the last.
	ASSERT_EQ(placer.BuildingPositions().size(), 3u);
	EXPECT_EQ(placer.BuildingPositions()[1], Vector3(10, 0, 0));
	EXPECT_EQ(placer.BuildingPositions()[2], Vector3(20, 0, 0));
}
TEST_F(SceneryTest, BrickHidesTheEnvironmentInItsBoxOnly) {
	constexpr int ENVIRONMENT = 9;
	// A brick turned to run along world x, ending 40 ahead of itself: the box spans x 0 to 40 and z -10 to 10.
	Engine::SceneObject& brick = Engine::SceneObject::Create("Brick");
	// The brick stays inactive while its end, mask and test objects are set up, so the detection
	// does not start on half-filled fields.
	brick.SetActive(false);
	brick.transform().SetEulerAngles({0, 90, 0});
	Quennel::Programming::ProceduralGeneration::LevelBrick& levelBrick =
	    brick.AddComponent<Quennel::Programming::ProceduralGeneration::LevelBrick>();
	levelBrick.SetEndBrickPosition({0, 0, 40});
	Mirrowick::Brenk::BuildingPathDetection& detection = brick.AddComponent<Mirrowick::Brenk::BuildingPathDetection>();
	detection.m_LevelBrick = levelBrick;
	// The field is a bit mask, not a layer index: layer 9 becomes 1 << 9 = 512.
	detection.m_EnvironmentLayer = 1 << ENVIRONMENT;
	const struct Case {
		const char* Name;
		// The first tree is inside the box only if the brick's turn is respected, since x 30 is
		// far outside an unturned width of 10. The second is 4 beyond the side. The wagon stands
		// in the middle of the box, so its layer alone spares it.
		Vector3 Position;
		int Layer;
		bool Kept;
	} cases[] = {
	    {"a tree over the brick", Vector3(30, 50, 5), ENVIRONMENT, false},
	    {"a tree beside it", Vector3(20, 0, 14), ENVIRONMENT, true},
	    {"a wagon over it", Vector3(20, 0, 0), 0, true},
	};
	std::vector<Engine::SceneObject*> objects;
	for (const Case& c : cases) {
		Engine::SceneObject& object = Engine::SceneObject::Create(c.Name);
		object.SetLayer(c.Layer);
		object.transform().SetPosition(c.Position);
		object.AddComponent<Engine::BoxCollider>();
		objects.push_back(&object);
	}

	brick.SetActive(true);
	m_Loop.Step();

	// The half size is in the brick's own axes: z is 40 / 2 = 20 along its length, although that
	// length runs along world x. The 100 in height is what takes in the tree at y 50.
	EXPECT_EQ(detection.HalfSize(), Vector3(10, 100, 20));
	for (std::size_t i = 0; i < std::size(cases); ++i) {
		SCOPED_TRACE(cases[i].Name);
		EXPECT_EQ(objects[i]->activeSelf(), cases[i].Kept);
	}
}
} // namespace
