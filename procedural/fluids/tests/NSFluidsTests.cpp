/*
 * Runs the fluid solver through real offscreen frames and reads its textures back to check dye,
 * velocity, dispatch counts and buffer sizes. Where the fixture is used, a first loop step
 * initialises the solver before the controls are attached, and from then on each rendered frame
 * steps it once. An injection is requested before a frame and shows in the textures read after it.
 * Cases that build several fluids in a loop destroy each one before the next, so that dispatch
 * counts belong to a single solver. One test leaves the display out on purpose to check how the
 * solver behaves without compute shaders.
 */
#include "FluidFixture.h"

#include "engine/math/Vector2.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Tarvo::NavierStokesFluids::Testing {
namespace {
using Engine::Vector2;

// The dye's pixel under a point of the surface's centred coordinates.
Color DyeAt(const std::vector<Color>& dye, const int resolution, const Vector2 point) {
	// Shifts -0.5..0.5 to 0..1 and scales to pixels: 0.25 at resolution 32 gives 0.75 x 32 =
	// column 24. A point at exactly 0.5 would give 32, one past the end, so the clamp brings it
	// back to 31.
	const int x = std::clamp(static_cast<int>((point.x + 0.5f) * static_cast<float>(resolution)), 0, resolution - 1);
	const int y = std::clamp(static_cast<int>((point.y + 0.5f) * static_cast<float>(resolution)), 0, resolution - 1);
	// Pixels are stored row by row, so y picks the row and x the column within it.
	return dye[static_cast<std::size_t>(y) * resolution + x];
}

TEST_F(FluidTest, AStillFieldStaysStillAndEveryStepDispatchesEightyFourKernels) {
	NSFluids& fluids = MakeFluids(16);
	Frames(5);
	EXPECT_EQ(Engine::SceneRenderer::LastFrame().Dispatches, 84);
	// Exact zeros are expected, not small values: with nothing injected, no kernel may bring in
	// motion of its own.
	for (const Color& velocity : Read(fluids.Buffers().V1)) {
		ASSERT_EQ(velocity.r, 0.0f);
		ASSERT_EQ(velocity.g, 0.0f);
	}
	EXPECT_EQ(RedSum(Read(fluids.ColorRT())), 0.0f);
}

TEST_F(FluidTest, AnInjectionDyesAroundItsPointInThatStepOnly) {
	NSFluids& fluids = MakeFluids(32);
	fluids.InjectDyeAt({0.25f, 0.25f});
	Frames(1);
	const std::vector<Color> dye = Read(fluids.ColorRT());
	// The injected point falls on pixel (24, 24), while the far point (-0.3, -0.3) falls on pixel
	// (6, 6), well outside the splat.
	EXPECT_GT(DyeAt(dye, 32, {0.25f, 0.25f}).r, 0.9f);
	EXPECT_LT(DyeAt(dye, 32, {-0.3f, -0.3f}).r, 0.01f);
	std::vector<Color> velocity = Read(fluids.Buffers().V1);
	// Both components are added as absolute values, so the check holds whichever way the injection
	// direction points.
	EXPECT_GT(std::abs(DyeAt(velocity, 32, {0.25f, 0.25f}).r) + std::abs(DyeAt(velocity, 32, {0.25f, 0.25f}).g), 0.0f)
	    << "the injection pushes the fluid";

	// A step without injection adds none of the new colour.
	fluids.SetDyeColor({0.0f, 1.0f, 0.0f, 1.0f});
	Frames(1);
	// Green tells new dye from old: the first injection left none, so even a trace of it would
	// mean that this frame injected again.
	float green = 0.0f;
	for (const Color& pixel : Read(fluids.ColorRT())) {
		green = std::max(green, pixel.g);
	}
	EXPECT_EQ(green, 0.0f);
}

TEST_F(FluidTest, DyeInAClosedBoxKeepsItsAmountOverAHundredIdleSteps) {
	// Idle steps lose the pressure term as the cell size they use falls toward 0, so a strong push leaves a flow
	// that is not divergence-free for a few steps; a moderate one keeps the dye's amount.
	const struct Case {
		const char* Name;
		float Force;
	} cases[] = {{"dye dropped into still fluid", 0.0f}, {"dye pushed by a third of the default force", 100.0f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		NSFluids& fluids = MakeFluids(32);
		fluids.SetForce(c.Force);
		fluids.InjectDyeAt({0.0f, 0.1f});
		Frames(1);
		// The baseline is read after the injecting frame, because that frame adds dye and only the
		// idle ones must preserve the amount.
		const float injected = RedSum(Read(fluids.ColorRT()));
		// Guards the relative tolerance below: with an empty buffer, 5% of nothing would compare
		// zero with zero and pass.
		ASSERT_GT(injected, 1.0f);
		Frames(100);
		const std::vector<Color> after = Read(fluids.ColorRT());
		EXPECT_TRUE(AllFinite(after));
		EXPECT_NEAR(RedSum(after), injected, 0.05f * injected);
		// Removes the solver before the next case, which would otherwise step and dispatch
		// alongside the new one.
		Engine::Object::DestroyImmediate(&fluids.sceneObject());
	}
}

TEST_F(FluidTest, ObstaclesHoldTheFluidAndTheDyeOut) {
	// The left half of the surface is a wall.
	auto wall = std::make_shared<Engine::Texture2D>(2, 1, Engine::TextureFormat::RGBA32, false);
	wall->SetPixel(0, 0, Color::white);
	// Point filtering keeps the wall's edge sharp at the middle; blending the two pixels would
	// spread partial obstacle values into the open half.
	wall->SetFilterMode(Engine::FilterMode::Point);
	wall->Apply(false);
	SceneObject& object = SceneObject::Create("Fluids");
	NSFluids& fluids = object.AddComponent<NSFluids>();
	fluids.SetResolution(32);
	// The obstacle is set before the first loop step, so it is already in place when the solver
	// initialises.
	fluids.SetObstacleTexture(wall);
	fluids.SetComputeShader(NSFluidsShaders::MakeComputeShader());
	fluids.SetShader(NSFluidsShaders::DisplayShader());
	m_Loop->Step(1);
	object.AddComponent<NSFluidsControls>().SetFluids(&fluids);
	for (int step = 0; step < 5; ++step) {
		// The centre maps to column 16, the first open one, so part of each splat reaches over the
		// wall and has to be held back.
		fluids.InjectDyeAt({0.0f, 0.0f});
		Frames(1);
	}
	const std::vector<Color> dye = Read(fluids.ColorRT());
	const std::vector<Color> velocity = Read(fluids.Buffers().V1);
	EXPECT_GT(DyeAt(dye, 32, {0.05f, 0.0f}).r, 0.5f) << "open side";
	for (int y = 0; y < 32; ++y) {
		// The wall covers columns 0 to 15. The last of them, which touches the open side, is left
		// out of the exact comparison.
		for (int x = 0; x < 15; ++x) {
			const std::size_t i = static_cast<std::size_t>(y) * 32 + x;
			ASSERT_EQ(dye[i].r, 0.0f) << x << ", " << y;
			ASSERT_EQ(velocity[i].r, 0.0f) << x << ", " << y;
			ASSERT_EQ(velocity[i].g, 0.0f) << x << ", " << y;
		}
	}
}

TEST_F(FluidTest, ZeroTimeAndZeroViscosityLeaveNoNotANumber) {
	const struct Case {
		const char* Name;
		float DeltaTime;
		float Viscosity;
		// With diffusion a step takes 84 dispatches and without it 44, so the diffusion accounts
		// for 40.
		int Dispatches;
	} cases[] = {{"a frame of no time skips the step", 0.0f, 0.000001f, 0},
	             {"no viscosity skips the diffusion", 0.02f, 0.0f, 44}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		NSFluids& fluids = MakeFluids(16);
		fluids.SetViscosity(c.Viscosity);
		// Changed only after MakeFluids, so the initialising frame still runs with the normal
		// frame time.
		m_Loop->SetDeltaTime(c.DeltaTime);
		for (int step = 0; step < 3; ++step) {
			fluids.InjectDyeAt({0.1f, 0.0f});
			Frames(1);
		}
		EXPECT_EQ(Engine::SceneRenderer::LastFrame().Dispatches, c.Dispatches);
		// A single NaN would spread through later steps, so velocity, pressure and dye are each
		// checked over their whole buffer.
		EXPECT_TRUE(AllFinite(Read(fluids.Buffers().V1)));
		EXPECT_TRUE(AllFinite(Read(fluids.Buffers().P1)));
		EXPECT_TRUE(AllFinite(Read(fluids.ColorRT())));
		// The loop outlives the case, so the zero frame time must not carry over into the next
		// one.
		m_Loop->SetDeltaTime(0.02f);
		Engine::Object::DestroyImmediate(&fluids.sceneObject());
	}
}

TEST_F(FluidTest, GridsRoundUpToWholeThreadGroups) {
	// Groups are 8 cells wide: 500 needs 63 of them, which makes a grid of 63 x 8 = 504, while 512
	// divides evenly into 64. The dye keeps the requested 500, but a request of 3 yields 8 for
	// both.
	const struct Case {
		int Resolution;
		int Grid, Dye, Groups;
	} cases[] = {{500, 504, 500, 63}, {512, 512, 512, 64}, {3, 8, 8, 1}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Resolution);
		NSFluids& fluids = MakeFluids(c.Resolution);
		EXPECT_EQ(fluids.ThreadCountX(), c.Groups);
		EXPECT_EQ(fluids.ThreadCountY(), c.Groups);
		for (const auto& buffer : {fluids.Buffers().V1, fluids.Buffers().V2, fluids.Buffers().V3, fluids.Buffers().P1,
		                           fluids.Buffers().P2}) {
			EXPECT_EQ(buffer->width(), c.Grid);
			EXPECT_EQ(buffer->height(), c.Grid);
			// Compute kernels write to these textures directly, which needs random write access.
			EXPECT_TRUE(buffer->enableRandomWrite());
		}
		EXPECT_EQ(fluids.Buffers().V1->format(), Engine::RenderTextureFormat::ARGBHalf);
		EXPECT_EQ(fluids.Buffers().P1->format(), Engine::RenderTextureFormat::RHalf);
		EXPECT_EQ(fluids.ColorRT()->width(), c.Dye);
		Engine::Object::DestroyImmediate(&fluids.sceneObject());
	}
	// A changed resolution takes effect on Reset.
	NSFluids& fluids = MakeFluids(16);
	fluids.SetResolution(40);
	fluids.Reset();
	// 40 is five whole groups of 8, so grid and dye have the same size here.
	EXPECT_EQ(fluids.Buffers().V1->width(), 40);
	EXPECT_EQ(fluids.ColorRT()->width(), 40);
	Frames(1);
	// Shows that the solver still runs a full step on the buffers made by Reset.
	EXPECT_EQ(Engine::SceneRenderer::LastFrame().Dispatches, 84);
}

TEST_F(FluidTest, TheInjectionDirectionTurnsWithOrWithoutDye) {
	NSFluids& fluids = MakeFluids(16);
	// Only the first of the ten frames gets dye; the direction has to turn in the nine idle ones
	// as well.
	fluids.InjectDyeAt({0.0f, 0.0f});
	Frames(10);
	// 10 steps of 0.02 s at 45 degrees a second.
	const float turned = 9.0f * 3.14159265f / 180.0f;
	EXPECT_NEAR(fluids.Direction().x, std::cos(turned), 1e-4f);
	EXPECT_NEAR(fluids.Direction().y, std::sin(turned), 1e-4f);
}

TEST_F(FluidTest, AMeshShowsTheCurrentDyeAfterEverySwap) {
	SceneObject& surface = SceneObject::Create("Surface");
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Texture"));
	surface.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(material);
	NSFluids& fluids = surface.AddComponent<NSFluids>();
	fluids.SetResolution(16);
	fluids.SetComputeShader(NSFluidsShaders::MakeComputeShader());
	fluids.SetShader(NSFluidsShaders::DisplayShader());
	m_Loop->Step(1);
	// The dye is bound to the material by the initialising frame, before any step has run.
	EXPECT_EQ(material->mainTexture(), fluids.ColorRT());
	surface.AddComponent<NSFluidsControls>().SetFluids(&fluids);
	for (int step = 0; step < 2; ++step) {
		SCOPED_TRACE(step);
		// Holding the old texture keeps it alive, so a different pointer afterwards really means a
		// different texture. The second pass checks that the material follows a further swap too.
		const std::shared_ptr<Engine::RenderTexture> before = fluids.ColorRT();
		Frames(1);
		EXPECT_NE(fluids.ColorRT(), before);
		EXPECT_EQ(material->mainTexture(), fluids.ColorRT());
	}
}

// Uses a plain test instead of the fixture, so no display is created and the solver finds no
// compute support.
TEST(FluidWithoutCompute, ReportsOnceAndNeverSteps) {
	Engine::Testing::TestLoop loop(0.02f);
	Engine::Testing::LogCapture log;
	SceneObject& object = SceneObject::Create("Fluids");
	NSFluids& fluids = object.AddComponent<NSFluids>();
	fluids.SetResolution(16);
	fluids.SetComputeShader(NSFluidsShaders::MakeComputeShader());
	fluids.SetShader(NSFluidsShaders::DisplayShader());
	object.AddComponent<NSFluidsControls>().SetFluids(&fluids);
	fluids.InjectDyeAt({0.0f, 0.0f});
	// Five frames with one expected error show that the failure is remembered and not logged every
	// frame.
	loop.Step(5);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[NSFluids]"), 1);
	EXPECT_EQ(fluids.Direction(), (Vector2{1.0f, 0.0f})) << "no step ran";
	EXPECT_EQ(Engine::SceneRenderer::LastFrame().Dispatches, 0);
}
} // namespace
} // namespace Tarvo::NavierStokesFluids::Testing

