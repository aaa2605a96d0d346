/*
 * Tests the slider switch by its state, by its clicks and by its drawn pixels. SliderScene builds
 * one switch in the on position, with the status image at x -60 and the knob at 60, so turning it
 * off swaps the two. The tests step the loop to look at the switch before, during and after its
 * 0.3 s fade. The drawing test renders off screen and is skipped when no display can be made.
 */
#include "meta_packages/template_core/SettingsSliderButton.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using Engine::Color;
using Engine::Vector3;
using Engine::Testing::PixelAt;
using Engine::Testing::Rgba;
using Tarvo::Templates::Core::SettingsSliderButton;

namespace {
constexpr int WIDTH = 320;
constexpr int HEIGHT = 160;
const Color ON_COLOR{0.1f, 0.7f, 0.2f, 1};
const Color OFF_COLOR{0.5f, 0.5f, 0.5f, 1};

// Makes a square image. The position is set after the parent, so it holds as a local offset from
// the parent's middle.
Engine::Image& AddBox(Engine::SceneObject& object, Engine::Transform& parent, const float size, const Vector3& at,
                      const Color& color) {
	object.transform().SetParent(&parent);
	Engine::Image& image = object.AddComponent<Engine::Image>();
	image.rectTransform().SetSizeDelta({size, size});
	object.transform().SetLocalPosition(at);
	image.SetColor(color);
	return image;
}

// An overlay canvas filling the screen with one switch in its middle, authored "on": status image (white) on the
// left, knob (dark) on the right.
struct SliderScene {
	SliderScene() {
		Engine::SceneObject& root = Engine::SceneObject::Create("Canvas");
		root.AddComponent<Engine::Canvas>();
		Engine::SceneObject& slider = Engine::SceneObject::Create("Slider");
		// Inactive until its fields are set: Awake reads the positions of the status image and
		// knob, and would find empty handles if it ran when the component is added.
		slider.SetActive(false);
		Engine::Image& background = AddBox(slider, root.transform(), 1, {}, ON_COLOR);
		// Replaces the square of side 1 made by AddBox with the real 200 by 80 background.
		background.rectTransform().SetSizeDelta({200, 80});
		Button = &slider.AddComponent<Engine::Button>();
		Engine::Shadow& shadow = slider.AddComponent<Engine::Shadow>();
		Engine::SceneObject& status = Engine::SceneObject::Create("Status");
		Engine::SceneObject& knob = Engine::SceneObject::Create("Knob");
		Switch = &slider.AddComponent<SettingsSliderButton>();
		Switch->m_StatusImage = &AddBox(status, slider.transform(), 50, {-60, 0, 0}, Color{1, 1, 1, 1});
		Switch->m_CircleImage =
		    &AddBox(knob, slider.transform(), 70, {60, 0, 0}, Color{0.1f, 0.1f, 0.1f, 1}).rectTransform();
		Switch->m_BackgroundImage = &background;
		Switch->m_BackgroundShadow = &shadow;
		Switch->m_OnColor = ON_COLOR;
		Switch->m_OffColor = OFF_COLOR;
		Switch->m_OnShadowColor = Color{0, 0.3f, 0, 1};
		Switch->m_OffShadowColor = Color{0.2f, 0.2f, 0.2f, 1};
		slider.SetActive(true);
	}

	[[nodiscard]] float KnobX() const { return Switch->m_CircleImage.Get()->localPosition().x; }
	[[nodiscard]] float StatusX() const {
		return Switch->m_StatusImage.Get()->sceneObject().transform().localPosition().x;
	}
	// Goes through the button rather than calling Toggle, so a button that isn't interactable can
	// swallow the click.
	void Click() const {
		Engine::PointerEventData click;
		Button->OnPointerClick(click);
	}

	Engine::Button* Button = nullptr;
	SettingsSliderButton* Switch = nullptr;
};

} // namespace

TEST(SliderSetValue, AnInstantSetShowsTheValueAtOnceAndRaisesNothing) {
	Engine::Testing::TestLoop loop;
	SliderScene scene;
	Engine::Testing::EventRecorder<bool> changes;
	const Engine::Subscription seen = scene.Switch->OnValueChanged.Subscribe(changes.Handler());
	// From on to off: the knob goes from 60 to -60 and the status image from -60 to 60, with no
	// loop step needed.
	scene.Switch->SetValue(false, true);
	EXPECT_EQ(scene.KnobX(), -60);
	EXPECT_EQ(scene.StatusX(), 60);
	EXPECT_EQ(scene.Switch->m_BackgroundImage.Get()->color(), OFF_COLOR);
	EXPECT_EQ(scene.Switch->m_BackgroundShadow.Get()->effectColor(), scene.Switch->m_OffShadowColor);
	EXPECT_TRUE(scene.Button->interactable());
	EXPECT_EQ(changes.Count(), 0u);
	EXPECT_FALSE(scene.Switch->On());
}

