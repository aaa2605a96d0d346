/*
 * Builds small UI scenes in code, steps them through a fixed number of 0.05 s frames on an
 * offscreen display and compares chosen pixels with the colours that the layout predicts. The
 * fixture supplies the display, camera, canvas and loop; each test adds its own elements and then
 * advances time through the fixture's frame runner. Because the step is fixed, a frame count is
 * also a point in an animation. Most runs also leave a PNG for viewing by eye, while the
 * assertions cover just a few telling points.
 */
#include "toolkit/widgets/ButtonEventTrigger.h"
#include "toolkit/widgets/CanvasBannerMessage.h"
#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/FlashEffect.h"
#include "toolkit/widgets/FloatingText.h"
#include "toolkit/widgets/FloatingTextSpawner.h"
#include "toolkit/widgets/PerspectiveButton.h"
#include "toolkit/widgets/ScreenshotRegion.h"
#include "toolkit/widgets/ShinyEffect.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvo::Widgets {
namespace {
using Engine::Color;
using Engine::SceneObject;
// The size is used for both the display and the reported screen, and the scenes place elements in
// these pixels, so changing it means reworking the coordinates and the sampled points.
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;

// Channels run from 0 to 255, widened from bytes; alpha is dropped.
struct Pixel {
	int R, G, B;
};

// Layout counts y upward from the bottom while image rows count downward, so y is flipped here:
// with 640 rows, y = 160 reads row 479. x and y must lie inside the image.
Pixel PixelAt(const Engine::RgbaImage& image, const int x, const int yFromBottom) {
	const std::uint8_t* pixel = image.At(x, image.Height - 1 - yFromBottom);
	return {pixel[0], pixel[1], pixel[2]};
}

// An element of size whose centre sits at (x, y) pixels from its parent's lower left.
SceneObject& Element(Engine::Transform& parent, const char* name, const float x, const float y, const float width,
                     const float height) {
	SceneObject& object = SceneObject::Create(name);
	Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
	rect.SetParent(&parent, false);
	// With both anchors on the parent's lower left corner, the size delta is the full size and the
	// position is an offset from that corner. A child is therefore centred by giving it half the
	// parent's size: (110, 40) inside a 220 x 80 parent.
	rect.SetAnchorMin({0.0f, 0.0f});
	rect.SetAnchorMax({0.0f, 0.0f});
	rect.SetPivot({0.5f, 0.5f});
	rect.SetSizeDelta({width, height});
	rect.SetAnchoredPosition({x, y});
	return object;
}

Engine::Text& Label(SceneObject& object, const char* text, const float size, const Color& color) {
	Engine::Text& label = object.AddComponent<Engine::Text>();
	label.SetText(text);
	label.SetFontSize(size);
	label.SetColor(color);
	label.SetAlignment(Engine::TextAnchor::MiddleCenter);
	return label;
}

// Every widget of the package on one phone-sized canvas, mid-play.
class WidgetsScreenshot : public ::testing::Test {
protected:
	void SetUp() override {
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		// Skipping here keeps the test body from running, but TearDown is still called, which is
		// why it checks the display again.
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		m_Loop.Step();
		Engine::Camera& camera = SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		// Red and green come to about 25 of 255, the dark level that the "nothing drawn here"
		// checks rely on with their limit of 60.
		camera.SetBackgroundColor(Color(0.1f, 0.1f, 0.15f, 1.0f));
		m_Canvas = &SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
	}
	void TearDown() override {
		if (m_Display != nullptr) {
			// Detached while m_Display is still alive; the fixture's members are destroyed only
			// after TearDown.
			Engine::SceneRenderer::Detach();
		}
	}

	// Advances the scene by frames x 0.05 s and returns the pixels read after the last one.
	// Stepping happens between BeginFrame and Present so that what the loop draws lands in that
	// frame. Repeated calls carry on from the current state, so a test can look at a scene, change
	// it and look again.
	Engine::RgbaImage Run(const int frames) {
		for (int frame = 0; frame < frames; ++frame) {
			m_Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
			m_Loop.Step();
			m_Display->Present();
		}
		return m_Display->ReadPixels();
	}

