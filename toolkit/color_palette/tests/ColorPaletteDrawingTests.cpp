/*
 * Renders a linked sprite and a linked UI image before and after a palette load and compares
 * single pixels. The first frame must show the table's colours, painted when the linkers were
 * enabled. The second must show the palette's, and since only the load happens in between, the
 * change has to travel through the manager's event.
 */
#include "ColorPaletteTestSupport.h"

#include "toolkit/color_palette/ColorPaletteLinker.h"

#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/RenderTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace Tarvo::ColorPalette::Testing {
namespace {
using Engine::Color;
using Engine::Testing::PixelAt;
using Engine::Testing::Rgba;

class ColorPaletteDrawing : public Engine::Testing::RenderTest {};

TEST_F(ColorPaletteDrawing, LinkedSpriteAndImageShowTheLoadedPalette) {
	if (IsSkipped()) {
		return;
	}
	Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
	ColorPaletteManager& manager = AddManager();
	// Adds the palette at index 0 without loading it, so the first frame still shows the table's
	// red and blue.
	manager.InitializeNewData(Palette(Color::green, Color(1.0f, 1.0f, 0.0f, 1.0f)));

	m_Camera->SetOrthographic(true);
	// The size is half the view's height, so 3 units fill HEIGHT. The sprite's centre at y 0.5
	// therefore lies HEIGHT / 6 above the middle, where spriteY samples it.
	m_Camera->SetOrthographicSize(1.5f);
	auto texture = std::make_shared<Engine::Texture2D>(8, 8);
	// All 8 x 8 pixels are white, so the colour on screen is the linker's colour alone.
	texture->SetPixels(std::vector<Color>(64, Color::white));
	texture->Apply();
	// Linkers paint when enabled: their objects wake once the identifiers are set.
	Engine::SceneObject& spriteObject = Engine::SceneObject::Create("Sprite");
	spriteObject.SetActive(false);
	spriteObject.transform().SetPosition({0.0f, 0.5f, 5.0f});
	spriteObject.AddComponent<Engine::SpriteRenderer>().SetSprite(
	    Engine::Sprite::Create(texture, {0.0f, 0.0f, 8.0f, 8.0f}, {0.5f, 0.5f}, 8.0f));
	spriteObject.AddComponent<ColorPaletteLinker>().m_ColorID = RED_ID;

	Engine::SceneObject& imageObject = Engine::SceneObject::Create("Image");
	imageObject.SetActive(false);
	Engine::RectTransform& rect = imageObject.AddComponent<Engine::RectTransform>();
	rect.SetParent(&Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>().transform(), false);
	// Anchors and pivot at the bottom centre, with a height of 16 and an offset of 4, put the
	// image at rows 4 to 20, around the row 10 sampled below.
	rect.SetAnchorMin({0.5f, 0.0f});
	rect.SetAnchorMax({0.5f, 0.0f});
	rect.SetPivot({0.5f, 0.0f});
	rect.SetSizeDelta({32.0f, 16.0f});
	rect.SetAnchoredPosition({0.0f, 4.0f});
	imageObject.AddComponent<Engine::Image>();
	imageObject.AddComponent<ColorPaletteLinker>().m_ColorID = SKY_ID;
	// Waking the objects enables their linkers, which now find RED_ID and SKY_ID set and paint
	// from the table.
	spriteObject.SetActive(true);
	imageObject.SetActive(true);

	// The sprite covers the middle of the upper half, the image a strip near the bottom.
	const int spriteY = HEIGHT / 2 + HEIGHT / 6;
	const Engine::RgbaImage before = Engine::Testing::RenderAndKeep(*m_Display, *m_Loop, "palette_before");
	EXPECT_EQ(PixelAt(before, WIDTH / 2, spriteY), Engine::Testing::RED);
	EXPECT_EQ(PixelAt(before, WIDTH / 2, 10), (Rgba{0, 0, 255, 255}));
	// A point beside the sprite stays black, so the red comes from the sprite and not from a
	// filled frame.
	EXPECT_EQ(PixelAt(before, 2, spriteY), Engine::Testing::BLACK);

	manager.LoadColorPalette(0);
	const Engine::RgbaImage after = Engine::Testing::RenderAndKeep(*m_Display, *m_Loop, "palette_after");
	// Green and yellow occur only in the palette, so neither can be left over from the first
	// frame.
	EXPECT_EQ(PixelAt(after, WIDTH / 2, spriteY), Engine::Testing::GREEN);
	EXPECT_EQ(PixelAt(after, WIDTH / 2, 10), (Rgba{255, 255, 0, 255}));
}
} // namespace
} // namespace Tarvo::ColorPalette::Testing
