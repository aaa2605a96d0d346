#include "RenderFixture.h"
#include "engine/input/Screen.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::Testing {
namespace {
constexpr Rgba BLACK{0, 0, 0, 255};
constexpr Rgba RED{255, 0, 0, 255};

class UiDrawing : public RenderTest {
protected:
	void SetUp() override {
		RenderTest::SetUp();
		if (IsSkipped()) {
			return;
		}
		Screen::Device().SetSize(WIDTH, HEIGHT);
		m_Canvas = &GameObject::Create("Canvas").AddComponent<Canvas>();
	}

	// An element of size under the canvas, anchored and pivoted at anchor.
	template <typename T> T& Element(const Vector2& anchor, const Vector2& size) {
		GameObject& object = GameObject::Create("Element");
		RectTransform& rect = object.AddComponent<RectTransform>();
		rect.SetParent(&m_Canvas->transform(), false);
		rect.SetAnchorMin(anchor);
		rect.SetAnchorMax(anchor);
		rect.SetPivot(anchor);
		rect.SetSizeDelta(size);
		rect.SetAnchoredPosition({0.0f, 0.0f});
		return object.AddComponent<T>();
	}

	Canvas* m_Canvas = nullptr;
};

TEST_F(UiDrawing, ImageAnchoredTopRightIsDrawnTopRight) {
	Element<Image>({1.0f, 1.0f}, {20.0f, 10.0f}).SetColor(Color::red);
	const RgbaImage frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, WIDTH - 1, HEIGHT - 1), RED);
	EXPECT_EQ(PixelAt(frame, WIDTH - 20, HEIGHT - 10), RED);
	EXPECT_EQ(PixelAt(frame, WIDTH - 22, HEIGHT - 1), BLACK);
	EXPECT_EQ(PixelAt(frame, WIDTH - 1, HEIGHT - 12), BLACK);
	EXPECT_EQ(PixelAt(frame, 1, 1), BLACK);
}

TEST_F(UiDrawing, FilledImageDrawsOnlyItsPart) {
	const struct Case {
		const char* Name;
		Image::FillMethod Method;
		int Origin;
		// Pixels from the element's lower-left corner (the element is 40 x 40 at the canvas's lower left).
		int FilledX, FilledY, EmptyX, EmptyY;
	} cases[] = {
	    {"horizontal from the left", Image::FillMethod::Horizontal, 0, 5, 20, 35, 20},
	    {"horizontal from the right", Image::FillMethod::Horizontal, 1, 35, 20, 5, 20},
	    {"vertical from the bottom", Image::FillMethod::Vertical, 0, 20, 5, 20, 35},
	    // A quarter turn clockwise from the bottom edge fills the lower-left quarter.
	    {"radial from the bottom", Image::FillMethod::Radial360, 0, 8, 8, 32, 8},
	};
	Image& image = Element<Image>({0.0f, 0.0f}, {40.0f, 40.0f});
	image.SetColor(Color::red);
	image.SetType(Image::Type::Filled);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		image.SetFillMethod(c.Method);
		image.SetFillOrigin(c.Origin);
		image.SetFillAmount(c.Method == Image::FillMethod::Radial360 ? 0.25f : 0.5f);
		const RgbaImage frame = RenderFrame();
		EXPECT_EQ(PixelAt(frame, c.FilledX, c.FilledY), RED);
		EXPECT_EQ(PixelAt(frame, c.EmptyX, c.EmptyY), BLACK);
	}
}

TEST_F(UiDrawing, LabelRendersGlyphsInItsColour) {
	if (Font::Default() == nullptr) {
		GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
	}
	Text& label = Element<Text>({0.5f, 0.5f}, {60.0f, 30.0f});
	label.SetFontSize(24.0f);
	label.SetColor(Color::red);
	const auto inkedPixels = [this](const RgbaImage& frame) {
		int inked = 0;
		int reddish = 0;
		for (int y = 0; y < HEIGHT; ++y) {
			for (int x = 0; x < WIDTH; ++x) {
				const Rgba pixel = PixelAt(frame, x, y);
				inked += pixel != BLACK ? 1 : 0;
				reddish += pixel[0] > 128 && pixel[1] == 0 && pixel[2] == 0 ? 1 : 0;
			}
		}
		return std::pair{inked, reddish};
	};
	label.SetText("");
	EXPECT_EQ(inkedPixels(RenderFrame()).first, 0);
	label.SetText("Hi");
	const auto [inked, reddish] = inkedPixels(RenderFrame());
	// Two glyphs 24 px tall: far more than a speck, far less than the label's whole box.
	EXPECT_GT(inked, 40);
	EXPECT_LT(inked, 60 * 30 / 2);
	EXPECT_GT(reddish, 20);
	label.SetText("HiHi");
	EXPECT_GT(inkedPixels(RenderFrame()).first, inked * 3 / 2);
}
} // namespace
} // namespace Engine::Testing
