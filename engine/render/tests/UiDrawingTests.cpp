#include "engine/input/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiMaterials.h"
#include "engine/resources/Resources.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing_render/RenderTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGroup.h"

#include <algorithm>
#include <filesystem>

namespace Engine::Testing {
namespace {

class UiDrawing : public RenderTest {
protected:
	void SetUp() override {
		RenderTest::SetUp();
		if (IsSkipped()) {
			return;
		}
		Screen::Device().SetSize(WIDTH, HEIGHT);
		m_Canvas = &SceneObject::Create("Canvas").AddComponent<Canvas>();
	}

	// An element of size under the canvas, anchored and pivoted at anchor.
	template <typename T> T& Element(const Vector2& anchor, const Vector2& size) {
		SceneObject& object = SceneObject::Create("Element");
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

TEST_F(UiDrawing, AShadowDrawsTheGraphicAgainBehindItAtItsDistanceWhileEnabled) {
	Image& image = Element<Image>({0.5f, 0.5f}, {10.0f, 10.0f});
	image.SetColor(Color::red);
	Shadow& shadow = image.sceneObject().AddComponent<Shadow>();
	shadow.SetEffectColor(Color::green);
	shadow.SetEffectDistance({8.0f, -8.0f});
	// The image covers 5 units around the centre; its shadow the same square 8 right and 8 down.
	const int x = WIDTH / 2;
	const int y = HEIGHT / 2;
	RgbaImage frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, x, y), RED) << "the graphic stays in front";
	EXPECT_EQ(PixelAt(frame, x + 10, y - 10), GREEN);
	EXPECT_EQ(PixelAt(frame, x + 10, y + 10), BLACK);

	shadow.SetEnabled(false);
	frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, x + 10, y - 10), BLACK);
	EXPECT_EQ(PixelAt(frame, x, y), RED);
}

TEST_F(UiDrawing, ACanvasIsBuiltAgainOnlyWhenSomethingItDrawsChanged) {
	Image& image = Element<Image>({0.0f, 0.0f}, {10.0f, 10.0f});
	image.SetColor(Color::red);
	Text& label = Element<Text>({1.0f, 1.0f}, {30.0f, 20.0f});
	const struct Step {
		const char* Name;
		void (*Change)(Image&, Text&);
		int Rebuilds;
		Rgba LowerLeft;
	} steps[] = {
	    {"the first frame", [](Image&, Text&) {}, 1, RED},
	    {"nothing changed", [](Image&, Text&) {}, 0, RED},
	    {"a colour", [](Image& i, Text&) { i.SetColor(Color::green); }, 1, GREEN},
	    {"the same colour again", [](Image& i, Text&) { i.SetColor(Color::green); }, 0, GREEN},
	    {"a size",
	     [](Image& i, Text&) {
		     i.rectTransform().SetSizeDelta({1.0f, 1.0f});
	     },
	     1, BLACK},
	    {"the size back",
	     [](Image& i, Text&) {
		     i.rectTransform().SetSizeDelta({10.0f, 10.0f});
	     },
	     1, GREEN},
	    {"a move",
	     [](Image& i, Text&) {
		     i.rectTransform().SetAnchoredPosition({20.0f, 0.0f});
	     },
	     1, BLACK},
	    {"moved back",
	     [](Image& i, Text&) {
		     i.rectTransform().SetAnchoredPosition({0.0f, 0.0f});
	     },
	     1, GREEN},
	    {"a label's text", [](Image&, Text& t) { t.SetText("Hi"); }, 1, GREEN},
	    {"the same text", [](Image&, Text& t) { t.SetText("Hi"); }, 0, GREEN},
	    {"a group's alpha", [](Image& i, Text&) { i.sceneObject().AddComponent<UIGroup>().SetAlpha(0.0f); }, 1, BLACK},
	    {"the group off", [](Image& i, Text&) { i.GetComponent<UIGroup>()->SetEnabled(false); }, 1, GREEN},
	    {"switched off", [](Image& i, Text&) { i.SetEnabled(false); }, 1, BLACK},
	};
	for (const Step& step : steps) {
		SCOPED_TRACE(step.Name);
		step.Change(image, label);
		const RgbaImage frame = RenderFrame();
		EXPECT_EQ(SceneRenderer::LastFrame().UiRebuilds, step.Rebuilds);
		EXPECT_EQ(PixelAt(frame, 2, 2), step.LowerLeft);
	}
}