	Engine::Testing::TestLoop m_Loop{0.05f};
	std::unique_ptr<Engine::Display> m_Display;
	Engine::Canvas* m_Canvas = nullptr;
};

TEST_F(WidgetsScreenshot, CountersTextsBurstShineAndBannerOnOneCanvas) {
	Engine::Transform& root = m_Canvas->transform();
	// A fixed seed makes the random choices drawn from the shared generator repeat from run to
	// run.
	Engine::SharedRandom::SetSeed(3);

	SceneObject& wallet = Element(root, "Wallet", 250.0f, 600.0f, 200.0f, 50.0f);
	Label(wallet, "", 36.0f, Color(1.0f, 0.85f, 0.2f, 1.0f));
	CountingText& counter = wallet.AddComponent<CountingText>();
	counter.m_Prefix = "$";
	counter.CountFromTo(0.0, 1250.0, 0.5f);

	SceneObject& coin = Element(root, "Coin", 0.0f, 0.0f, 24.0f, 24.0f);
	coin.AddComponent<Engine::Image>().SetColor(Color(1.0f, 0.8f, 0.1f, 1.0f));
	coin.SetActive(false);
	SceneObject& burstObject = Element(root, "Burst", 0.0f, 0.0f, 0.0f, 0.0f);
	// The spawner's object stays inactive until its pool, count and destination are set, so it
	// first becomes active fully configured. Spawn comes after activation. The same order is used
	// for the other widgets below that are switched off during setup.
	burstObject.SetActive(false);
	SpriteBurstSpawner& burst = burstObject.AddComponent<SpriteBurstSpawner>();
	burst.m_PooledObject = &coin;
	burst.m_InitialCount = 20;
	burst.m_DestinationTransform = &wallet.transform();
	burstObject.SetActive(true);
	burst.Spawn(20, 100.0, Engine::Vector3{180.0f, 300.0f, 0.0f});

	SceneObject& textTemplate = Element(root, "Floating", 0.0f, 0.0f, 160.0f, 50.0f);
	Label(textTemplate, "", 40.0f, Color::white);
	textTemplate.AddComponent<FloatingText>();
	textTemplate.SetActive(false);
	SceneObject& textsObject = Element(root, "Texts", 90.0f, 380.0f, 0.0f, 0.0f);
	textsObject.SetActive(false);
	FloatingTextSpawner& texts = textsObject.AddComponent<FloatingTextSpawner>();
	texts.m_TextTemplate = &textTemplate;
	texts.m_Duration = 2.0f;
	textsObject.SetActive(true);
	texts.Spawn("+25", Color(0.3f, 1.0f, 0.4f, 1.0f), Engine::Space::Self, nullptr);

	// The shine sweeps a masked button; the part of it beyond the button is clipped away.
	SceneObject& button = Element(root, "Button", 180.0f, 160.0f, 200.0f, 70.0f);
	button.AddComponent<Engine::Image>().SetColor(Color(0.2f, 0.4f, 0.9f, 1.0f));
	button.AddComponent<Engine::Mask>();
	button.SetActive(false);
	ShinyEffect& shine = button.AddComponent<ShinyEffect>();
	shine.m_Duration = 1.0f;
	shine.m_SpriteColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
	shine.m_SpriteAlpha = 0.8f;
	shine.m_SpriteRotation = 20.0f;
	button.SetActive(true);

	SceneObject& banner = Element(root, "Banner", 180.0f, 60.0f, 340.0f, 60.0f);
	banner.SetActive(false);
	// Centred at half of the banner's 340 x 60, the strip covers it exactly, and the message does
	// the same inside the strip.
	SceneObject& strip = Element(banner.transform(), "Strip", 170.0f, 30.0f, 340.0f, 60.0f);
	strip.AddComponent<Engine::Image>().SetColor(Color::black);
	SceneObject& message = Element(strip.transform(), "Message", 170.0f, 30.0f, 340.0f, 60.0f);
	Label(message, "Purchase restored", 28.0f, Color::white);
	CanvasBannerMessage& bannerMessage = banner.AddComponent<CanvasBannerMessage>();
	banner.SetActive(true);
	bannerMessage.ShowMessage("Purchase restored");

	// 0.3 s in: the count is on its way, the coins fly, the text rises, the shine is a third across.
	const Engine::RgbaImage image = Run(6);
	EXPECT_TRUE(image.SavePng("WidgetsSample.png"));

	// The button spans x = 80 to 280. The samples are x = 130, 50 pixels inside the left edge
	// where the shine should be; x = 270, near the right edge and still uncovered; and x = 50, 30
	// pixels outside. Plain button red is 0.2 x 255 = 51, hence the limit of 100.
	const Pixel shineInside = PixelAt(image, 180 - 100 + 50, 160);
	const Pixel buttonPlain = PixelAt(image, 180 + 90, 160);
	const Pixel outside = PixelAt(image, 180 - 100 - 30, 160);
	EXPECT_GT(shineInside.R, 150) << "the shine crosses the button";
	EXPECT_LT(buttonPlain.R, 100) << "the rest of the button is its own blue";
	EXPECT_LT(outside.R, 60) << "the shine is clipped at the button's edge";
}

TEST_F(WidgetsScreenshot, AFlashCoversTheScreenMidWay) {
	SceneObject& flashObject = SceneObject::Create("Flash");
	flashObject.AddComponent<Engine::Canvas>().SetSortingOrder(10);
	// The image on the canvas's own object covers the screen.
	flashObject.AddComponent<Engine::Image>();
	flashObject.AddComponent<FlashEffect>();
	flashObject.GetComponent<FlashEffect>()->Flash(0.4f, Color(1.0f, 0.9f, 0.6f, 1.0f));
	const Engine::RgbaImage image = Run(5);
	EXPECT_TRUE(image.SavePng("WidgetsFlash.png"));
	const Pixel middle = PixelAt(image, 180, 320);
	// At half opacity the background gives 12.75 and the flash 127.5, about 140 in all; the
	// tolerance accepts roughly 120 to 160.
	EXPECT_NEAR(middle.R, 0.1 * 255 * 0.5 + 255 * 0.5, 20) << "half-way down the fall";
}
TEST_F(WidgetsScreenshot, APressedPerspectiveButtonSinksOntoItsShadow) {
	Engine::Transform& root = m_Canvas->transform();
	SceneObject& buttonObject = Element(root, "Play", 180.0f, 320.0f, 220.0f, 80.0f);
	buttonObject.SetActive(false);
	SceneObject& body = Element(buttonObject.transform(), "Body", 110.0f, 40.0f, 220.0f, 80.0f);
	Engine::Image& background = body.AddComponent<Engine::Image>();
	background.SetColor(Color(0.2f, 0.8f, 0.3f, 1.0f));
	Engine::Shadow& shadow = body.AddComponent<Engine::Shadow>();
	shadow.SetEffectColor(Color(0.05f, 0.35f, 0.1f, 1.0f));
	shadow.SetEffectDistance({0.0f, -14.0f});
	Label(Element(body.transform(), "Caption", 110.0f, 40.0f, 220.0f, 80.0f), "PLAY", 40.0f, Color::white);
	PerspectiveButton& button = buttonObject.AddComponent<PerspectiveButton>();
	button.m_Body = body.GetComponent<Engine::RectTransform>();
	button.m_Background = &background;
	button.m_Shadow = &shadow;
	buttonObject.SetActive(true);
	// The raised picture must be taken before the press, since both come from the same live scene.
	const Engine::RgbaImage raised = Run(2);
	EXPECT_TRUE(raised.SavePng("PerspectiveButtonUp.png"));
	Engine::PointerEventData pointer;
	// The test adds no trigger itself, so it has to come with PerspectiveButton. Calling the
	// handler directly takes the place of real pointer input.
	buttonObject.GetComponent<ButtonEventTrigger>()->OnPointerDown(pointer);
	const Engine::RgbaImage pressed = Run(1);
	EXPECT_TRUE(pressed.SavePng("PerspectiveButtonPressed.png"));
	// The body's top edge comes down by the depth; its bottom covers where the shadow was.
	EXPECT_GT(PixelAt(raised, 180, 355).G, 150);
	// The raised body spans y = 280 to 360. Lowered by the shadow's 14 pixels it would span 266 to
	// 346, leaving the dark background at 355.
	EXPECT_LT(PixelAt(pressed, 180, 355).G, 60);
	// Body green is about 204 and shadow green about 89, so a value above 150 at y = 268 shows the
	// body there and not the shadow.
	EXPECT_GT(PixelAt(pressed, 180, 268).G, 150);
}

TEST_F(WidgetsScreenshot, ARegionCapturesTheDrawnPatternUnderIt) {
	Engine::Transform& root = m_Canvas->transform();
	Element(root, "Red", 90.0f, 320.0f, 180.0f, 640.0f).AddComponent<Engine::Image>().SetColor(Color::red);
	Element(root, "Green", 270.0f, 320.0f, 180.0f, 640.0f).AddComponent<Engine::Image>().SetColor(Color::green);
	// 40 x 20 pixels across the boundary, and a strip that runs off the top of the screen.
	ScreenshotRegion& region = Element(root, "Region", 180.0f, 100.0f, 40.0f, 20.0f).AddComponent<ScreenshotRegion>();
	ScreenshotRegion& top = Element(root, "Top", 100.0f, 640.0f, 20.0f, 40.0f).AddComponent<ScreenshotRegion>();
	std::shared_ptr<Engine::Texture2D> captured;
	std::shared_ptr<Engine::Texture2D> topCaptured;
	// The callbacks write to locals by reference, so those must outlive the routines; both are
	// expected to have fired by the end of the single frame run below.
	region.StartRoutine(region.TakeScreenshotWithCallback(
	    [&captured](std::shared_ptr<Engine::Texture2D> texture) { captured = std::move(texture); }));
	top.StartRoutine(top.TakeScreenshotWithCallback(
	    [&topCaptured](std::shared_ptr<Engine::Texture2D> texture) { topCaptured = std::move(texture); }));
	static_cast<void>(Run(1));
	ASSERT_NE(captured, nullptr);
	EXPECT_EQ(captured->width(), 40);
	EXPECT_EQ(captured->height(), 20);
	// The region starts at x = 160 and the colours meet at 180, so texture column 5 is screen x =
	// 165, in red, and column 35 is x = 195, in green.
	EXPECT_GT(captured->GetPixel(5, 10).r, 0.9f);
	EXPECT_LT(captured->GetPixel(5, 10).g, 0.1f);
	EXPECT_GT(captured->GetPixel(35, 10).g, 0.9f);
	ASSERT_NE(topCaptured, nullptr);
	// The strip spans y = 620 to 660 on a 640-pixel screen, which leaves 20 rows.
	EXPECT_EQ(topCaptured->height(), 20) << "only the half inside the screen";
	// Comparing shared pointers tests for the same texture object, not for equal pixels.
	EXPECT_EQ(region.TakeScreenshot(), captured) << "the same texture every time";
}
} // namespace
} // namespace Tarvo::Widgets
