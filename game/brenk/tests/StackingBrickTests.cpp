/*
 * Tests how stacking bricks take a passenger count: a basic brick that refuses a new one, a
 * double-station brick that gives a share to its second station, and a station brick whose station
 * cannot be found. Each test builds a small hierarchy, fills the component through FromJson as
 * authored data would, and reads the outcome from the counts and the captured errors. The test
 * loop is created before the scene objects, so it outlives the references to them.
 */
#include "game/brenk/DoubleStationStackingBrick.h"
#include "game/brenk/ObjectInstantiator.h"
#include "game/brenk/StackingBrick.h"
#include "game/brenk/StationBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Mirrowick::Brenk {
namespace {
TEST(StackingBrick, SetCountIsRefusedWithAnErrorAndTheAuthoredCountStays) {
	Engine::Testing::TestLoop loop;
	StackingBrick& group = Engine::SceneObject::Create("Group").AddComponent<StackingBrick>();
	StackingBrick::FromJson(*Engine::Json::Parse(R"({"m_Count": 4, "m_CanAddStickman": true})"), group);
	Engine::Testing::LogCapture log;
	// The refusal is a logged error, not an exception, so a caller carries on with the authored 4.
	EXPECT_NO_THROW(group.SetCount(9));
	EXPECT_EQ(group.GetCount(), 4);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[StackingBrick] SetCount(9) is not implemented"), 1);
}
TEST(DoubleStationStackingBrick, TheSecondStationTakesItsShareButNeverNone) {
	// The share is Count * Ratio / 100 rounded down, but at least 1: 19 at 50 % gives 9, and 2 at
	// 30 % gives 0.6, raised to 1. A count of 0 still gives the second station 1. The share comes
	// on top of the first station's count instead of being taken from it, so 10 at 30 % means 10
	// and 3.
	const struct Case {
		int32_t Count;
		int32_t Ratio;
		int32_t Second;
	} cases[] = {{10, 30, 3}, {2, 30, 1}, {19, 50, 9}, {0, 30, 1}, {7, 100, 7}};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.Count << " at " << c.Ratio << " %");
		Engine::Testing::TestLoop loop;
		Engine::SceneObject& brick = Engine::SceneObject::Create("Brick");
		for (const char* name : {"First", "Second"}) {
			Engine::SceneObject& station = Engine::SceneObject::Create(name);
			station.transform().SetParent(&brick.transform(), false);
			// One passenger spawner, which takes the whole count.
			Engine::SceneObject& spawner = Engine::SceneObject::Create("Spawner");
			spawner.transform().SetParent(&station.transform(), false);
			spawner.AddComponent<Mirrowick::Brenk::ObjectInstantiator>();
			station.AddComponent<StationBehaviour>();
		}
		DoubleStationStackingBrick& stacking = brick.AddComponent<DoubleStationStackingBrick>();
		DoubleStationStackingBrick::FromJson(
		    *Engine::Json::Parse(R"({"m_StationBehaviour": "First", "m_SecondStationBehaviour": "Second"})"), stacking);
		// Set before the count, because SetCount works out the second station's share from the
		// ratio.
		stacking.SetSecondStationRatio(c.Ratio);
		stacking.SetCount(c.Count);
		const StationBehaviour& first =
		    *brick.transform().Find("First")->sceneObject().GetComponent<StationBehaviour>();
		const StationBehaviour& second =
		    *brick.transform().Find("Second")->sceneObject().GetComponent<StationBehaviour>();
		EXPECT_EQ(first.GetStickmanCount(), c.Count);
		EXPECT_EQ(second.GetStickmanCount(), c.Second);
		EXPECT_EQ(stacking.GetCount(), c.Count) << "the first station's count only";
	}
}

TEST(StationStackingBrick, WithoutItsStationItCountsNothingAndSaysSo) {
	Engine::Testing::TestLoop loop;
	StationStackingBrick& stacking = Engine::SceneObject::Create("Brick").AddComponent<StationStackingBrick>();
	StationStackingBrick::FromJson(*Engine::Json::Parse(R"({"m_StationBehaviour": "Missing"})"), stacking);
	// The capture begins after FromJson, so the missing station reported below was looked up by
	// the two calls and not during loading. It is reported once for both, and the calls go on
	// without a station.
	Engine::Testing::LogCapture log;
	EXPECT_EQ(stacking.GetCount(), 0);
	stacking.SetCount(4);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[StationStackingBrick] No station at \"Missing\""), 1);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "has no station"), 1);
}
} // namespace
} // namespace Mirrowick::Brenk
