/*
 * Draws a carved cube grid and a carved plate side by side and checks the picture by counting lit
 * pixels. Both objects are placed first, dug at world positions and updated, then one frame is
 * drawn and read back. Lit pixels in each half show that something was drawn there, and a dark
 * pixel at the plate's centre shows that its hole goes right through.
 */
#include "PlateFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing_render/TestDisplay.h"
#include "procedural/marching_cubes/MarchingCubesGrid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace Tarvo::MarchingSquares {
namespace {
using Engine::Color;
using Engine::Vector3;

std::shared_ptr<Engine::Material> Lit(const Color& color) {
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
	material->SetColor(color);
	return material;
}

/// A dug cube grid on the left and a dug plate with walls on the right, drawn offscreen. Set BRENK_SCREENSHOT to a
/// file name to keep the picture.
TEST(DugSurfacesRender, ACarvedBlockAndACarvedPlateShowTheirHoles) {
	Engine::Testing::TestLoop loop{0.02f};
	const std::unique_ptr<Engine::Display> display =
	    Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, 480, 320);
	// Without a display there is nothing to check, so the test is skipped rather than failed.
	if (display == nullptr) {
		GTEST_SKIP() << "No OpenGL context can be made on this machine";
	}
	Engine::SceneObject& cameraObject = Engine::SceneObject::Create("Camera");
	Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	// Black adds up to 0 in the pixel test below, so whatever counts as lit must come from an
	// object.
	camera.SetBackgroundColor(Color::black);
	// Stands on the −z side, the one the plate's front faces look towards.
	cameraObject.transform().SetPosition({0.0f, 1.2f, -3.2f});
	cameraObject.transform().LookAt({0.0f, 0.0f, 0.0f});
	Engine::SceneObject::Create("Sun").AddComponent<Engine::Light>().transform().SetEulerAngles({40.0f, -30.0f, 0.0f});

	using Tarvo::MarchingCubes::MarchingCubesGrid;
	MarchingCubesGrid& cubes = Engine::SceneObject::Create("Cubes").AddComponent<MarchingCubesGrid>();
	MarchingCubesGrid::Settings cubeSettings;
	cubeSettings.Resolution = 24;
	cubeSettings.MaxChunkSize = 8;
	cubeSettings.Material = Lit({0.9f, 0.6f, 0.2f});
	cubes.Configure(cubeSettings);
	// Set before the digs, whose centres are world positions.
	cubes.transform().SetPosition({-0.8f, 0.0f, 0.0f});
	cubes.Initialize();
	cubes.Dig({-0.8f, 0.5f, -0.5f}, 0.45f); // a bowl into the top front edge
	cubes.Dig({-1.3f, 0.0f, -0.5f}, 0.25f);
	cubes.UpdateGrid();

	Testing::Settings plateSettings = Testing::PlateSettings({1.2f, 1.2f}, 30, 6);
	plateSettings.Material = Lit({0.3f, 0.7f, 0.9f});
	MarchingSquaresGrid& plate = Testing::MakePlate(plateSettings, Testing::AddOns::DepthAndBackFaces);
	MarchingSquaresDepth& depth = *plate.GetComponent<MarchingSquaresDepth>();
	depth.SetDepthVector({0.0f, 0.0f, 0.15f});
	depth.SetDepthMaterial(Lit({0.2f, 0.3f, 0.8f}));
	plate.transform().SetPosition({0.8f, 0.0f, 0.0f});
	plate.transform().SetEulerAngles({0.0f, -25.0f, 0.0f});
	// Chunks take up the depth vector and its material only when they are rebuilt, so they are
	// refreshed after both are set.
	plate.RefreshAllChunks();
	plate.Dig(plate.transform().position(), 0.25f);
	// The offset is turned with the plate because Dig undoes that rotation. It ends up at local
	// (0.35, −0.35), which on a plate 1.2 wide at resolution 30 is lattice point (28.5, 7.5),
	// close to the right edge.
	plate.Dig(plate.transform().position() + plate.transform().rotation() * Vector3{0.35f, -0.35f, 0.0f},
	          Engine::Vector2{0.3f, 0.12f}, 30.0f);
	plate.UpdateGrid();

	display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
	loop.Step(1);
	display->Present();
	const Engine::RgbaImage image = display->ReadPixels();
	// A picture that cannot be saved fails the test but does not stop the checks after it.
	if (const char* path = std::getenv("BRENK_SCREENSHOT")) {
		EXPECT_TRUE(image.SavePng(path));
	}
	const auto lit = [&](const int x, const int yFromTop) {
		const std::uint8_t* pixel = image.At(x, yFromTop);
		return pixel[0] + pixel[1] + pixel[2] > 30;
	};
	int block = 0;
	int slab = 0;
	// Every fourth pixel both ways gives 80 * 60 = 4800 probes for each half, so the bound of 300
	// asks for about 6 % of it to be lit.
	for (int y = 0; y < 320; y += 4) {
		for (int x = 0; x < 240; x += 4) {
			block += lit(x, y) ? 1 : 0;
			slab += lit(x + 240, y) ? 1 : 0;
		}
	}
	EXPECT_GT(block, 300) << "the block is drawn on the left";
	EXPECT_GT(slab, 300) << "the plate is drawn on the right";
	// The hole through the plate's middle shows the background.
	const Vector3 hole = camera.WorldToScreenPoint(plate.transform().position());
	// Screen y counts from the bottom and image rows from the top, so y = 100 is row 219.
	EXPECT_FALSE(lit(static_cast<int>(hole.x), 319 - static_cast<int>(hole.y)));
	// Detached while the display still exists; it is destroyed when the test's scope ends.
	Engine::SceneRenderer::Detach();
}
} // namespace
} // namespace Tarvo::MarchingSquares
