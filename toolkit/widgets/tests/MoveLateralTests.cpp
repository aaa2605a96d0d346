/*
 * Drives a lateral mover with pixel drags and checks where its target and its object end up. The
 * fixture gives it a camera of known scale, so the expected world distances can be worked out by
 * hand. Drags count between StartMove and StopMove: UpdateTargetPosition turns pixels into a
 * clamped target, and ManualUpdate carries the object there. Bounds and position can also be
 * tweened, and those tests step the loop to let the tweens run.
 */
#include "toolkit/widgets/MoveLateral.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace Tarvo::Widgets {
namespace {
// An orthographic camera of size 5 drawing 1000 x 1000 pixels, at z = -10: 100 pixels a world unit.
class MoveLateralTest : public ::testing::Test {
protected:
	MoveLateralTest() {
		Engine::SceneObject& cameraObject = Engine::SceneObject::Create("Camera");
		cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
		m_Camera = &cameraObject.AddComponent<Engine::Camera>();
		m_Camera->SetOrthographic(true);
		m_Camera->SetOrthographicSize(5.0f);
		m_Camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(1000, 1000));
		m_Move.SetCamera(m_Camera);
	}

	Engine::Testing::TestLoop m_Loop;
	Engine::Testing::LogCapture m_Log;
	Engine::Camera* m_Camera = nullptr;
	MoveLateral& m_Move = Engine::SceneObject::Create("Mover").AddComponent<MoveLateral>();
};

TEST_F(MoveLateralTest, DragsMoveTheTargetByWorldDistanceAndStopAtTheBounds) {
	const struct Case {
		const char* Name;
		float DragX;
		float Target;
	} cases[] = {
	    // 50 pixels are half a unit, doubled by the multiplier.
	    {"right", 50.0f, 1.0f},
	    {"left, vertical ignored", -25.0f, -0.5f},
	    {"beyond the maximum", 1000.0f, 3.0f},
	    {"beyond the minimum", -1000.0f, -3.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// The expected targets are measured from x = 0, so the object goes back there before
		// StartMove. Otherwise the second case would begin at the 1.0 left by the first.
		m_Move.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
		m_Move.StartMove();
		m_Move.UpdateTargetPosition({c.DragX, 400.0f});
		EXPECT_NEAR(m_Move.TargetPosition(), c.Target, 1e-4f);
		m_Move.ManualUpdate();
		EXPECT_NEAR(m_Move.transform().localPosition().x, c.Target, 1e-4f);
		EXPECT_EQ(m_Move.transform().localPosition().y, 0.0f);
	}
	m_Move.StopMove();
	// The last case left the target at -3. A drag that still counted would add one unit and give
	// -2.
	m_Move.UpdateTargetPosition({50.0f, 0.0f});
	EXPECT_NEAR(m_Move.TargetPosition(), -3.0f, 1e-4f) << "no drags once stopped";
}

TEST_F(MoveLateralTest, WithoutACameraOrWithCoincidingBoundsNothingChanges) {
	m_Move.StartMove();
	// With both bounds at 1 the target is not even pulled to 1: it keeps its old value of 0.
	m_Move.m_ClampValue = {1.0f, 1.0f};
	m_Move.UpdateTargetPosition({50.0f, 0.0f});
	EXPECT_EQ(m_Move.TargetPosition(), 0.0f);
	EXPECT_TRUE(std::isfinite(m_Move.TargetPosition()));

	m_Move.SetCamera(nullptr);
	// The bounds are opened again so that the missing camera is the one thing left to stop this
	// drag.
	m_Move.m_ClampValue = {-3.0f, 3.0f};
	m_Move.UpdateTargetPosition({50.0f, 0.0f});
	EXPECT_EQ(m_Move.TargetPosition(), 0.0f);
	EXPECT_EQ(m_Log.Count(Engine::LogType::Error, "You need a referenced <b>Camera</b> to update the target position!"),
	          1);
}

TEST_F(MoveLateralTest, ClampTweenNarrowsTheBoundsWithoutMovingTheTargetUntilTheNextDrag) {
	m_Move.StartMove();
	// 125 pixels are 1.25 units, doubled to 2.5: inside the starting bound of 3 but outside the
	// coming bound of 1.
	m_Move.UpdateTargetPosition({125.0f, 0.0f});
	ASSERT_NEAR(m_Move.TargetPosition(), 2.5f, 1e-4f);
	m_Move.StartClampAnimation({-1.0f, 1.0f}, 0.1f);
	const std::string id = "MoveLateral_Clamp" + std::to_string(m_Move.sceneObject().GetInstanceID());
	EXPECT_TRUE(Engine::TweenManager::Default().IsTweening(id));
	m_Loop.Step(10);
	EXPECT_NEAR(m_Move.m_ClampValue.y, 1.0f, 1e-4f);
	EXPECT_NEAR(m_Move.TargetPosition(), 2.5f, 1e-4f);
	// A drag of zero pixels is enough to clamp the target to the narrowed bounds, 2.5 to 1.
	m_Move.UpdateTargetPosition({0.0f, 0.0f});
	EXPECT_NEAR(m_Move.TargetPosition(), 1.0f, 1e-4f);

	m_Move.ResetClamp(0.1f);
	m_Loop.Step(10);
	EXPECT_NEAR(m_Move.m_ClampValue.x, -3.0f, 1e-4f);
}

TEST_F(MoveLateralTest, LateralAnimationTweensPositionAndTargetUnderOneIdUntilStopped) {
	m_Move.StartMove();
	m_Move.StartLateralPositionAnimation(2.0f, 0.1f);
	const std::string id = "MoveLateral_LateralPosition" + std::to_string(m_Move.sceneObject().GetInstanceID());
	m_Loop.Step(10);
	EXPECT_NEAR(m_Move.transform().position().x, 2.0f, 1e-4f);
	EXPECT_NEAR(m_Move.TargetPosition(), 2.0f, 1e-4f);

	// Heading from 2 to -2 and cut after three frames, the object must stand strictly between the
	// two ends.
	m_Move.StartLateralPositionAnimation(-2.0f, 1.0f);
	EXPECT_TRUE(Engine::TweenManager::Default().IsTweening(id));
	m_Loop.Step(3);
	m_Move.StopLateralPositionAnimation();
	EXPECT_FALSE(Engine::TweenManager::Default().IsTweening(id));
	const float stoppedAt = m_Move.transform().position().x;
	EXPECT_GT(stoppedAt, -2.0f);
	EXPECT_LT(stoppedAt, 2.0f);
	// More frames show that nothing writes the position after the stop, which is why exact
	// equality can be asked for.
	m_Loop.Step(3);
	EXPECT_EQ(m_Move.transform().position().x, stoppedAt);
}
} // namespace
} // namespace Tarvo::Widgets
