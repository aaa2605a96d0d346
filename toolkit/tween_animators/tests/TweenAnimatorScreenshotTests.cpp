#include "TweenAnimatorTestScene.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace Tarvo::TweenAnimators::Testing {
namespace {
using Engine::SceneObject;
using Settings = TweenAnimatorSettings;
constexpr int WIDTH = 180;
constexpr int HEIGHT = 320;

struct Pixel {
	int R, G, B;
};

Pixel PixelAt(const Engine::RgbaImage& image, const int x, const int yFromBottom) {
	const std::uint8_t* pixel = image.At(x, image.Height - 1 - yFromBottom);
	return {pixel[0], pixel[1], pixel[2]};
}

// A square image of size pixels whose centre sits at (x, y) pixels from the canvas's lower left.
Engine::Image& Square(Engine::Canvas& canvas, const char* name, const float x, const float y, const float size) {
	SceneObject& object = SceneObject::Create(name);
	Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
	rect.SetParent(&canvas.transform(), false);
	rect.SetAnchorMin({0.0f, 0.0f});
	rect.SetAnchorMax({0.0f, 0.0f});
	rect.SetPivot({0.5f, 0.5f});
	rect.SetSizeDelta({size, size});
	rect.SetAnchoredPosition({x, y});
	return object.AddComponent<Engine::Image>();
}
} // namespace

// Draws through a real GL context; skips where none can be made. The frame is kept as TweenAnimatorsMidPlay.png in
// the test's working folder, to be looked at.
TEST(TweenAnimatorScreenshot, FillColourAndPathAnimatorsMidPlay) {
	TweenAnimatorScene scene;
	const std::unique_ptr<Engine::Display> display =
	    Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
	if (display == nullptr) {
		GTEST_SKIP() << "No OpenGL context can be made on this machine";
	}
	Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
	Engine::Camera& camera = SceneObject::Create("Camera").AddComponent<Engine::Camera>();
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor(Engine::Color(0.1f, 0.1f, 0.15f, 1.0f));
	Engine::Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();

	Engine::Image& bar = Square(canvas, "Bar", 90.0f, 270.0f, 120.0f);
	bar.SetType(Engine::Image::Type::Filled);
	bar.SetFillMethod(Engine::Image::FillMethod::Horizontal);
	bar.SetColor(Engine::Color(1.0f, 0.2f, 0.2f, 1.0f));
	scene.Add(bar.sceneObject(), [](Settings& s) {
		s.m_AnimationType = TweenAnimatorType::Fill;
		s.m_SpecifyStartEndValues = true;
		s.m_StartFloat = 0.0f;
		s.m_Amplitude = 1.0f;
		s.m_Duration = 1.0f;
	});
	Engine::Image& lamp = Square(canvas, "Lamp", 90.0f, 160.0f, 60.0f);
	lamp.SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
	scene.Add(lamp.sceneObject(), [](Settings& s) {
		s.m_AnimationType = TweenAnimatorType::Color;
		s.m_TargetColor = {0.0f, 1.0f, 0.0f, 1.0f};
		s.m_Duration = 1.0f;
	});
	Engine::Image& balloon = Square(canvas, "Balloon", 90.0f, 60.0f, 16.0f);
	balloon.SetColor(Engine::Color(0.3f, 0.5f, 1.0f, 1.0f));
	scene.Add(balloon.sceneObject(), [](Settings& s) {
		s.m_AnimationType = TweenAnimatorType::Path;
		s.m_PredefinedPath = TweenAnimatorPath::Path::Infinite8Loop;
		s.m_Amplitude = 30.0f;
		s.m_Duration = 4.0f;
	});

	// Half-way: frames of 0.05 s; the last one is drawn after the tween phase.
	for (int frame = 0; frame < 10; ++frame) {
		display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
		scene.Loop.Step(1);
		display->Present();
	}
	const Engine::RgbaImage image = display->ReadPixels();
	EXPECT_TRUE(image.SavePng("TweenAnimatorsMidPlay.png"));
	Engine::SceneRenderer::Detach();

	const Pixel filled = PixelAt(image, 40, 270);
	const Pixel empty = PixelAt(image, 140, 270);
	EXPECT_GT(filled.R, 200) << "the left half of the bar is filled";
	EXPECT_LT(empty.R, 60) << "its right half not yet";
	const Pixel lampColour = PixelAt(image, 90, 160);
	EXPECT_NEAR(lampColour.R, 128, 6) << "half-way from white to green";
	EXPECT_GT(lampColour.G, 240);
	// An eighth of the way along the figure eight: the balloon has left its start for the lower left.
	const Pixel start = PixelAt(image, 90, 60);
	EXPECT_LT(start.B, 100);
}
} // namespace Tarvo::TweenAnimators::Testing
