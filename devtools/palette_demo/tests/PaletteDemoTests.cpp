/*
 * Checks the palette sample twice over, through component state and through rendered pixels. The
 * fixture builds the scene, steps it once and scripts key presses, after which the tests compare
 * poses, parents and sprite colours with the spawners and the palettes. The drawing test calls the
 * spawners directly, loads a palette through its button and samples chosen points of the frame. It
 * is skipped when no display can be made.
 */
#include "devtools/palette_demo/DEMO_ColoredComponentSpawner.h"
#include "devtools/palette_demo/PaletteDemoScene.h"

#include "toolkit/color_palette/ColorPaletteManager.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

using Tarvo::ColorPalette::Demo::PaletteDemoScene;

namespace {
constexpr int WIDTH = 405;
constexpr int HEIGHT = 720;

// The copies of the house in the scene (the template stays inactive).
std::vector<Engine::SceneObject*> Houses() {
	std::vector<Engine::SceneObject*> found;
	for (Engine::Transform* transform : Engine::Object::FindAllOfType<Engine::Transform>()) {
		// An exact match works because copies keep the template's name.
		if (transform->sceneObject().name() == "House") {
			found.push_back(&transform->sceneObject());
		}
	}
	return found;
}

Engine::Color PartColour(const Engine::SceneObject& house, const char* part) {
	// Expects a child of that name with a sprite renderer; neither lookup is checked for null.
	return house.transform().Find(part)->sceneObject().GetComponent<Engine::SpriteRenderer>()->color();
}

// The palette's colour of that name.
Engine::Color Named(const Tarvo::ColorPalette::ColorPaletteData& palette, const std::string_view name) {
	for (const auto& [id, data] : *palette.m_SavedColors) {
		if (data.m_Name == name) {
			return data.m_Color;
		}
	}
	// Records the failure and still returns a colour, so the test carries on and reports its other
	// mismatches.
	ADD_FAILURE() << "no colour " << name;
	return Engine::Color::clear;
}

void ExpectNear(const Engine::Color& actual, const Engine::Color& expected) {
	// Alpha is left out of the comparison.
	EXPECT_NEAR(actual.r, expected.r, 1e-5f);
	EXPECT_NEAR(actual.g, expected.g, 1e-5f);
	EXPECT_NEAR(actual.b, expected.b, 1e-5f);
}

void ExpectPosed(const Engine::Transform& copy, const Engine::Transform& place) {
	EXPECT_LT((copy.position() - place.position()).magnitude(), 1e-4f);
	// A quaternion and its negative describe the same rotation, hence the absolute value. The
	// limit of 0.99999 allows about half a degree of difference.
	EXPECT_GT(std::abs(Engine::Quaternion::Dot(copy.rotation(), place.rotation())), 0.99999f);
}

struct PaletteSample : ::testing::Test {
	PaletteSample() {
		// The screen size is set before the scene is built, so that the layout starts from the
		// test's dimensions.
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		Parts = PaletteDemoScene::Build();
		Loop.Step();
	}
	void PressSpace() {
		// Down in the next frame and up in the following one; stepping twice consumes both events
		// and leaves the key released for the next call.
		Script.KeyDown(Loop.Frame() + 1, Engine::KeyCode::Space);
		Script.KeyUp(Loop.Frame() + 2, Engine::KeyCode::Space);
		Loop.Step(2);
	}

	// Members are initialised in this order, so the loop exists before the input source is added
	// and before the constructor body builds the scene.
	Engine::Testing::TestLoop Loop;
	Engine::ScriptedInput& Script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	PaletteDemoScene::Parts Parts;
};
} // namespace

TEST_F(PaletteSample, TheKeyPlacesACopyWhereTheSpawnerStandsOrUnderItsRootAndNothingWithoutATemplate) {
	EXPECT_TRUE(Houses().empty());
	PressSpace();
	std::vector<Engine::SceneObject*> houses = Houses();
	ASSERT_EQ(houses.size(), 2u) << "one copy for each spawner";
	// Relies on the search returning houses in the order they were made, with the plain spawner's
	// copy first.
	const Engine::SceneObject& here = *houses[0];
	const Engine::SceneObject& under = *houses[1];
	EXPECT_EQ(here.transform().parent(), nullptr) << "at the scene's top level";
	ExpectPosed(here.transform(), Parts.Spawner->transform());
	EXPECT_EQ(under.transform().parent(), Parts.SpawnRoot);
	ExpectPosed(under.transform(), *Parts.SpawnRoot);
	EXPECT_FALSE(Parts.Template->activeSelf());

	// An empty handle stands for a missing template, so the next press adds one house, from the
	// other spawner, and the total goes from two to three.
	Parts.Spawner->m_ObjectToSpawn = {};
	PressSpace();
	houses = Houses();
	ASSERT_EQ(houses.size(), 3u) << "only the spawner with a template placed one";
	EXPECT_EQ(houses[2]->transform().parent(), Parts.SpawnRoot);

	Parts.RootSpawner->SpawnObject();
	EXPECT_EQ(Houses().size(), 4u) << "the operation does what the key does";
}

