/*
 * Checks that characters the main font lacks come from a second font file, and what happens when
 * that file is missing or the glyph atlas runs full. The drawn case puts a label in the middle of
 * a canvas and compares whole frames, while the others ask the font directly. Glyphs are added to
 * the atlas when first asked for, so HasGlyph and Glyph change the font's state and the order of
 * the calls matters. Tests skip themselves where the fonts they need are not installed.
 */
#include "engine/input/Screen.h"
#include "engine/render/Font.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing_render/RenderTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Engine::Testing {
namespace {
constexpr const char* DEJAVU_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool FontsInstalled() {
	return std::filesystem::exists(DEJAVU_PATH) && std::filesystem::exists(Font::CJK_FALLBACK_PATH);
}

// Counts every pixel that is not pure black, so faint edge pixels count as well; it relies on the
// frame having a black background.
int InkedPixels(const RgbaImage& frame) {
	int inked = 0;
	for (int y = 0; y < frame.Height; ++y) {
		for (int x = 0; x < frame.Width; ++x) {
			const std::uint8_t* const pixel = frame.At(x, y);
			inked += pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0 ? 1 : 0;
		}
	}
	return inked;
}

class ChineseLabels : public RenderTest {
protected:
	void SetUp() override {
		RenderTest::SetUp();
		// A skip in the base class does not end this function, so it has to return before touching
		// a scene that may not be there.
		if (IsSkipped()) {
			return;
		}
		if (!FontsInstalled() || Font::Default() == nullptr) {
			GTEST_SKIP() << "DejaVu Sans or WenQuanYi Micro Hei is not installed (fonts-wqy-microhei)";
		}
		// The canvas is laid out from the screen's size, so this has to match the size of the
		// rendered frame.
		Screen::Device().SetSize(WIDTH, HEIGHT);
		Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
		SceneObject& object = SceneObject::Create("Label");
		RectTransform& rect = object.AddComponent<RectTransform>();
		rect.SetParent(&canvas.transform(), false);
		// With both anchors and the pivot at one half, an offset of zero puts the 60 x 60 label in
		// the exact middle of the frame.
		rect.SetAnchorMin({0.5f, 0.5f});
		rect.SetAnchorMax({0.5f, 0.5f});
		rect.SetPivot({0.5f, 0.5f});
		rect.SetSizeDelta({60.0f, 60.0f});
		rect.SetAnchoredPosition({0.0f, 0.0f});
		m_Label = &object.AddComponent<Text>();
		m_Label->SetFontSize(40.0f);
	}

	RgbaImage Draw(const std::string& text) {
		m_Label->SetText(text);
		return RenderFrame();
	}

	Text* m_Label = nullptr;
};

TEST_F(ChineseLabels, DrawTheirOwnGlyphsFromTheFallbackFace) {
	for (const char32_t letter : {U'关', U'卡', U'完', U'成', U'！', U'获', U'得'}) {
		EXPECT_TRUE(Font::Default()->HasGlyph(letter)) << static_cast<int>(letter);
	}
	// Two characters drawn as the missing-glyph box would come out the same.
	const RgbaImage gate = Draw("关");
	const RgbaImage card = Draw("卡");
	EXPECT_GT(InkedPixels(gate), 60);
	EXPECT_GT(InkedPixels(card), 60);
	EXPECT_NE(gate.Pixels, card.Pixels);
	// By now another glyph has joined the atlas, so equal pixels prove that the earlier one was
	// neither moved nor overwritten.
	EXPECT_EQ(Draw("关").Pixels, gate.Pixels) << "a glyph added once draws the same again";
}

TEST(FontFallback, AMissingFallbackLeavesTheFontWorkingWithTheBoxForWhatItLacks) {
	if (!std::filesystem::exists(DEJAVU_PATH)) {
		GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
	}
	LogCapture log;
	const std::shared_ptr<Font> font = Font::Load(DEJAVU_PATH, "/nonexistent/wqy-microhei.ttc");
	ASSERT_NE(font, nullptr);
	EXPECT_EQ(log.CountContaining(LogType::Warning, "/nonexistent/wqy-microhei.ttc"), 1);
	EXPECT_TRUE(font->HasGlyph(U'é'));
	EXPECT_FALSE(font->HasGlyph(U'关'));
	// Glyph returns a reference, and equal addresses mean that both characters share the one entry
	// for missing glyphs.
	EXPECT_EQ(&font->Glyph(U'关'), &font->Glyph(U'卡'));
}

TEST(FontFallback, AFullAtlasWarnsOnceAndKeepsTheGlyphsAlreadyAdded) {
	if (!FontsInstalled()) {
		GTEST_SKIP() << "DejaVu Sans or WenQuanYi Micro Hei is not installed (fonts-wqy-microhei)";
	}
	LogCapture log;
	const std::shared_ptr<Font> font = Font::Load(DEJAVU_PATH, Font::CJK_FALLBACK_PATH);
	ASSERT_NE(font, nullptr);
	// The reference is held while hundreds of glyphs are added and read again at the end, so
	// adding glyphs must not move existing entries in memory.
	const GlyphInfo& first = font->Glyph(U'一');
	const Rect firstUv = first.Uv;
	int added = 0;
	char32_t letter = U'一';
	// The CJK block holds far more characters than the atlas has room for.
	for (; letter < U'\u9FFF' && log.CountContaining(LogType::Warning, "is full") == 0; ++letter) {
		// HasGlyph does the adding here: it places the character in the atlas, and the loop ends
		// once that has caused the warning.
		added += font->HasGlyph(letter) ? 1 : 0;
	}
	EXPECT_GT(added, 200);
	// Proves that the loop was ended by the warning and not by running out of characters.
	EXPECT_LT(letter, U'\u9FFF');
	// The loop has already stepped past the character that failed, so this one and the next are
	// tried for the first time. They have to be refused without a second warning.
	EXPECT_FALSE(font->HasGlyph(letter + 1));
	EXPECT_EQ(&font->Glyph(letter + 2), &font->Glyph(U'\uFFFF'));
	EXPECT_EQ(log.CountContaining(LogType::Warning, "is full"), 1);
	EXPECT_EQ(first.Uv, firstUv);
	EXPECT_GT(first.Advance, 0.0f);
}
} // namespace
} // namespace Engine::Testing