namespace Tarvo::NavierStokesFluids::Testing {
namespace {
// A larger display for the image check; the size is set in the constructor because SetUp reads it
// when creating the display.
class FluidImage : public FluidTest {
protected:
	FluidImage() { m_Size = 256; }
};

TEST_F(FluidImage, OnACameraTheImageIsTheDye) {
	SceneObject& eye = SceneObject::Create("Eye");
	// Blue is absent from the red dye, so any blue left in the frame must come from the camera's
	// own background.
	eye.AddComponent<Engine::Camera>().SetBackgroundColor(Engine::Color::blue);
	NSFluids& fluids = eye.AddComponent<NSFluids>();
	fluids.SetResolution(128);
	fluids.SetComputeShader(NSFluidsShaders::MakeComputeShader());
	fluids.SetShader(NSFluidsShaders::DisplayShader());
	m_Loop->Step(1);
	eye.AddComponent<NSFluidsControls>().SetFluids(&fluids);
	// A finger drawing a circle of radius 0.2 about the centre, then the fluid left to itself.
	for (int step = 0; step < 16; ++step) {
		// The last angle is 15 x 0.4 = 6 radians, just short of a full turn of about 6.28.
		const float angle = 0.4f * static_cast<float>(step);
		fluids.InjectDyeAt({0.2f * std::cos(angle), 0.2f * std::sin(angle)});
		Frames(1);
	}
	Frames(6);
	const Engine::RgbaImage frame = m_Display->ReadPixels();
	if (const char* folder = std::getenv("BRENK_SCREENSHOT_DIR")) {
		EXPECT_TRUE(frame.SavePng(std::string(folder) + "/fluid_dye.png"));
	}
	int red = 0;
	int blue = 0;
	for (int y = 0; y < frame.Height; ++y) {
		for (int x = 0; x < frame.Width; ++x) {
			red += frame.At(x, y)[0] > 128 ? 1 : 0;
			blue += frame.At(x, y)[2] > 0 ? 1 : 0;
		}
	}
	// On the 256 x 256 display this asks for more than 1310 strongly red pixels, about 2% of the
	// image.
	EXPECT_GT(red, frame.Width * frame.Height / 50) << "the dye shows";
	EXPECT_EQ(blue, 0) << "the camera's own image is replaced";
	// The corner lies far from the circle: nearly no dye reaches it, yet the image must be opaque
	// there too.
	const std::uint8_t* corner = frame.At(2, 2);
	EXPECT_LT(corner[0], 20);
	EXPECT_EQ(corner[3], 255);
}
} // namespace
} // namespace Tarvo::NavierStokesFluids::Testing
