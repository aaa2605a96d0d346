/*
 * Drives the debug controls with a scripted mouse press and checks that one loop step both carves
 * the samples and rebuilds the mesh. The press is aimed by projecting a world point to the screen,
 * so the camera has to be placed first.
 */
#include "procedural/marching_squares/MarchingSquaresDebugControls.h"

#include "PlateFixture.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvo::MarchingSquares::Demo {
namespace {
using Engine::MouseButton;
using Engine::Vector3;

TEST(PlateDebugControls, HoldingTheLeftButtonDigsTheChosenShapeUnderTheMouse) {
	const struct Case {
		const char* Name;
		DigMethod Method;
		int EmptiedBeside; // samples emptied left of the one under the mouse
	} cases[] = {{"disk", DigMethod::Circle, 0}, {"rectangle", DigMethod::Rectangle, 1}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop{0.02f};
		Engine::ScriptedInput& script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
		Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		camera.transform().SetPosition({0.0f, 0.0f, -3.0f});
		MarchingSquaresGrid& grid = Testing::MakePlate(Testing::PlateSettings({1, 1}, 10, 5), Testing::AddOns::Depth);
		MarchingSquaresDebugControls& controls =
		    Engine::SceneObject::Create("Controls").AddComponent<MarchingSquaresDebugControls>();
		controls.SetGrid(&grid);
		controls.SetDigMethod(c.Method);
		controls.SetCircleRadius(0.05f);
		controls.SetRectangle({0.25f, 0.05f}, 0.0f);
		// Aim at the sample (7, 5).
		const Vector3 pixel = camera.WorldToScreenPoint({0.2f, 0.0f, 0.0f});
		script.MouseButtonDown(1, MouseButton::Left, {pixel.x, pixel.y});
		// Copied by value before the step, since a reference could follow the mesh as it changes.
		const std::vector<int> fullFaces = grid.GetChunk(1, 1)->Mesh()->triangles();
		loop.Step(1);
		EXPECT_LT(grid.GetVertex(7, 5), 1.0f);
		// Sample (5, 5) is 2 steps from the centre. The rectangle reaches 1.25 steps, so the
		// sample lies 0.75 outside and drops below 1; the disk of half a step gives min(4 / 0.25,
		// 2) = 2 and leaves it full.
		EXPECT_EQ(grid.GetVertex(5, 5) < 1.0f, c.EmptiedBeside > 0);
		EXPECT_LT(grid.TotalValue(), 242.0f);
		// Re-meshed at once: the chunk holding the hole has another outline.
		EXPECT_NE(grid.GetChunk(1, 1)->Mesh()->triangles(), fullFaces);
	}
}
} // namespace
} // namespace Tarvo::MarchingSquares::Demo
