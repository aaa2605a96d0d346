/*
 * Checks what a randomizer does to its objects and how many numbers it takes from the generator
 * while doing so. One table drives the kinds that turn, exchange or show objects: each row builds
 * a brick with numbered children, randomizes once from a fixed seed, then compares draws, active
 * flags, positions and angles. Two further tests cover the edges of the percentage check and the
 * scale repair after mirroring. The draw count matters as much as the effect, since one draw more
 * or less shifts everything later taken from the same generator.
 */
#include "BrickFixtures.h"

#include "procedural/level_builder/LevelBrickRandomizer.h"

#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Tarvo::LevelBuilder;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Testing::TestLoop;
using Randomization = LevelBrickRandomizer::Randomization;
using Settings = LevelBrickRandomizer::Settings;
using Tarvo::SeededRandom::LehmerRandom;

namespace {

// Object i sits at (i+1, 10(i+1), 100(i+1)), turned 10(i+1) degrees about y: every axis tells the objects apart.
Vector3 PositionOf(const int i) {
	return {static_cast<float>(i + 1), 10.0f * static_cast<float>(i + 1), 100.0f * static_cast<float>(i + 1)};
}
Vector3 AnglesOf(const int i) {
	return {0.0f, 10.0f * static_cast<float>(i + 1), 0.0f};
}

// One table row. Trailing members left out keep their defaults, which mean that the objects end as
// they began.
struct Case {
	const char* Name;
	Settings What;
	// Starting flags; the length also sets how many objects are created.
	std::vector<bool> Active;
	std::uint32_t Seed = 1;
	// Total draws expected, including the first one, which is compared with the percentage.
	int Draws = 1;
	/// Empty: unchanged.
	std::vector<bool> ExpectedActive;
	/// Indices of the objects whose position each object ends with; empty: unchanged.
	std::vector<int> PositionsFrom;
	// The same scheme for angles: {1, 0} means object 0 ends with the angles of object 1 and the
	// other way round.
	std::vector<int> AnglesFrom;
	// When set, expected for each object in place of AnglesFrom.
	std::optional<Vector3> TurnedAngles;
	/// Positions are exchanged on the x axis only.
	bool XOnly = false;
};

// At 100 percent the first draw can't block the action, but it is still taken and counted.
Settings Acting(const Randomization kind) {
	Settings settings;
	settings.Kind = kind;
	settings.RandomizationPercentage = 100.0f;
	return settings;
}
Settings WithPercentage(Settings settings, const float percentage) {
	settings.RandomizationPercentage = percentage;
	return settings;
}
Settings Turning(Settings settings) {
	// Added to the starting angles: object 0 begins at 10 degrees about y, so it ends at 100.
	settings.Rotation = {0, 90, 0};
	return settings;
}
Settings OnlyPositionX(Settings settings) {
	// Slot 0 switches the exchange as a whole and the next three select x, y and z.
	settings.UsePositions = {true, true, false, false};
	// All three axes are on, yet slot 0 is off, so the angles must stay as they were.
	settings.UseRotations = {false, true, true, true};
	return settings;
}
Settings NoExchange(Settings settings) {
	settings.UsePositions[0] = false;
	settings.UseRotations[0] = false;
	return settings;
}
Settings Inverted(Settings settings) {
	settings.InverseSetActive = true;
	return settings;
}
} // namespace