TEST_F(UiDrawing, AMaskClipsItsChildrensDrawingAndHits) {
	// A 20 x 20 mask at the lower left; its child is 40 x 40 from the same corner, so only a quarter shows.
	Image& frameImage = Element<Image>({0.0f, 0.0f}, {20.0f, 20.0f});
	frameImage.SetColor(Color::green);
	frameImage.sceneObject().AddComponent<Mask>();
	SceneObject& childObject = SceneObject::Create("Child");
	RectTransform& child = childObject.AddComponent<RectTransform>();
	child.SetParent(&frameImage.transform(), false);
	child.SetAnchorMin({0.0f, 0.0f});
	child.SetAnchorMax({0.0f, 0.0f});
	child.SetPivot({0.0f, 0.0f});
	child.SetSizeDelta({40.0f, 40.0f});
	child.SetAnchoredPosition({0.0f, 0.0f});
	Image& inside = childObject.AddComponent<Image>();
	inside.SetColor(Color::red);

	RgbaImage frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, 10, 10), RED);
	EXPECT_EQ(PixelAt(frame, 30, 10), BLACK);
	EXPECT_EQ(PixelAt(frame, 10, 30), BLACK);
	EXPECT_TRUE(inside.Raycast({10.0f, 10.0f, 0.0f}));
	EXPECT_FALSE(inside.Raycast({30.0f, 30.0f, 0.0f})) << "outside the mask";

	frameImage.sceneObject().GetComponent<Mask>()->SetEnabled(false);
	frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, 30, 30), RED);
	EXPECT_TRUE(inside.Raycast({30.0f, 30.0f, 0.0f}));
}

TEST_F(UiDrawing, AGraphicsOwnMaterialIsACopyMadeOnceAndNotPassedToAClone) {
	Image& image = Element<Image>({0.0f, 0.0f}, {10.0f, 10.0f});
	const auto shared = std::make_shared<Material>(Shader::Find("UI/Default"));
	shared->SetColor("_OutlineColor", Color::blue);
	image.SetMaterial(shared);
	Text& label = Element<Text>({0.0f, 0.0f}, {10.0f, 10.0f});
	label.SetFontSharedMaterial(shared);

	const std::shared_ptr<Material> own = UiMaterials::OwnMaterial(image);
	EXPECT_NE(own, shared);
	EXPECT_EQ(own->GetColor("_OutlineColor"), Color::blue) << "copied from the shared one";
	EXPECT_EQ(UiMaterials::OwnMaterial(image), own) << "made once";
	own->SetColor("_OutlineColor", Color::red);
	EXPECT_EQ(shared->GetColor("_OutlineColor"), Color::blue);

	const std::shared_ptr<Material> ownFont = UiMaterials::OwnFontMaterial(label);
	EXPECT_NE(ownFont, shared);
	EXPECT_EQ(label.fontSharedMaterial(), ownFont);

	SceneObject& copy = Object::Instantiate(image.sceneObject());
	Image& copied = *copy.GetComponent<Image>();
	EXPECT_EQ(copied.material(), own) << "shared until asked";
	EXPECT_NE(UiMaterials::OwnMaterial(copied), own);
}

TEST_F(UiDrawing, ARawImageShowsItsTexturesPartTintedAndWhatACameraDrewIntoIt) {
	// Left half red, right half green.
	auto texture = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32, false);
	texture->SetFilterMode(FilterMode::Point);
	texture->SetPixel(0, 0, Color::red);
	texture->SetPixel(1, 0, Color::green);
	texture->Apply(false);
	RawImage& raw = Element<RawImage>({0.0f, 0.0f}, {40.0f, 40.0f});
	raw.SetTexture(texture);
	RgbaImage frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, 5, 20), RED);
	EXPECT_EQ(PixelAt(frame, 35, 20), GREEN);
	EXPECT_EQ(PixelAt(frame, 45, 20), BLACK) << "nothing outside the rectangle";

	raw.SetUvRect({0.5f, 0.0f, 0.5f, 1.0f});
	frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, 5, 20), GREEN) << "only the right half, stretched";

	raw.SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
	frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, 5, 20), BLACK) << "the colour tints the texture";

	// A second camera draws a red box into a render texture the raw image shows; the main camera sees nothing.
	auto target = std::make_shared<RenderTexture>(16, 16, 16);
	Camera& preview = SceneObject::Create("Preview camera").AddComponent<Camera>();
	preview.transform().SetPosition({100.0f, 0.0f, 0.0f});
	preview.SetTargetTexture(target);
	AddBox({100.0f, 0.0f, 3.0f}, Color::red, {4.0f, 4.0f, 1.0f});
	raw.SetColor(Color::white);
	raw.SetUvRect({0.0f, 0.0f, 1.0f, 1.0f});
	raw.SetTexture(target);
	frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, 20, 20), RED);
	EXPECT_EQ(PixelAt(frame, WIDTH - 5, HEIGHT - 5), BLACK);
}

