/*
 * Draws lines and sprites and looks at single pixels of the resulting frame. Expected places are
 * written as world points and turned into pixels by the fixture's camera, so the drawing and the
 * camera's projection have to agree. Cases in a table share one scene, and each destroys its
 * object before the next is drawn. The last test needs no frame and checks how a sprite works out
 * its rectangles.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing_render/RenderTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

class LineAndSprite : public RenderTest {
protected:
	Rgba At(const RgbaImage& frame, const Vector3& world) const {
		// Screen positions are fractions of a pixel, and rounding down gives the pixel that
		// contains the point: x = 45.86 lies in column 45.
		const Vector3 screen = m_Camera->WorldToScreenPoint(world);
		return PixelAt(frame, static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
	}
};

TEST_F(LineAndSprite, LineCoversThePixelsBetweenItsPointsAndNoOthers) {
	// Covered points must be pure red and Empty ones pure black, so a line that is too wide, too
	// short or in the wrong place fails as well as a missing one.
	const struct Case {
		const char* Name;
		std::vector<Vector3> Points;
		bool WorldSpace;
		Vector3 ObjectAt;
		bool Loop;
		std::vector<Vector3> Covered;
		std::vector<Vector3> Empty;
	} cases[] = {
	    {"world space",
	     {{-2, 0, 8}, {2, 0, 8}},
	     true,
	     {0, 3, 0},
	     false,
	     {{-1.5f, 0, 8}, {0, 0, 8}, {1.5f, 0, 8}},
	     {{0, 1, 8}, {0, -1, 8}, {3, 0, 8}}},
	    // Local points follow the object, here moved up by 1.
	    {"local space", {{-2, 0, 8}, {2, 0, 8}}, false, {0, 1, 0}, false, {{0, 1, 8}, {1.5f, 1, 8}}, {{0, 0, 8}}},
	    {"open square",
	     {{-2, -2, 8}, {-2, 2, 8}, {2, 2, 8}, {2, -2, 8}},
	     true,
	     {},
	     false,
	     {{-2, 0, 8}, {0, 2, 8}, {2, 0, 8}},
	     {{0, -2, 8}, {0, 0, 8}}},
	    {"closed square",
	     {{-2, -2, 8}, {-2, 2, 8}, {2, 2, 8}, {2, -2, 8}},
	     true,
	     {},
	     true,
	     {{-2, 0, 8}, {0, 2, 8}, {2, 0, 8}, {0, -2, 8}},
	     {{0, 0, 8}}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		SceneObject& object = SceneObject::Create("Line");
		object.transform().SetPosition(c.ObjectAt);
		LineRenderer& line = object.AddComponent<LineRenderer>();
		line.SetPositions(c.Points);
		// In world space the object's position must have no effect: the first case puts the object
		// at y = 3 and still expects the line at y = 0.
		line.SetUseWorldSpace(c.WorldSpace);
		// Closing adds a piece from the last point (2, -2) back to the first (-2, -2). Its middle,
		// (0, -2), is what tells the open square from the closed one.
		line.SetLoop(c.Loop);
		// At distance 8 the view is about 9.2 units high over 96 pixels, so a width of 0.4 is
		// about 4 pixels: enough to cover the pixel at each tested point.
		line.SetWidthMultiplier(0.4f);
		line.SetStartColor(Color::red);
		line.SetEndColor(Color::red);
		const RgbaImage frame = RenderFrame();
		for (const Vector3& point : c.Covered) {
			EXPECT_EQ(At(frame, point), RED) << point.x << ", " << point.y;
		}
		for (const Vector3& point : c.Empty) {
			EXPECT_EQ(At(frame, point), BLACK) << point.x << ", " << point.y;
		}
		// Destroyed at once, so this line is gone before the next case renders.
		Object::DestroyImmediate(&object);
	}
}

TEST_F(LineAndSprite, LineWidthAndColourBlendFromStartToEnd) {
	LineRenderer& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
	line.SetPositions({{-3, 0, 8}, {3, 0, 8}});
	line.SetStartWidth(0.1f);
	line.SetEndWidth(2.0f);
	line.SetStartColor(Color::red);
	line.SetEndColor(Color::green);
	const RgbaImage frame = RenderFrame();

	// This point is 0.2 of 6 units along the line, so green has reached about 0.03 * 255 = 8; at
	// the far point the shares are swapped. The bounds of 220 and 35 leave room for pixel
	// positions.
	const Rgba nearStart = At(frame, {-2.8f, 0, 8});
	const Rgba nearEnd = At(frame, {2.8f, 0, 8});
	EXPECT_GT(nearStart[0], 220);
	EXPECT_LT(nearStart[1], 35);
	EXPECT_LT(nearEnd[0], 35);
	EXPECT_GT(nearEnd[1], 220);
	// 0.8 units off the axis lies inside the wide end (half width near 0.95) but far outside the thin one.
	EXPECT_EQ(At(frame, {-2.8f, 0.8f, 8}), BLACK);
	EXPECT_NE(At(frame, {2.8f, 0.8f, 8}), BLACK);
}

std::shared_ptr<Texture2D> HalvesTexture() {
	// Left half red, right half green; point sampling keeps the halves crisp.
	auto texture = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
	for (int y = 0; y < 4; ++y) {
		for (int x = 0; x < 4; ++x) {
			texture->SetPixel(x, y, x < 2 ? Color::red : Color::green);
		}
	}
	texture->SetFilterMode(FilterMode::Point);
	texture->Apply();
	return texture;
}

// The red and green halves show which way round the sprite is, and the Empty points show where its
// edges are.
TEST_F(LineAndSprite, SpriteLandsWhereWorldToScreenSaysAroundItsPivot) {
	const struct Case {
		const char* Name;
		Vector2 Pivot;
		bool FlipX;
		Vector3 RedAt;
		Vector3 GreenAt;
		std::vector<Vector3> Empty;
	} cases[] = {
	    // 4 pixels at 2 pixels a unit: a 2x2 square, its object at (1, 0.5, 6).
	    {"centred", {0.5f, 0.5f}, false, {0.5f, 0.5f, 6}, {1.5f, 0.5f, 6}, {{-0.2f, 0.5f, 6}, {1, 1.7f, 6}}},
	    {"pivot bottom-right", {1, 0}, false, {-0.5f, 1, 6}, {0.5f, 1, 6}, {{1.2f, 1, 6}, {0.5f, 0.3f, 6}}},
	    {"flipped", {0.5f, 0.5f}, true, {1.5f, 0.5f, 6}, {0.5f, 0.5f, 6}, {{-0.2f, 0.5f, 6}}},
	    {"pivot bottom-left, flipped", {0, 0}, true, {0.5f, 1, 6}, {-0.5f, 1, 6}, {{1.2f, 1, 6}}},
	};
	const std::shared_ptr<Texture2D> texture = HalvesTexture();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		SceneObject& object = SceneObject::Create("Sprite");
		object.transform().SetPosition({1.0f, 0.5f, 6.0f});
		SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
		// The pivot is a fraction of the rect and lands on the object. With pivot (1, 0) the
		// square reaches from x = -1 to 1 and from y = 0.5 to 2.5, its red half left of x = 0.
		renderer.SetSprite(Sprite::Create(texture, {0, 0, 4, 4}, c.Pivot, 2.0f));
		// The flip mirrors around the pivot, not around the middle of the sprite. With the pivot
		// at the bottom-left the square moves from x = 1 to 3 over to x = -1 to 1, and red stays
		// next to the pivot.
		renderer.SetFlipX(c.FlipX);
		const RgbaImage frame = RenderFrame();
		EXPECT_EQ(At(frame, c.RedAt), RED);
		EXPECT_EQ(At(frame, c.GreenAt), GREEN);
		for (const Vector3& point : c.Empty) {
			EXPECT_EQ(At(frame, point), BLACK) << point.x << ", " << point.y;
		}
		Object::DestroyImmediate(&object);
	}
}

TEST_F(LineAndSprite, HigherSortingOrderDrawsOverAndColourTints) {
	auto white = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
	// A white texture leaves the colour entirely to SetColor, so one sprite can serve both
	// renderers.
	white->SetPixels(std::vector<Color>(4, Color::white));
	white->Apply();
	const std::shared_ptr<Sprite> sprite = Sprite::Create(white, {0, 0, 2, 2}, {0.5f, 0.5f}, 1.0f);
	// Returns a reference to a component that belongs to the scene, so the tests below can change
	// its order and colour between frames.
	const auto add = [&](const Color& color, const int order, const float z) -> SpriteRenderer& {
		SpriteRenderer& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
		renderer.transform().SetPosition({0, 0, z});
		renderer.SetSprite(sprite);
		renderer.SetColor(color);
		renderer.SetSortingOrder(order);
		return renderer;
	};
	// The red one is nearer, so only its higher order can put the farther green one on top.
	SpriteRenderer& red = add(Color::red, 0, 6.0f);
	SpriteRenderer& green = add(Color::green, 1, 6.5f);
	EXPECT_EQ(At(RenderFrame(), {0, 0, 6}), GREEN);
	// Now order and distance agree on red; the change also has to take effect on a renderer that
	// was already drawn.
	red.SetSortingOrder(2);
	EXPECT_EQ(At(RenderFrame(), {0, 0, 6}), RED);
	// Green goes on top again so that its half alpha has red behind it. Both channels then come to
	// 0.5 * 255, about 128.
	green.SetSortingOrder(3);
	green.SetColor(Color{0, 1, 0, 0.5f});
	const Rgba blended = At(RenderFrame(), {0, 0, 6});
	EXPECT_NEAR(blended[0], 128, 3);
	EXPECT_NEAR(blended[1], 128, 3);
}

TEST(SpriteCreation, RefusesMissingTexturesAndClampsTheRect) {
	LogCapture log;
	EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f}), nullptr);
	auto texture = std::make_shared<Texture2D>(8, 4);
	// The last argument is pixels per unit; sizes are divided by it, so zero is refused.
	EXPECT_EQ(Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f}, 0.0f), nullptr);
	// The texture is 8 x 4, so from (4, 2) there is room for 4 x 2 of the 10 x 10 asked for.
	// Divided by the texture's size that gives one half for each uv value. At 2 pixels a unit the
	// sprite is 2 x 1 units, starting at (-1, -0.5) from its central pivot.
	const std::shared_ptr<Sprite> sprite = Sprite::Create(texture, {4, 2, 10, 10}, {0.5f, 0.5f}, 2.0f);
	ASSERT_NE(sprite, nullptr);
	EXPECT_EQ(sprite->rect(), (Rect{4, 2, 4, 2}));
	EXPECT_EQ(sprite->uvRect(), (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
	EXPECT_EQ(sprite->localRect(), (Rect{-1.0f, -0.5f, 2.0f, 1.0f}));
}
} // namespace
} // namespace Engine::Testing
