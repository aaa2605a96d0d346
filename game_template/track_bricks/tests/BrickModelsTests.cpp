/*
 * Checks the authored brick models and the reading of bricks from JSON. Each test registers the
 * types first, then builds real objects from model names or inline JSON. The geometry checks
 * compare world positions, so they cover the model data, the brick's end offset and the path's
 * transform together.
 */
#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBuilder.h"
#include "game_template/track_bricks/TrackBrickTypes.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/AuthoredObjects.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing/VectorExpectations.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace Quennel::Programming::ProceduralGeneration {
namespace {
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Testing::ExpectNear;
using Tarvo::Bezier::BezierPath;

constexpr float TOLERANCE = 1e-3f;
// The value of the last brick type, Key. A type added to the enum needs this raised, along with a
// model for it.
constexpr int LAST_BRICK_TYPE = 17;

// The generated models, read from the project's assets.
class BrickModelsTest : public ::testing::Test {
protected:
	void SetUp() override { TrackBrickTypes::Register(); }

	// Builds a model by name. On failure it records the expectation and returns a new empty brick,
	// so the caller's reference is valid and the test can go on to report the other models.
	static LevelBrick& Place(const std::string& model, Engine::Transform* parent = nullptr) {
		SceneObject* const placed = Engine::Object::Instantiate(model, parent);
		EXPECT_NE(placed, nullptr);
		LevelBrick* const brick = placed != nullptr ? placed->GetComponent<LevelBrick>() : nullptr;
		EXPECT_NE(brick, nullptr) << model;
		return brick != nullptr ? *brick : SceneObject::Create("Missing").AddComponent<LevelBrick>();
	}

	// A path runs from the brick's origin to its end and leaves along the next brick's forward axis.
	static void ExpectSpansTheBrick(const BezierPath& path, const LevelBrick& brick) {
		const Engine::Transform& origin = brick.transform();
		const int last = path.Curve().NumPoints() - 1;
		// One cubic segment has four points, so the last index is at least 3. The assertion also
		// protects the reads of last - 1 below.
		ASSERT_GE(last, 3);
		// One normal per anchor: a single segment has two anchors and so two normals.
		EXPECT_EQ(path.Curve().Normals().size(), static_cast<size_t>(path.Curve().NumSegments() + 1));
		ExpectNear(path.GetPointPosition(0), origin.position(), TOLERANCE);
		ExpectNear(path.GetPointPosition(last), origin.position() + brick.GetEndBrickPosition(), TOLERANCE);
		// A cubic curve leaves its end along the line from its last control point, so these two
		// points give the direction without sampling the curve.
		const Vector3 leaving = (path.GetPointPosition(last) - path.GetPointPosition(last - 1)).normalized();
		// The brick's own rotation comes first and its end turn is applied within it, the same
		// order in which LevelBuilder moves its cursor on.
		const Vector3 nextForward = origin.rotation() * Quaternion::Euler(brick.EndBrickRotation()) * Vector3::forward;
		ExpectNear(leaving, nextForward, TOLERANCE);
	}