// A world-space canvas placed in the scene, with no camera named, is drawn where the screen's camera sees it: here
// 2 m square, 5 m ahead, in the middle of the frame, not at the screen's pixel origin as an overlay would be.
TEST_F(UiDrawing, AWorldSpaceCanvasWithoutACameraIsDrawnThroughTheScreensCamera) {
	m_Canvas->SetRenderMode(RenderMode::WorldSpace);
	m_Canvas->transform().SetPosition({0.0f, 0.0f, 5.0f});
	m_Canvas->transform().SetLocalScale(Vector3::one * 0.01f);
	Element<Image>({0.5f, 0.5f}, {200.0f, 200.0f}).SetColor(Color::red);
	const RgbaImage frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, WIDTH / 2, HEIGHT / 2), RED);
	EXPECT_EQ(PixelAt(frame, 1, 1), BLACK);
}

TEST_F(UiDrawing, FilledImageDrawsOnlyItsPart) {
	const struct Case {
		const char* Name;
		Image::FillMethod Method;
		int Origin;
		bool Clockwise;
		float Amount;
		// Pixels from the element's lower-left corner (the element is 40 x 40 at the canvas's lower left).
		int FilledX, FilledY, EmptyX, EmptyY;
	} cases[] = {
	    {"horizontal from the left", Image::FillMethod::Horizontal, 0, true, 0.5f, 5, 20, 35, 20},
	    {"horizontal from the right", Image::FillMethod::Horizontal, 1, true, 0.5f, 35, 20, 5, 20},
	    {"vertical from the bottom", Image::FillMethod::Vertical, 0, true, 0.5f, 20, 5, 20, 35},
	    // A quarter turn clockwise from the bottom edge fills the lower-left quarter.
	    {"radial from the bottom", Image::FillMethod::Radial360, 0, true, 0.25f, 8, 8, 32, 8},
	    // Half of a quarter turn about the lower-left corner, clockwise from the left edge: above the diagonal.
	    {"quarter turn about the lower left", Image::FillMethod::Radial90, 0, true, 0.5f, 8, 30, 30, 8},
	    {"quarter turn about the lower left, anticlockwise", Image::FillMethod::Radial90, 0, false, 0.5f, 30, 8, 8, 30},
	    // About the upper-right corner, clockwise from the right edge: below the diagonal.
	    {"quarter turn about the upper right", Image::FillMethod::Radial90, 2, true, 0.5f, 32, 8, 8, 32},
	    // About the bottom edge's middle, a quarter of the half turn from the left: under the line y = 20 - x.
	    {"half turn about the bottom", Image::FillMethod::Radial180, 0, true, 0.25f, 4, 4, 4, 30},
	    // About the left edge's middle, half of the half turn from straight up: the upper half.
	    {"half turn about the left", Image::FillMethod::Radial180, 1, true, 0.5f, 20, 32, 20, 8},
	};
	Image& image = Element<Image>({0.0f, 0.0f}, {40.0f, 40.0f});
	image.SetColor(Color::red);
	image.SetType(Image::Type::Filled);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		image.SetFillMethod(c.Method);
		image.SetFillOrigin(c.Origin);
		image.SetFillClockwise(c.Clockwise);
		image.SetFillAmount(c.Amount);
		const RgbaImage frame = RenderFrame();
		EXPECT_EQ(PixelAt(frame, c.FilledX, c.FilledY), RED);
		EXPECT_EQ(PixelAt(frame, c.EmptyX, c.EmptyY), BLACK);
	}
}

// Rows and columns of the frame that hold any ink.
struct Ink {
	int Pixels = 0;
	int Left = 1 << 20;
	int Right = -1;
	int Top = -1;
	// Runs of inked rows with blank rows between them: one per line of capitals.
	int Bands = 0;
};

Ink InkOf(const RgbaImage& frame) {
	Ink ink;
	bool previousRowInked = false;
	for (int y = 0; y < frame.Height; ++y) {
		bool rowInked = false;
		for (int x = 0; x < frame.Width; ++x) {
			if (PixelAt(frame, x, y) != BLACK) {
				++ink.Pixels;
				ink.Left = std::min(ink.Left, x);
				ink.Right = std::max(ink.Right, x);
				ink.Top = y;
				rowInked = true;
			}
		}
		ink.Bands += rowInked && !previousRowInked ? 1 : 0;
		previousRowInked = rowInked;
	}
	return ink;
}

