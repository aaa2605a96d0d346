/*
 * Checks brick variation and track placement with fixed seeds and hand-worked results. The
 * variation tests compare both the effect and the number of draws used, because bricks share one
 * generator and depend on each other's draws. The builder tests reuse the same fixture and cover
 * posing, list edits and the lifetime of replaced bricks.
 */
#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing/VectorExpectations.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace Quennel::Programming::ProceduralGeneration {
namespace {
using Engine::Handle;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Engine::Testing::ExpectNear;
using Tarvo::SeededRandom::LehmerRandom;

constexpr float TOLERANCE = 1e-4f;

class LevelBrickTest : public ::testing::Test {
protected:
	/// A brick with three parts at (1, 0, 0), (2, 0, 5) and (3, 0, 9), each turned 10 degrees more about y.
	static LevelBrick& MakeBrick(const FlipType flipType, const int parts,
	                             const Engine::Space space = Engine::Space::World) {
		LevelBrick& brick = Engine::SceneObject::Create("Brick").AddComponent<LevelBrick>();
		// Away from the origin, so that world and local x differ by 100 and a wrong space shows
		// up.
		brick.transform().SetPosition(Vector3(100, 0, 0));
		std::vector<Handle<Transform>> transforms;
		for (int i = 0; i < parts; ++i) {
			Engine::SceneObject& part = Engine::SceneObject::Create("Part" + std::to_string(i));
			part.transform().SetParent(&brick.transform(), false);
			// PART_POSITIONS has three entries, so parts may be at most 3.
			part.transform().SetLocalPosition(PART_POSITIONS[static_cast<size_t>(i)]);
			part.transform().SetLocalEulerAngles(Vector3(0, 10.0f * static_cast<float>(i + 1), 0));
			transforms.emplace_back(&part.transform());
		}
		brick.SetFlipType(flipType);
		brick.SetSpaceType(space);
		brick.SetTransformsToFlip(std::move(transforms));
		return brick;
	}

	static constexpr std::array<Vector3, 3> PART_POSITIONS{Vector3(1, 0, 0), Vector3(2, 0, 5), Vector3(3, 0, 9)};