TEST(SliderToggle, AClickTogglesWithTheEventAndClicksDuringTheFadeDoNothing) {
	Engine::Testing::TestLoop loop;
	SliderScene scene;
	Engine::Testing::EventRecorder<bool> changes;
	const Engine::Subscription seen = scene.Switch->OnValueChanged.Subscribe(changes.Handler());
	scene.Click();
	// The event is raised at the click itself, before the fade has moved anything.
	ASSERT_EQ(changes.Count(), 1u);
	EXPECT_FALSE(std::get<0>(changes.Calls()[0]));
	loop.Step(5); // 0.1 s of the 0.3 s fade
	EXPECT_GT(scene.KnobX(), -60);
	EXPECT_LT(scene.KnobX(), 60);
	EXPECT_FALSE(scene.Button->interactable());
	scene.Click();
	EXPECT_EQ(changes.Count(), 1u) << "a click mid-fade";
	// 5 and 12 steps of 0.02 s make 0.34 s, past the end of the fade, so the button accepts clicks
	// again.
	loop.Step(12);
	EXPECT_EQ(scene.KnobX(), -60);
	EXPECT_EQ(scene.StatusX(), 60);
	EXPECT_EQ(scene.Switch->m_BackgroundImage.Get()->color(), OFF_COLOR);
	EXPECT_TRUE(scene.Button->interactable());
	// The second accepted click turns the switch back on, hence true.
	scene.Click();
	ASSERT_EQ(changes.Count(), 2u);
	EXPECT_TRUE(std::get<0>(changes.Calls()[1]));
}

TEST(SliderDrawing, OnOffAndMidFade) {
	// Held in an optional so it can be ended by hand before the display. Left to scope exit, the
	// display, declared later, would go first.
	std::optional<Engine::Testing::TestLoop> loop(std::in_place, 0.02f);
	std::unique_ptr<Engine::Display> display =
	    Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
	if (display == nullptr) {
		GTEST_SKIP() << "No OpenGL context can be made on this machine";
	}
	Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
	Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor(Color(1, 1, 1, 1));
	SliderScene scene;
	const int middle = HEIGHT / 2;
	const Engine::RgbaImage on = Engine::Testing::RenderAndKeep(*display, *loop, "settings_slider_on");
	// One canvas unit is one pixel here, so the knob's middle is at x 160 + 60 = 220. Its grey of
	// 0.1 becomes 0.1 * 255 = 25.5, drawn as 26.
	EXPECT_EQ(PixelAt(on, WIDTH / 2 + 60, middle), (Rgba{26, 26, 26, 255})) << "the knob on the right";
	EXPECT_EQ(PixelAt(on, WIDTH / 2 - 60, middle), (Rgba{255, 255, 255, 255})) << "the status image on the left";
	// At x 0 neither image covers the background: the status image ends at -35 and the knob starts
	// at 25. 30 pixels from the middle is still inside the background's half height of 40.
	EXPECT_EQ(PixelAt(on, WIDTH / 2, middle + 30), (Rgba{26, 178, 51, 255})) << "the on colour";

	scene.Switch->Toggle();
	// 6 steps are 0.12 s, less than half of the fade, so both colour and knob are on their way.
	// Only a difference is checked, not an exact value.
	loop->Step(6);
	const Engine::RgbaImage fading = Engine::Testing::RenderAndKeep(*display, *loop, "settings_slider_mid_fade");
	EXPECT_NE(PixelAt(fading, WIDTH / 2, middle + 30), PixelAt(on, WIDTH / 2, middle + 30));
	EXPECT_NE(PixelAt(fading, WIDTH / 2 + 60, middle), (Rgba{26, 26, 26, 255})) << "the knob left the right";

	// 15 more steps bring the time to at least 0.42 s, so the fade is over.
	loop->Step(15);
	const Engine::RgbaImage off = Engine::Testing::RenderAndKeep(*display, *loop, "settings_slider_off");
	EXPECT_EQ(PixelAt(off, WIDTH / 2 - 60, middle), (Rgba{26, 26, 26, 255})) << "the knob on the left";
	EXPECT_EQ(PixelAt(off, WIDTH / 2 + 60, middle), (Rgba{255, 255, 255, 255})) << "the status image on the right";
	EXPECT_EQ(PixelAt(off, WIDTH / 2, middle + 30), (Rgba{128, 128, 128, 255})) << "the off colour";
	// The order matters: the renderer lets go first, then the loop ends, and the display goes
	// last.
	Engine::SceneRenderer::Detach();
	loop.reset();
	display.reset();
}
