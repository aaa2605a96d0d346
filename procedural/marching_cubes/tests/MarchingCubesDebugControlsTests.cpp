/*
 * Drives the debug controls with scripted mouse and key events and checks the camera orbit and the
 * digging. Events are queued for a frame number and take effect when the test loop steps through
 * that frame, so the numbers in the script calls have to match the steps taken so far.
 */
#include "procedural/marching_cubes/MarchingCubesDebugControls.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvo::MarchingCubes::Demo {
namespace {
using Engine::MouseButton;
using Engine::Vector3;

class DebugControlsTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_Camera = &Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		m_Grid = &Engine::SceneObject::Create("Grid").AddComponent<MarchingCubesGrid>();
		// Default settings are used, and the numbers below rest on them: a world size of 1 and 11
		// samples an axis.
		m_Grid->Initialize();
		Engine::SceneObject& object = Engine::SceneObject::Create("Controls");
		// Kept inactive until the grid is set, so the controls do not become active without one.
		object.SetActive(false);
		m_Controls = &object.AddComponent<MarchingCubesDebugControls>();
		m_Controls->SetGrid(m_Grid);
		object.SetActive(true);
	}

	[[nodiscard]] float CameraDistance() const {
		return (m_Camera->transform().position() - m_Grid->GetCenter()).magnitude();
	}

	Engine::Testing::TestLoop m_Loop{0.02f};
	Engine::ScriptedInput& m_Script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	Engine::Camera* m_Camera = nullptr;
	MarchingCubesGrid* m_Grid = nullptr;
	MarchingCubesDebugControls* m_Controls = nullptr;
};

TEST_F(DebugControlsTest, TheWheelAndAnAltDragOrbitTheCameraWithoutEditing) {
	m_Loop.Step(1);
	EXPECT_NEAR(CameraDistance(), 2.0f, 1e-4f); // twice the largest world size
	m_Script.MouseWheel(2, {0.0f, 5.0f});
	m_Loop.Step(1);
	EXPECT_NEAR(CameraDistance(), 1.0f, 1e-4f);
	// At the rate seen above, 0.2 a unit, the distance would reach 1 + 20 = 21 without the clamp.
	m_Script.MouseWheel(3, {0.0f, -100.0f});
	m_Loop.Step(1);
	EXPECT_NEAR(CameraDistance(), 4.0f, 1e-4f); // clamped to four times the world size

	m_Script.KeyDown(4, Engine::KeyCode::LeftAlt);
	m_Script.MouseButtonDown(4, MouseButton::Left, {100.0f, 100.0f});
	m_Script.MouseMove(5, {110.0f, 90.0f});
	m_Loop.Step(2);
	EXPECT_NEAR(m_Controls->SphericalCoordinates().x, 33.0f, 1e-4f);
	EXPECT_NEAR(m_Controls->SphericalCoordinates().y, 23.0f, 1e-4f);
	// The sphere covers the whole box, so the count is 11³ = 1331 as long as the left button dug
	// nothing during the drag.
	EXPECT_FLOAT_EQ(m_Grid->GetValueInsideSphere(Vector3::zero, 2.0f), 1331.0f);
}

TEST_F(DebugControlsTest, TheLeftButtonDigsWhereTheMousePoints) {
	m_Loop.Step(1);
	const Vector3 target{0.0f, 0.5f, 0.0f}; // the middle of the top face, seen from above at 20 degrees
	const Vector3 pixel = m_Camera->WorldToScreenPoint(target);
	m_Script.MouseButtonDown(2, MouseButton::Left, {pixel.x, pixel.y});
	m_Script.MouseButtonUp(3, MouseButton::Left, {pixel.x, pixel.y});
	// Read while the click is still queued, so this is the count before the dig.
	const float before = m_Grid->GetValueInsideSphere(target, 0.15f);
	m_Loop.Step(2);
	EXPECT_LT(m_Grid->GetValueInsideSphere(target, 0.15f), before);
	EXPECT_NEAR(m_Grid->GetVertex(5, 10, 5), 0.0f, 1e-3f); // the sample under the hit point
}
} // namespace
} // namespace Tarvo::MarchingCubes::Demo