class Labels : public UiDrawing {
protected:
	void SetUp() override {
		UiDrawing::SetUp();
		if (!IsSkipped() && Font::Default() == nullptr) {
			GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
		}
	}
};

TEST_F(Labels, WordsWrapInsideTheRectangle) {
	// At 12 px (the font's ascent to descent) a word "Mm" is about 19 px wide and a space about 3.3: two words and a
	// space take about 41 px, three about 63.
	const struct Case {
		const char* Name;
		float Width;
		const char* Text;
		int Lines;
	} cases[] = {
	    {"one word a line", 30.0f, "Mm Mm Mm Mm Mm Mm", 6},
	    {"two words a line", 56.0f, "Mm Mm Mm Mm Mm Mm", 3},
	    {"line breaks kept", 64.0f, "Mm\nMm", 2},
	    {"a word wider than the line keeps its own", 24.0f, "MmMmMm Mm", 2},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Text& label = Element<Text>({0.5f, 0.5f}, {c.Width, 90.0f});
		label.SetFontSize(12.0f);
		label.SetText(c.Text);
		const Ink ink = InkOf(RenderFrame());
		EXPECT_EQ(ink.Bands, c.Lines);
		if (c.Width < WIDTH && c.Lines > 2) {
			EXPECT_GE(ink.Left, (WIDTH - static_cast<int>(c.Width)) / 2);
			EXPECT_LT(ink.Right, (WIDTH + static_cast<int>(c.Width)) / 2);
		}
		Object::DestroyImmediate(&label.sceneObject());
	}
}

TEST_F(Labels, AFittedLabelIsAsLargeAsItsDrawnInk) {
	const struct Case {
		const char* Name;
		const char* Text;
		float Width; // the rectangle's width before fitting; wrapping happens at it
		bool FitWidth;
		int Lines;
	} cases[] = {
	    {"one line", "Mm Mm", 10.0f, true, 1},
	    {"a larger run", "Mm <size=24>Mm</size>", 10.0f, true, 1},
	    {"a line break", "Mm\nMm Mm", 10.0f, true, 2},
	    {"wrapped at its width", "Mm Mm Mm", 45.0f, false, 2},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Text& label = Element<Text>({0.0f, 0.0f}, {c.Width, 10.0f});
		label.SetText(c.Text);
		label.SetFontSize(12.0f);
		label.SetColor(Color::white);
		ContentFitter& fitter = label.sceneObject().AddComponent<ContentFitter>();
		fitter.horizontalFit =
		    c.FitWidth ? ContentFitter::FitMode::PreferredSize : ContentFitter::FitMode::Unconstrained;
		fitter.verticalFit = ContentFitter::FitMode::PreferredSize;
		LayoutRebuilder::RebuildLayoutNow(label.rectTransform());
		const Rect size = label.rectTransform().rect();
		EXPECT_FLOAT_EQ(size.width, c.FitWidth ? label.preferredWidth() : c.Width);
		EXPECT_FLOAT_EQ(size.height, label.preferredHeight());
		const Ink ink = InkOf(RenderFrame());
		EXPECT_EQ(ink.Bands, c.Lines);
		// The ink reaches across the measured box, up to a glyph's side bearing, and never past it.
		EXPECT_LE(ink.Left, 2);
		EXPECT_LE(ink.Right, static_cast<int>(size.width));
		EXPECT_GE(ink.Right, static_cast<int>(size.width) - (c.FitWidth ? 3 : 12));
		EXPECT_LE(ink.Top, static_cast<int>(size.height));
		EXPECT_GE(ink.Top, static_cast<int>(size.height) - 4);
		Object::DestroyImmediate(&label.sceneObject());
	}
}

TEST_F(Labels, AccentedLettersOfTheWesternLanguagesHaveTheirOwnGlyphs) {
	const std::shared_ptr<Font> font = Font::Default();
	const char32_t letters[] = {
	    U'é', U'è', U'ê', U'ë', U'à', U'â', U'ç', U'î', U'ï', U'ô', U'ù', U'û', U'ü', U'ÿ',
	    U'œ', U'Œ', U'É', U'Ÿ', U'ì', U'ò', U'Ì', U'Ò', U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ',
	    U'¿', U'¡', U'ä', U'ö', U'ß', U'Ä', U'Ö', U'Ü', U'«', U'»', U'€', U'’', U'…', U' ',
	};
	for (const char32_t letter : letters) {
		EXPECT_TRUE(font->HasGlyph(letter)) << static_cast<int>(letter);
	}
	EXPECT_FALSE(font->HasGlyph(U'😀'));
	// Neither DejaVu's baked ranges nor the CJK fallback hold Ethiopic.
	EXPECT_FALSE(font->HasGlyph(U'ሀ'));
}

