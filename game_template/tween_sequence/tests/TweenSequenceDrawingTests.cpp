/*
 * Renders a sliding panel offscreen and checks single pixels, covering the path from JSON asset
 * through director and player to the drawn frame. The sequence is stepped by a fixed 0.1 s, with
 * one picture taken halfway and one after the end. Two sample points tell the states apart: one is
 * covered only on the way in, the other only at rest. Without an OpenGL context the test is
 * skipped.
 */
#include "game_template/tween_sequence/TweenSequenceDirector.h"
#include "game_template/tween_sequence/TweenTimelineAsset.h"
#include "game_template/tween_sequence/TweenTimelineKinds.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Quennel::TweenSequence {
namespace {
using Engine::Testing::PixelAt;
using Engine::Testing::Rgba;

constexpr int WIDTH = 400;
constexpr int HEIGHT = 300;

TEST(TweenSequenceDrawing, APanelSlidesInFromTheLeftMidSequence) {
	// Held in an optional so that it can be destroyed by hand before the display at the end of the
	// test.
	std::optional<Engine::Testing::TestLoop> loop(std::in_place, 0.1f);
	std::unique_ptr<Engine::Display> display =
	    Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
	if (display == nullptr) {
		GTEST_SKIP() << "No OpenGL context can be made on this machine";
	}
	TweenTimelineKinds::Register();
	Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
	Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor(Engine::Color(0.1f, 0.1f, 0.15f, 1.0f));
	Engine::Canvas& canvas = Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
	Engine::SceneObject& panel = Engine::SceneObject::Create("Panel");
	Engine::RectTransform& rect = panel.AddComponent<Engine::RectTransform>();
	rect.SetParent(&canvas.transform(), false);
	// At rest in the middle of the 400 pixel wide screen, the panel covers x from 100 to 300. So x
	// = 40 lies outside its final place and x = 290 inside it.
	rect.SetSizeDelta({200.0f, 150.0f});
	panel.AddComponent<Engine::Image>().SetColor({0.9f, 0.3f, 0.2f, 1.0f});

	auto asset = std::make_shared<TweenTimelineAsset>();
	// No animation type is given, so the clip keeps its default, TranslateOutOfScreen.
	asset->Read(*Engine::Json::Parse(R"({"tracks": [{"kind": "TweenTimelineTrack", "clips": [
	  {"kind": "TweenTimelineClip", "start": 0, "length": 1, "fields": {"m_AffectedTransform": "Panel",
	   "m_SetInitialValuesAtStart": true, "m_BooleanParameter": true, "m_ScreenDirectionParameter": "Left"}}]}]})"),
	            "SlideIn");
	Engine::SceneObject& director = Engine::SceneObject::Create("Director");
	Engine::SequencePlayer& player = director.AddComponent<Engine::SequencePlayer>();
	player.m_Asset = asset;
	// Binds the name used in the clip's m_AffectedTransform; CreateBehaviour resolves it through
	// these references.
	player.m_References.Set("Panel", panel);
	director.AddComponent<TweenSequenceDirector>().Play();
	loop->Step(5);
	const Engine::RgbaImage middle = Engine::Testing::RenderAndKeep(*display, *loop, "tween_sequence_slide_in_middle");
	// The camera's background in bytes: 0.1 * 255 = 25.5 gives 26, and 0.15 * 255 = 38.25 gives
	// 38.
	const Rgba background{26, 26, 38, 255};
	EXPECT_NE(PixelAt(middle, 40, HEIGHT / 2), background) << "the panel has come in from the left edge";
	EXPECT_EQ(PixelAt(middle, WIDTH / 2 + 90, HEIGHT / 2), background) << "not yet at its place";
	// Together with the first five steps this makes 1.1 s, just past the one-second clip.
	loop->Step(6);
	const Engine::RgbaImage end = Engine::Testing::RenderAndKeep(*display, *loop, "tween_sequence_slide_in_end");
	EXPECT_NE(PixelAt(end, WIDTH / 2 + 90, HEIGHT / 2), background);
	EXPECT_EQ(PixelAt(end, 40, HEIGHT / 2), background);
	// Teardown order matters: the renderer detaches first, then the loop goes while the display
	// still exists, and the display goes last.
	Engine::SceneRenderer::Detach();
	loop.reset();
	display.reset();
}
} // namespace
} // namespace Quennel::TweenSequence