	Engine::Testing::TestLoop m_Loop;
};

TEST_F(BrickModelsTest, EveryModelBuildsWithPathsAndForksSpanningTheBrick) {
	const std::vector<std::string> models = TrackBrickTypes::BrickModelNames();
	std::set<int> types;
	// An offset and turned parent makes local and world values differ, so a mix-up of the two
	// cannot pass unnoticed.
	SceneObject& holder = SceneObject::Create("Posed");
	holder.transform().SetPosition(Vector3(5, 1, -3));
	holder.transform().SetRotation(Quaternion::Euler(0, 30, 0));
	for (const std::string& model : models) {
		SCOPED_TRACE(model);
		const LevelBrick& brick = Place(model, &holder.transform());
		EXPECT_EQ(brick.sceneObject().name(), model);
		types.insert(static_cast<int>(brick.GetLevelBrickType()));
		ASSERT_FALSE(brick.Paths().empty());
		for (const auto& path : brick.Paths()) {
			ASSERT_TRUE(path);
			ExpectSpansTheBrick(*path.Get(), brick);
		}
		// Forks are optional, so a model without these children passes. A fork that exists must
		// span the brick just as the main path does.
		for (const char* branch : {"SecondPath_0", "ThirdPath_0"}) {
			if (const Engine::Transform* const child = brick.transform().Find(branch)) {
				SCOPED_TRACE(branch);
				const auto* const path = child->sceneObject().GetComponent<BezierPath>();
				ASSERT_NE(path, nullptr);
				ExpectSpansTheBrick(*path, brick);
			}
		}
	}
	std::set<int> everyType;
	for (int type = 1; type <= LAST_BRICK_TYPE; ++type) {
		everyType.insert(type);
	}
	// Comparing whole sets catches a type without a model as well as a model with a type outside 1
	// to 17.
	EXPECT_EQ(types, everyType) << "every brick type but None has a model";
}

TEST_F(BrickModelsTest, AnAuthoredBuilderChainsATurnAStraightAndATurnIntoOneJoinedTrack) {
	SceneObject* const built = Engine::AuthoredObjects::Build(*Engine::Json::Parse(R"({"name": "Track",
		"components": [{"type": "LevelBuilder"}],
		"children": [{"template": "Brick_Turn90_Right"}, {"template": "Brick_Stacking_A"},
		             {"template": "Brick_Turn90_Right"}]})"));
	ASSERT_NE(built, nullptr);
	LevelBuilder& builder = *built->GetComponent<LevelBuilder>();
	// The order matters: placing needs the found list, and the joints checked below exist only
	// after the bricks are posed.
	builder.FindBricks();
	const LevelBuilder::BrickList bricks = builder.LevelBricks();
	ASSERT_EQ(bricks.size(), 3u);

	builder.PlaceBricks();
	builder.BuildPath();

	// A right quarter turn of radius 15, 20 straight heading +x, another right turn back to -z.
	const std::array<Vector3, 3> starts{Vector3(0, 0, 0), Vector3(15, 0, 15), Vector3(35, 0, 15)};
	// The first turn ends at (15, 0, 15) facing +x, and the straight adds 20 to x, which gives
	// (35, 0, 15) for the last brick.
	for (size_t i = 0; i < bricks.size(); ++i) {
		SCOPED_TRACE(i);
		ExpectNear(bricks[i].Get()->transform().position(), starts[i], TOLERANCE);
	}
	const LevelBuilder::PathList& paths = builder.Paths();
	ASSERT_EQ(paths.size(), 3u);
	// Each path's last point must meet the next path's first, which shows that the chain follows
	// the order of the bricks.
	for (size_t i = 0; i + 1 < paths.size(); ++i) {
		SCOPED_TRACE(i);
		const int last = paths[i].Get()->Curve().NumPoints() - 1;
		ExpectNear(paths[i].Get()->GetPointPosition(last), paths[i + 1].Get()->GetPointPosition(0), TOLERANCE);
	}
	const BezierPath& end = *paths[2].Get();
	ExpectNear(end.GetPointPosition(end.Curve().NumPoints() - 1), Vector3(50, 0, 0), TOLERANCE);
	// The handle of a cubic quarter circle is 4/3 * (sqrt(2) - 1) times the radius, here 0.55228 *
	// 15 = 8.2843. It points to -z because the track has turned by 180 degrees.
	ExpectNear(end.GetPointPosition(3) - end.GetPointPosition(2), Vector3(0, 0, -8.2843f), TOLERANCE);
}

TEST_F(BrickModelsTest, AuthoredReferencesThatDoNotResolveStayMissing) {
	// Has to exist before the build, since the warnings counted below are logged while the JSON is
	// read.
	Engine::Testing::LogCapture log;
	SceneObject* const built = Engine::AuthoredObjects::Build(*Engine::Json::Parse(R"({"name": "Odd",
		"components": [{"type": "LevelBrick", "m_LevelBrickType": 8, "m_SpaceType": 1, "m_FlipType": 4,
		  "m_EndBrickPosition": [0, 0, 12],
		  "m_Paths": [null, {"name": "Bare"},
		              {"name": "Short", "components": [{"type": "BezierPath", "m_UseWorldSpace": false,
		                "m_BezierCurve": {"m_Points": [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3], [0, 0, 4]]}}]}],
		  "m_TransformsToFlip": [{"name": "Lamp"}, null]}]})"));
	ASSERT_NE(built, nullptr);
	const LevelBrick& brick = *built->GetComponent<LevelBrick>();
	EXPECT_EQ(brick.GetLevelBrickType(), LevelBrickType::ObstacleSmall);
	ExpectNear(brick.EndBrickPosition(), Vector3(0, 0, 12));
	// All three entries are kept: the null and the object without a path are missing handles, so
	// the real path stays at index 2.
	ASSERT_EQ(brick.Paths().size(), 3u);
	EXPECT_FALSE(brick.Paths()[0]);
	EXPECT_FALSE(brick.Paths()[1]);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "Bare of Odd holds no BezierPath"), 1);
	// Five points make no open cubic curve: the path keeps its default one.
	ASSERT_TRUE(brick.Paths()[2]);
	// An open cubic curve has 3n + 1 points, such as 4 or 7. Five are refused, while the path's
	// other authored field is still read.
	EXPECT_EQ(brick.Paths()[2].Get()->Curve().NumPoints(), 4);
	EXPECT_FALSE(brick.Paths()[2].Get()->UseWorldSpace());
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "5 points make no open curve"), 1);
	ASSERT_EQ(brick.TransformsToFlip().size(), 2u);
	EXPECT_EQ(brick.TransformsToFlip()[0].Get()->sceneObject().name(), "Lamp");
	EXPECT_FALSE(brick.TransformsToFlip()[1]);
}
} // namespace
} // namespace Quennel::Programming::ProceduralGeneration