TEST_F(Labels, Utf8TextDrawsItsLettersAndMalformedBytesNeverCrash) {
	Text& label = Element<Text>({0.5f, 0.5f}, {60.0f, 40.0f});
	label.SetFontSize(24.0f);
	label.SetText("e");
	const Ink plain = InkOf(RenderFrame());
	label.SetText("\xC3\xA9");
	const Ink accented = InkOf(RenderFrame());
	// The accent stands above the letter; decoding the two bytes as Latin-1 would draw two glyphs, far wider.
	EXPECT_GT(accented.Top, plain.Top + 2);
	EXPECT_LT(accented.Right - accented.Left, (plain.Right - plain.Left) * 3 / 2);
	const char* malformed[] = {"\xC3", "\xFF\xFE\xA9", "\xF0\x9F\x98\x80", "\xED\xA0\x80", "a\xE2\x82"};
	for (const char* text : malformed) {
		SCOPED_TRACE(text);
		label.SetText(text);
		// Each bad sequence or missing character shows the font's box.
		EXPECT_GT(InkOf(RenderFrame()).Pixels, 20);
	}
}

// Sprites come from a Resources folder of the test's own; each test names its sprites apart, as loads are kept.
class UiSprites : public UiDrawing {
protected:
	void SetUp() override {
		m_Environment.Set("BRENK_ASSETS_DIR", (m_Folder.Path() / "assets").string());
		Resources::ResetForTests();
		UiDrawing::SetUp();
	}
	void TearDown() override {
		UiDrawing::TearDown();
		Resources::ResetForTests();
	}

	// A 4 x 4 PNG, left half red, right half green.
	void WriteHalves(const std::string& name) const {
		std::filesystem::create_directories(m_Folder.Path() / "assets" / "Resources");
		Texture2D halves(4, 4, TextureFormat::RGBA32, false);
		for (int y = 0; y < 4; ++y) {
			for (int x = 0; x < 4; ++x) {
				halves.SetPixel(x, y, x < 2 ? Color::red : Color::green);
			}
		}
		ASSERT_TRUE(halves.SavePng((m_Folder.Path() / "assets" / "Resources" / (name + ".png")).string()));
	}

	TemporaryFolder m_Folder;
	ScopedEnvironment m_Environment;
};

TEST_F(UiSprites, ImageWithASpriteNameDrawsTheSprite) {
	WriteHalves("HalvesImage");
	Image& image = Element<Image>({0.0f, 0.0f}, {40.0f, 40.0f});
	image.SetSprite("HalvesImage");
	RgbaImage frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, 5, 20), RED);
	EXPECT_EQ(PixelAt(frame, 35, 20), GREEN);
	EXPECT_EQ(PixelAt(frame, 45, 20), BLACK);
	// A fill shows its part of the sprite, not the whole sprite squeezed.
	image.SetType(Image::Type::Filled);
	image.SetFillMethod(Image::FillMethod::Horizontal);
	image.SetFillOrigin(1);
	image.SetFillAmount(0.5f);
	frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, 5, 20), BLACK);
	EXPECT_EQ(PixelAt(frame, 25, 20), GREEN);
	EXPECT_EQ(PixelAt(frame, 35, 20), GREEN);
}

TEST_F(UiSprites, MissingSpriteDrawsThePlainColourAndWarnsOnce) {
	LogCapture log;
	Image& image = Element<Image>({0.0f, 0.0f}, {40.0f, 40.0f});
	image.SetSprite("NoSuchSprite");
	image.SetColor(Color::red);
	RenderFrame();
	EXPECT_EQ(PixelAt(RenderFrame(), 20, 20), RED);
	EXPECT_EQ(log.Count(LogType::Warning, "[Resources] No resource named \"NoSuchSprite.png\""), 1);
}

TEST_F(UiSprites, InlineSpriteInALabelDrawsInItsSquare) {
	if (Font::Default() == nullptr) {
		GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
	}
	WriteHalves("HalvesInline");
	Text& label = Element<Text>({0.0f, 0.0f}, {60.0f, 30.0f});
	label.SetFontSize(20.0f);
	label.SetAlignment(TextAnchor::MiddleLeft);
	label.SetText("<sprite name=\"HalvesInline\">");
	const RgbaImage frame = RenderFrame();
	// A 20-pixel square at the left of the line: red then green, nothing after it.
	EXPECT_EQ(PixelAt(frame, 4, 15), RED);
	EXPECT_EQ(PixelAt(frame, 15, 15), GREEN);
	EXPECT_EQ(PixelAt(frame, 30, 15), BLACK);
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
