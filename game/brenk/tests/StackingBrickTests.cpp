#include "game/brenk/StackingBrick.h"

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
	EXPECT_NO_THROW(group.SetCount(9));
	EXPECT_EQ(group.GetCount(), 4);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[StackingBrick] SetCount(9) is not implemented"), 1);
}
} // namespace
} // namespace Mirrowick::Brenk