	Engine::Testing::TestLoop m_Loop;
};

/// How many draws took the generator from a fresh seed to its state.
int DrawsUsed(const LehmerRandom& used, const uint32_t seed) {
	LehmerRandom reference(seed);
	// Replays a fresh generator and compares states, testing 0 to 15 draws. A result of -1 means
	// that no state among these matched.
	for (int draws = 0; draws < 16; ++draws) {
		if (reference.Current() == used.Current()) {
			return draws;
		}
		(void)reference.Value();
	}
	return -1;
}

TEST_F(LevelBrickTest, FlipDrawsAndEffectsBySeedAndKind) {
	// Seed 1 draws 0.065 first (no variation); seed 42 draws 0.733, then 0.808: Range(0, 3) = 2, Range(0, 2) = 1.
	// A shuffle of three: i = 2 swaps with 1 -> [0, 2, 1], i = 1 swaps with 0 -> [2, 0, 1]; of two: [1, 0].
	struct Case {
		// Shown through SCOPED_TRACE, so a failure tells which case it belongs to.
		const char* name;
		FlipType kind;
		int parts;
		uint32_t seed;
		Engine::Space space;
		// Counts the first draw that decides on varying. A shuffle of n parts adds n - 1, so
		// Inverse on three parts uses 1 + 2 = 3, and Enable adds one for its index.
		int draws;
		// Local positions (index into PART_POSITIONS) each part ends at, and its local y turn in degrees.
		std::vector<Vector3> positions;
		std::vector<float> turns;
		std::vector<bool> active;
	};
	const Vector3 p0 = PART_POSITIONS[0];
	const Vector3 p1 = PART_POSITIONS[1];
	const Vector3 p2 = PART_POSITIONS[2];
	// With seed 42 the shuffled order of three is [2, 0, 1]. Inverse therefore gives part 0 the
	// place and turn of part 2, and InverseZ gives the parts the z values 9, 0 and 5 while x stays
	// 1, 2, 3. Enable draws 2 and leaves only the third part active. None still uses the first
	// draw, and Enable without parts still uses its second, which keeps later bricks in step.
	const std::vector<Case> cases{
	    {"rotate, seed 1",
	     FlipType::Rotate,
	     3,
	     1,
	     Engine::Space::World,
	     1,
	     {p0, p1, p2},
	     {10, 20, 30},
	     {true, true, true}},
	    {"inverse, seed 1",
	     FlipType::Inverse,
	     3,
	     1,
	     Engine::Space::World,
	     1,
	     {p0, p1, p2},
	     {10, 20, 30},
	     {true, true, true}},
	    {"enable, seed 1",
	     FlipType::Enable,
	     3,
	     1,
	     Engine::Space::World,
	     1,
	     {p0, p1, p2},
	     {10, 20, 30},
	     {true, true, true}},
	    {"none, seed 42",
	     FlipType::None,
	     3,
	     42,
	     Engine::Space::World,
	     1,
	     {p0, p1, p2},
	     {10, 20, 30},
	     {true, true, true}},
	    {"rotate, seed 42",
	     FlipType::Rotate,
	     3,
	     42,
	     Engine::Space::World,
	     1,
	     {p0, p1, p2},
	     {190, 200, 210},
	     {true, true, true}},
	    {"enable, seed 42",
	     FlipType::Enable,
	     3,
	     42,
	     Engine::Space::World,
	     2,
	     {p0, p1, p2},
	     {10, 20, 30},
	     {false, false, true}},
	    {"enable without parts", FlipType::Enable, 0, 42, Engine::Space::World, 2, {}, {}, {}},
	    {"inverse, seed 42",
	     FlipType::Inverse,
	     3,
	     42,
	     Engine::Space::World,
	     3,
	     {p2, p0, p1},
	     {30, 10, 20},
	     {true, true, true}},
	    {"inverse position, seed 42",
	     FlipType::InversePosition,
	     3,
	     42,
	     Engine::Space::World,
	     3,
	     {p2, p0, p1},
	     {10, 20, 30},
	     {true, true, true}},
	    {"inverse x of two, self",
	     FlipType::InverseX,
	     2,
	     42,
	     Engine::Space::Self,
	     2,
	     {Vector3(2, 0, 0), Vector3(1, 0, 5)},
	     {10, 20},
	     {true, true}},
	    {"inverse z of three, world",
	     FlipType::InverseZ,
	     3,
	     42,
	     Engine::Space::World,
	     3,
	     {Vector3(1, 0, 9), Vector3(2, 0, 0), Vector3(3, 0, 5)},
	     {10, 20, 30},
	     {true, true, true}},
	    {"inverse of one", FlipType::Inverse, 1, 42, Engine::Space::World, 1, {p0}, {10}, {true}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A new brick and generator for each case, so no case starts from the poses or draws of
		// another.
		LevelBrick& brick = MakeBrick(c.kind, c.parts, c.space);
		LehmerRandom generator(c.seed);
		brick.Flip(&generator);
		EXPECT_EQ(DrawsUsed(generator, c.seed), c.draws);
		for (size_t i = 0; i < c.positions.size(); ++i) {
			// The list itself is never reordered, so index i is still the part made as number i.
			const Transform& part = *brick.TransformsToFlip()[i].Get();
			ExpectNear(part.localPosition(), c.positions[i], TOLERANCE);
			// Comparing the angle between rotations avoids trouble with equal turns written
			// differently, such as 190 and -170 degrees.
			EXPECT_NEAR(Quaternion::Angle(part.localRotation(), Quaternion::Euler(0, c.turns[i], 0)), 0.0f, 0.05f);
			EXPECT_EQ(part.sceneObject().activeSelf(), c.active[i]);
		}
	}
}

TEST_F(LevelBrickTest, NegativeScaleAndTheClockSeededFlipAlwaysApply) {
	LevelBrick& scaled = MakeBrick(FlipType::NegativeScale, 2);
	LehmerRandom generator(42);
	// Seed 42 draws 0.733 first, which passes the 0.5 limit, so the scale is sure to change.
	scaled.Flip(&generator);
	ExpectNear(scaled.TransformsToFlip()[1].Get()->localScale(), Vector3(-1, 1, 1), TOLERANCE);

	// Without a generator there is no first draw that could stop the variation.
	for (int i = 0; i < 20; ++i) {
		LevelBrick& rotated = MakeBrick(FlipType::Rotate, 1);
		rotated.Flip();
		// The part starts at 10 degrees, so a half turn gives 190. If a draw of one half still
		// decided, twenty passes in a row would happen about once in a million runs.
		EXPECT_NEAR(
		    Quaternion::Angle(rotated.TransformsToFlip()[0].Get()->localRotation(), Quaternion::Euler(0, 190, 0)), 0.0f,
		    0.05f);
	}
}

TEST_F(LevelBrickTest, TenBricksVariedFromOneSeedTwiceComeOutBitEqual) {
	const std::array<FlipType, 5> kinds{FlipType::Inverse, FlipType::Enable, FlipType::Rotate, FlipType::InverseX,
	                                    FlipType::InversePosition};
	// Varies ten new bricks with one generator and records the outcome. The five kinds repeat, so
	// each comes up twice, and a draw out of step in one brick carries over to those after it.
	const auto vary = [&kinds]() {
		std::vector<uint32_t> bits;
		LehmerRandom generator(7);
		for (int b = 0; b < 10; ++b) {
			LevelBrick& brick = MakeBrick(kinds[static_cast<size_t>(b) % kinds.size()], 3);
			brick.Flip(&generator);
			for (const Handle<Transform>& handle : brick.TransformsToFlip()) {
				const Transform& part = *handle.Get();
				for (const float value :
				     {part.localPosition().x, part.localPosition().y, part.localPosition().z, part.localRotation().x,
				      part.localRotation().y, part.localRotation().z, part.localRotation().w}) {
					// Comparing bits instead of floats also tells 0 from -0 and allows no rounding
					// difference.
					bits.push_back(std::bit_cast<uint32_t>(value));
				}
				bits.push_back(part.sceneObject().activeSelf() ? 1u : 0u);
			}
		}
		return bits;
	};
	// Each call makes its own bricks and generator, so the order in which the two run does not
	// matter.
	EXPECT_EQ(vary(), vary());
}

class LevelBuilderTest : public LevelBrickTest {
protected:
	static LevelBrick& MakeTrackBrick(LevelBuilder& builder, const Vector3& end, const Vector3& turn) {
		LevelBrick& brick = Engine::SceneObject::Create("Track").AddComponent<LevelBrick>();
		brick.transform().SetParent(&builder.transform(), false);
		// Starts far from any expected place, so a brick that was never placed cannot pass.
		brick.transform().SetLocalPosition(Vector3(50, 50, 50));
		brick.SetEndBrickPosition(end);
		brick.SetEndBrickRotation(turn);
		return brick;
	}
};

TEST_F(LevelBuilderTest, PlacesBricksEndToStartInTheBuilderFrameAndKeepsItsTurn) {
	LevelBuilder& builder = Engine::SceneObject::Create("Builder").AddComponent<LevelBuilder>();
	// A builder that is moved and turned shows whether bricks are laid in its local frame and
	// whether its rotation is restored.
	builder.transform().SetPosition(Vector3(1, 2, 3));
	const Quaternion turned = Quaternion::Euler(0, 30, 0);
	builder.transform().SetRotation(turned);
	LevelBuilder::BrickList bricks;
	for (int i = 0; i < 3; ++i) {
		bricks.emplace_back(&MakeTrackBrick(builder, Vector3(0, 0, 10), Vector3(0, 90, 0)));
	}

	builder.PlaceBricks(bricks);

	// The first brick heads along +z and ends at (0, 0, 10). The second is turned by 90 degrees,
	// so its 10 units run along +x to (10, 0, 10), where the third starts turned by 180.
	const std::array<Vector3, 3> positions{Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(10, 0, 10)};
	const std::array<float, 3> turns{0, 90, 180};
	for (size_t i = 0; i < 3; ++i) {
		SCOPED_TRACE(i);
		const Transform& placed = bricks[i].Get()->transform();
		ExpectNear(placed.localPosition(), positions[i], TOLERANCE);
		EXPECT_NEAR(Quaternion::Angle(placed.localRotation(), Quaternion::Euler(0, turns[i], 0)), 0.0f, 0.05f);
		// The world place is the builder's position plus the local place turned by 30 degrees,
		// which holds only once the builder's rotation is back.
		ExpectNear(placed.position(), Vector3(1, 2, 3) + turned * positions[i], TOLERANCE);
	}
	EXPECT_NEAR(Quaternion::Angle(builder.transform().rotation(), turned), 0.0f, 0.05f);
	EXPECT_EQ(builder.LevelBricks(), bricks);
	// The builder's own sum ignores the turns.
	ExpectNear(builder.GetEndBrickPosition(), Vector3(0, 0, 30), TOLERANCE);

	// Placing again starts from the origin: the cursor was reset.
	builder.PlaceBricks();
	ExpectNear(bricks[2].Get()->transform().localPosition(), positions[2], TOLERANCE);

	// An empty list replaces the old one, but the bricks already placed keep their poses.
	builder.PlaceBricks({});
	EXPECT_TRUE(builder.LevelBricks().empty());
	EXPECT_NEAR(Quaternion::Angle(builder.transform().rotation(), turned), 0.0f, 0.05f);
	ExpectNear(bricks[2].Get()->transform().localPosition(), positions[2], TOLERANCE);
}

TEST_F(LevelBuilderTest, EditsTheBrickListAndFindsActiveChildBricks) {
	LevelBuilder& builder = Engine::SceneObject::Create("Builder").AddComponent<LevelBuilder>();
	const Handle<LevelBrick> a(&MakeTrackBrick(builder, Vector3::zero, Vector3::zero));
	const Handle<LevelBrick> b(&MakeTrackBrick(builder, Vector3::zero, Vector3::zero));
	const Handle<LevelBrick> hidden(&MakeTrackBrick(builder, Vector3::zero, Vector3::zero));
	hidden.Get()->sceneObject().SetActive(false);
	// A child without a LevelBrick, which FindBricks has to pass over just like the inactive one.
	Engine::SceneObject::Create("Scenery").transform().SetParent(&builder.transform(), false);
	const Handle<LevelBrick> c(&MakeTrackBrick(builder, Vector3::zero, Vector3::zero));

	builder.FindBricks();
	EXPECT_EQ(builder.LevelBricks(), (LevelBuilder::BrickList{a, b, c}));

	// Three bricks are listed, so 0 to 3 are valid indices: 4 and -1 throw, and 3 appends.
	EXPECT_THROW(builder.InsertLevelBrick(hidden, 4), std::out_of_range);
	EXPECT_THROW(builder.InsertLevelBrick(hidden, -1), std::out_of_range);
	builder.InsertLevelBrick(hidden, 3);
	EXPECT_EQ(builder.LevelBricks(), (LevelBuilder::BrickList{a, b, c, hidden}));

	builder.RemoveBrick(hidden);
	// The second removal finds nothing and must do nothing. The brick's object outlives both
	// calls.
	builder.RemoveBrick(hidden);
	EXPECT_EQ(builder.LevelBricks(), (LevelBuilder::BrickList{a, b, c}));
	EXPECT_TRUE(hidden);

	// The hidden brick is no longer listed, so the call throws before it reaches the destruction
	// of the old brick.
	EXPECT_THROW(builder.ReplaceBrick(hidden, a), std::out_of_range);
	EXPECT_TRUE(hidden);
	builder.ReplaceBrick(b, hidden);
	EXPECT_EQ(builder.LevelBricks(), (LevelBuilder::BrickList{a, hidden, c}));
	EXPECT_TRUE(b) << "destroyed at the end of the frame";
	// Destruction waits for the end of the frame, so the handle to b turns missing only after this
	// step.
	m_Loop.Step();
	EXPECT_FALSE(b);
}
} // namespace
} // namespace Quennel::Programming::ProceduralGeneration