// Seed 1 draws 6.507 first, then 0.2573, 0.7113; seed 2 draws 13.01, then 0.5147; seed 3 draws 19.52, then 0.7720.
TEST(LevelBrickRandomizer, TakesExactlyItsDrawsAndActsAsItsKindSays) {
	// Seed 1's first draw of 6.507 is above a percentage of 6 and does nothing, but is within 7
	// and acts; both use up that one draw. With three objects SetActive draws again to choose:
	// seed 3's 0.7720 times 3 is about 2.3, matching index 2, and seed 2's 0.5147 times 3 is about
	// 1.5, matching index 1. One or two objects need no second draw, while an empty list still
	// takes it.
	const Case cases[] = {
	    {"100 % always acts", Turning(Acting(Randomization::Rotate)), {true}, 1, 1, {}, {}, {}, Vector3{0, 100, 0}},
	    {"a draw above the percentage does nothing",
	     WithPercentage(Turning(Acting(Randomization::Rotate)), 6.0f),
	     {true},
	     1,
	     1,
	     {},
	     {},
	     {},
	     {}},
	    {"a draw up to the percentage acts",
	     WithPercentage(Turning(Acting(Randomization::Rotate)), 7.0f),
	     {true},
	     1,
	     1,
	     {},
	     {},
	     {},
	     Vector3{0, 100, 0}},
	    {"None only draws the percentage", Acting(Randomization::None), {true, true}, 1, 1},
	    {"Inverse with one object draws once", Acting(Randomization::Inverse), {true}, 1, 1},
	    {"Inverse with no exchange switched on", NoExchange(Acting(Randomization::Inverse)), {true, true}, 1, 1},
	    {"Inverse with two objects swaps", Acting(Randomization::Inverse), {true, true}, 1, 2, {}, {1, 0}, {1, 0}},
	    {"Inverse on the x axis of positions only",
	     OnlyPositionX(Acting(Randomization::Inverse)),
	     {true, true},
	     1,
	     2,
	     {},
	     {1, 0},
	     {},
	     {},
	     true},
	    {"Inverse with three objects",
	     Acting(Randomization::Inverse),
	     {true, true, true},
	     2,
	     3,
	     {},
	     {2, 0, 1},
	     {2, 0, 1}},
	    {"SetActive flips one object", Acting(Randomization::SetActive), {true}, 1, 1, {false}},
	    {"SetActive with two active shows the first",
	     Acting(Randomization::SetActive),
	     {true, true},
	     1,
	     1,
	     {true, false}},
	    {"SetActive with two inactive shows the first",
	     Acting(Randomization::SetActive),
	     {false, false},
	     1,
	     1,
	     {true, false}},
	    {"SetActive with two unlike swaps them", Acting(Randomization::SetActive), {true, false}, 1, 1, {false, true}},
	    {"SetActive with three shows the one drawn",
	     Acting(Randomization::SetActive),
	     {true, false, true},
	     3,
	     2,
	     {false, false, true}},
	    {"SetActive with three inverted hides the one drawn",
	     Inverted(Acting(Randomization::SetActive)),
	     {false, true, false},
	     2,
	     2,
	     {true, false, true}},
	    {"SetActive with no objects draws and changes nothing", Acting(Randomization::SetActive), {}, 1, 2},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// A fresh loop per row keeps one row's objects apart from the next row's.
		TestLoop loop;
		SceneObject& brick = SceneObject::Create("Brick");
		std::vector<Handle<SceneObject>> objects;
		for (std::size_t i = 0; i < c.Active.size(); ++i) {
			SceneObject& object = Tests::MakeChild("Object" + std::to_string(i), brick);
			object.transform().SetLocalPosition(PositionOf(static_cast<int>(i)));
			object.transform().SetLocalEulerAngles(AnglesOf(static_cast<int>(i)));
			object.SetActive(c.Active[i]);
			objects.emplace_back(object);
		}
		LevelBrickRandomizer& randomizer = brick.AddComponent<LevelBrickRandomizer>();
		randomizer.SetSettings(c.What);
		randomizer.SetObjectsToRandomize(objects);

		LehmerRandom generator(c.Seed);
		randomizer.Randomize(&generator);

		// Replays a second generator from the same seed until its state matches, so draws whose
		// values went unused are counted too.
		EXPECT_EQ(Tests::DrawsTaken(c.Seed, generator), c.Draws);
		for (std::size_t i = 0; i < objects.size(); ++i) {
			SCOPED_TRACE(i);
			const Engine::Transform& t = objects[i].Get()->transform();
			EXPECT_EQ(objects[i].Get()->activeSelf(), c.ExpectedActive.empty() ? c.Active[i] : c.ExpectedActive[i]);
			// An empty table means that each object is expected to keep its own place, hence the
			// fallback to i.
			const int positionFrom = c.PositionsFrom.empty() ? static_cast<int>(i) : c.PositionsFrom[i];
			const int anglesFrom = c.AnglesFrom.empty() ? static_cast<int>(i) : c.AnglesFrom[i];
			const Vector3 own = PositionOf(static_cast<int>(i));
			const Vector3 taken = PositionOf(positionFrom);
			// For an exchange on x alone, object 0 of two expects (2, 10, 100): x from object 1, y
			// and z its own.
			Tests::ExpectNear(t.localPosition(), c.XOnly ? Vector3{taken.x, own.y, own.z} : taken);
			Tests::ExpectNear(t.localEulerAngles(), c.TurnedAngles.value_or(AnglesOf(anglesFrom)));
		}
	}
}

