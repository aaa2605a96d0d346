/*
 * Checks how enumerations are found by module and marker, and how numbers get their names. Each
 * test registers what it needs through the fixture, which resets the shared registry before and
 * after. The enumerations differ in their numbers and markers so that a wrong match shows up in
 * the result.
 */
#include "engine/reflection/MarkedEnumerations.h"

#include <gtest/gtest.h>

namespace Engine::Reflection {
namespace {
// The markers are empty because only their type identity is used, as a lookup key.
struct BrickMarker {};
struct SoundMarker {};
enum class Plain { A = 0 };
enum class Bricks { None = 0, Start = 1 };
enum class OtherBricks { Only = 7 };
enum class Sounds { None = 0, Win = 4 };

class MarkedEnumerationsTest : public ::testing::Test {
protected:
	void SetUp() override { MarkedEnumerations::ResetForTests(); }
	void TearDown() override { MarkedEnumerations::ResetForTests(); }
};
} // namespace

TEST_F(MarkedEnumerationsTest, FindsTheFirstTypeOfAModuleCarryingTheMarkerInRegistrationOrder) {
	// Registered first but under the other marker, so the search for BrickMarker in Game has to
	// pass over it. Bricks and OtherBricks then compete, and the earlier one wins.
	MarkedEnumerations::Register<SoundMarker, Plain>("Game", "Game.Plain", {{"A", 0}});
	MarkedEnumerations::Register<BrickMarker, Bricks>("Game", "Game.Bricks", {{"None", 0}, {"Start", 1}});
	MarkedEnumerations::Register<BrickMarker, OtherBricks>("Game", "Game.OtherBricks", {{"Only", 7}});
	MarkedEnumerations::Register<SoundMarker, Sounds>("Demo", "Demo.Sounds", {{"None", 0}, {"Win", 4}});
	// Registered again by a second install of the same package: ignored.
	MarkedEnumerations::Register<BrickMarker, Bricks>("Game", "Game.Bricks", {});

	const std::optional<MarkedEnumeration> bricks = MarkedEnumerations::FindFirst<BrickMarker>("Game");
	ASSERT_TRUE(bricks.has_value());
	EXPECT_EQ(bricks->FullName, "Game.Bricks");
	EXPECT_EQ(bricks->Type, std::type_index(typeid(Bricks)));
	// The repeat brought an empty member list, so finding both members shows that the first
	// registration was kept.
	EXPECT_EQ(bricks->Values, (std::vector<EnumerationValue>{{"None", 0}, {"Start", 1}}));

	const std::optional<MarkedEnumeration> sounds = MarkedEnumerations::FindFirst<SoundMarker>("Game");
	ASSERT_TRUE(sounds.has_value());
	// Game.Plain is the answer although Sounds has the same marker, because Sounds belongs to
	// Demo.
	EXPECT_EQ(sounds->FullName, "Game.Plain");
	EXPECT_EQ(MarkedEnumerations::FindFirst<SoundMarker>("Demo")->FullName, "Demo.Sounds");

	// Demo is known, but its only enumeration has the other marker; a known module is not enough
	// for a match.
	EXPECT_FALSE(MarkedEnumerations::FindFirst<BrickMarker>("Demo").has_value());
	EXPECT_FALSE(MarkedEnumerations::FindFirst<BrickMarker>("Missing").has_value());
	EXPECT_TRUE(MarkedEnumerations::IsModuleLoaded("Demo"));
	EXPECT_FALSE(MarkedEnumerations::IsModuleLoaded("Missing"));
}

} // namespace Engine::Reflection

namespace Engine::Reflection {
namespace {
// Never registered, so its value can only be named by its digits, even though the member has a
// name in the code.
enum class Unregistered { Some = 3 };
}

TEST_F(MarkedEnumerationsTest, ValuesAreNamedByTheirMemberOrElseByTheirDecimalDigits) {
	// Must come before the table, whose ValueOf calls run while it is being filled; otherwise Win
	// would be named "4".
	MarkedEnumerations::Register<SoundMarker, Sounds>("Game", "Game.Sounds", {{"None", 0}, {"Win", 4}});
	const std::type_index sounds = typeid(Sounds);
	const struct Case {
		const char* What;
		EnumeratedValue Value;
		EnumeratedValue Expected;
	} cases[] = {
	    {"a member", MarkedEnumerations::ValueOf(Sounds::Win), {sounds, 4, "Win"}},
	    {"the zero member", MarkedEnumerations::ValueOf(Sounds::None), {sounds, 0, "None"}},
	    {"a number without a member", MarkedEnumerations::ValueOf(static_cast<Sounds>(99)), {sounds, 99, "99"}},
	    {"a negative number", MarkedEnumerations::ValueOf(static_cast<Sounds>(-2)), {sounds, -2, "-2"}},
	    {"by the found enumeration",
	     MarkedEnumerations::ValueOf(*MarkedEnumerations::FindFirst<SoundMarker>("Game"), 4),
	     {sounds, 4, "Win"}},
	    {"an unregistered enumeration",
	     MarkedEnumerations::ValueOf(Unregistered::Some),
	     {typeid(Unregistered), 3, "3"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.What);
		EXPECT_EQ(c.Value, c.Expected);
	}
}
} // namespace Engine::Reflection