TEST_F(PaletteSample, CopiesTakeTheTablesColoursAndFollowEachLoadedPalette) {
	const Tarvo::ColorPalette::StringColorDataDictionary& table = *Parts.Manager->ColorsDictionary();
	PressSpace();
	const std::vector<Engine::SceneObject*> houses = Houses();
	ASSERT_EQ(houses.size(), 2u);
	ASSERT_EQ(table.Count(), 3);
	for (const Engine::SceneObject* house : houses) {
		for (const auto& [id, data] : table) {
			SCOPED_TRACE(data.m_Name);
			// The colour's name doubles as the child's name, so each table entry leads straight to
			// the part it should have coloured.
			ExpectNear(PartColour(*house, data.m_Name.c_str()), data.m_Color);
		}
	}

	const Tarvo::ColorPalette::ColorPaletteData& dusk = *Parts.Manager->ColorPaletteData()[1];
	// No step follows the click, so the recolouring has to happen within the call itself.
	Parts.PaletteButtons[1]->onClick.Invoke();
	for (const Engine::SceneObject* house : houses) {
		for (const char* part : {"Wall", "Roof", "Door"}) {
			SCOPED_TRACE(part);
			ExpectNear(PartColour(*house, part), Named(dusk, part));
		}
	}
	const Tarvo::ColorPalette::ColorPaletteData& day = *Parts.Manager->ColorPaletteData()[0];
	// Without a visible difference the checks above could pass with no recolouring at all. The
	// wall's red is 0.45 in one palette and 0.95 in the other.
	EXPECT_GT(std::abs(Named(dusk, "Wall").r - Named(day, "Wall").r), 0.1f) << "the palettes differ";
}

TEST(PaletteSampleDrawing, TwoHousesInTheLoadedPaletteColours) {
	Engine::Testing::TestLoop loop;
	const std::unique_ptr<Engine::Display> display =
	    Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
	if (display == nullptr) {
		GTEST_SKIP() << "No OpenGL context can be made on this machine";
	}
	Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
	const PaletteDemoScene::Parts parts = PaletteDemoScene::Build();
	loop.Step();
	parts.Spawner->SpawnObject();
	parts.RootSpawner->SpawnObject();
	parts.PaletteButtons[2]->onClick.Invoke();
	const Engine::RgbaImage frame = Engine::Testing::RenderAndKeep(*display, loop, "palette_sample");
	// Detaches the renderer while the display is still alive; the display is destroyed when the
	// test returns.
	Engine::SceneRenderer::Detach();

	const auto near = [](const Engine::Testing::Rgba& pixel, const Engine::Color& colour) {
		const float channels[] = {colour.r, colour.g, colour.b};
		for (int i = 0; i < 3; ++i) {
			// Converts the channel to a byte with rounding and allows 3 steps either way: 0.55
			// becomes 140, so 137 to 143 pass.
			if (std::abs(static_cast<int>(pixel[i]) - static_cast<int>(channels[i] * 255.0f + 0.5f)) > 3) {
				return false;
			}
		}
		return true;
	};
	const Tarvo::ColorPalette::ColorPaletteData& candy = *parts.Manager->ColorPaletteData()[2];
	const Engine::Color wall = Named(candy, "Wall");
	const Engine::Color door = Named(candy, "Door");
	// Beside the door on the wall, and on the door, of each house.
	for (const Engine::Transform* place : {&parts.Spawner->transform(), parts.SpawnRoot}) {
		const int x = static_cast<int>(place->position().x);
		const int y = static_cast<int>(place->position().y);
		// The point 20 below the centre is on the door in both houses. Under the root's tilt it
		// becomes about (7, -19) in house coordinates, still inside the door's x of -10 to 10 and
		// y of -30 to 4.
		EXPECT_TRUE(near(Engine::Testing::PixelAt(frame, x, y - 20), door)) << x << "," << y;
		// This point clears both the door and the roof. In the tilted house it maps to about (22,
		// 13), where the distances from the roof's centre add up to about 39, beyond the roof's
		// half diagonal of 34.
		EXPECT_TRUE(near(Engine::Testing::PixelAt(frame, x + 25, y + 5), wall)) << x << "," << y;
	}
}