TEST(LevelBrickRandomizer, PercentageZeroActsOnADrawOfExactlyZeroAndNoGeneratorAlwaysActs) {
	TestLoop loop;
	SceneObject& brick = SceneObject::Create("Brick");
	SceneObject& object = Tests::MakeChild("Object", brick);
	LevelBrickRandomizer& randomizer = brick.AddComponent<LevelBrickRandomizer>();
	randomizer.SetSettings(WithPercentage(Acting(Randomization::SetActive), 0.0f));
	randomizer.SetObjectsToRandomize({Handle<SceneObject>(object)});

	// The first draw from seed 1 is 6.507, above 0, so the object stays active.
	LehmerRandom drawsAboveZero(1);
	randomizer.Randomize(&drawsAboveZero);
	EXPECT_TRUE(object.activeSelf());

	LehmerRandom drawsZero(0); // state 0 stays 0: every draw is exactly 0
	randomizer.Randomize(&drawsZero);
	// A draw of 0 against a percentage of 0 acts, so the comparison includes equality.
	EXPECT_FALSE(object.activeSelf());

	// Without a generator there is no draw to compare, and the object flips back even at 0
	// percent.
	randomizer.Randomize(nullptr);
	EXPECT_TRUE(object.activeSelf());
}

// Objects: P under the brick, C under P (local x scale 2), G under C (local x scale -1), I under P and inactive.
TEST(LevelBrickRandomizer, NegativeScaleMirrorsThenMakesWorldScalesPositive) {
	struct ScaleCase {
		const char* Name;
		bool KeepPositiveWorldScale;
		bool ColliderOnP;
		bool ColliderOnC;
		// Expected local x scales afterwards; y and z are expected to stay 1.
		float P, C, G, I;
	};
	// Parents have to be repaired before their children. In the first case G's world x is
	// (-1)(2)(-1) = 2 while C is untouched, so visiting G first would leave it alone, and the
	// later change of C would then turn it negative.
	const ScaleCase cases[] = {
	    // P -1; C's world -2 so C becomes -2; G's world (-1)(-2)(-1) = -2 so G becomes 1; I is inactive: left.
	    {"descendants made positive", true, false, false, -1, -2, 1, 1},
	    // Only box colliders are fixed: C (world -2) becomes -2; G keeps -1 (world -1 * -2 * -1 = -2).
	    {"only box colliders made positive", false, false, true, -1, -2, -1, 1},
	    // The collider on the mirrored object itself undoes the flip.
	    {"a collider on the object undoes its flip", false, true, false, 1, 2, -1, 1},
	};
	for (const ScaleCase& c : cases) {
		SCOPED_TRACE(c.Name);
		TestLoop loop;
		SceneObject& brick = SceneObject::Create("Brick");
		brick.AddComponent<Engine::BoxCollider>();
		SceneObject& p = Tests::MakeChild("P", brick);
		SceneObject& child = Tests::MakeChild("C", p);
		child.transform().SetLocalScale({2, 1, 1});
		SceneObject& g = Tests::MakeChild("G", child);
		g.transform().SetLocalScale({-1, 1, 1});
		SceneObject& inactive = Tests::MakeChild("I", p);
		// I's world x is -1 in the first two cases and it carries a collider, so being inactive is
		// what keeps it from being changed.
		inactive.AddComponent<Engine::BoxCollider>();
		inactive.SetActive(false);
		if (c.ColliderOnP) {
			p.AddComponent<Engine::BoxCollider>();
		}
		if (c.ColliderOnC) {
			child.AddComponent<Engine::BoxCollider>();
		}
		LevelBrickRandomizer& randomizer = brick.AddComponent<LevelBrickRandomizer>();
		Settings settings = Acting(Randomization::NegativeScale);
		settings.KeepPositiveWorldScale = c.KeepPositiveWorldScale;
		// Slot 0 is off here and x is still mirrored, unlike in the position and rotation
		// switches, where slot 0 off stops the exchange.
		settings.UseScale = {false, true, false, false};
		randomizer.SetSettings(settings);
		randomizer.SetObjectsToRandomize({Handle<SceneObject>(p)});

		LehmerRandom generator(1);
		randomizer.Randomize(&generator);

		EXPECT_EQ(Tests::DrawsTaken(1, generator), 1);
		// Compared exactly: flipping signs of 1 and 2 involves no rounding.
		EXPECT_EQ(p.transform().localScale(), Vector3(c.P, 1, 1));
		EXPECT_EQ(child.transform().localScale(), Vector3(c.C, 1, 1));
		EXPECT_EQ(g.transform().localScale(), Vector3(c.G, 1, 1));
		EXPECT_EQ(inactive.transform().localScale(), Vector3(c.I, 1, 1));
		EXPECT_EQ(brick.transform().localScale(), Vector3::one);
	}
}
