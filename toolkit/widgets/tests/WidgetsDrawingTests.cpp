/*
 * Renders touch widgets offscreen and checks single pixels of the resulting frame. The fixture
 * sets up loop, display, camera and touch screen, and each test builds its widget from plain
 * coloured rectangles. The joystick test calls the widgets directly, while the hand test scripts
 * touches that reach the widget through the input device as frames pass. Pixel positions use the
 * same coordinates as touches, with y growing upward, so expected places follow from the finger's
 * position and the sizes of the rectangles.
 */
#include "JoystickTestSupport.h"

#include "toolkit/widgets/FollowingHandUI.h"
#include "toolkit/widgets/MovableVirtualJoystick.h"
#include "toolkit/widgets/StretchableJoystick.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Tarvo::Widgets::Testing {
namespace {
using Engine::Color;
using Engine::Testing::PixelAt;
using Engine::Testing::Rgba;

constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;
constexpr Rgba WHITE{255, 255, 255, 255};
constexpr Rgba CYAN{0, 255, 255, 255};
constexpr Rgba ORANGE{255, 128, 0, 255};

// Draws a portrait screen offscreen; tests skip where no OpenGL context can be made.
class WidgetsDrawing : public ::testing::Test {
protected:
	// A skip returns from here before the camera and touch screen are made. TearDown still runs,
	// and resetting an empty optional or pointer does nothing.
	void SetUp() override {
		m_Loop.emplace(0.02f);
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		// Eight-bit colours turn this into 38, 38, 51, the value the tests look for where nothing
		// is drawn.
		camera.SetBackgroundColor(Color(0.15f, 0.15f, 0.2f, 1.0f));
		m_Screen.emplace(WIDTH, HEIGHT);
	}
	void TearDown() override {
		// The renderer is detached while scene and display still exist, and the display is
		// released last.
		Engine::SceneRenderer::Detach();
		m_Screen.reset();
		m_Loop.reset();
		m_Display.reset();
	}

	Engine::RgbaImage RenderFrame(const std::string& name) {
		return Engine::Testing::RenderAndKeep(*m_Display, *m_Loop, name);
	}
	Engine::Image& Painted(Engine::RectTransform& rect, const Color& color) {
		Engine::Image& image = rect.sceneObject().AddComponent<Engine::Image>();
		image.SetColor(color);
		// Painted shapes are no raycast targets, so they cannot catch a touch meant for the
		// widget.
		image.SetRaycastTarget(false);
		return image;
	}

	std::optional<Engine::Testing::TestLoop> m_Loop;
	std::unique_ptr<Engine::Display> m_Display;
	std::optional<TouchScreen> m_Screen;
};

TEST_F(WidgetsDrawing, BothJoysticksDragged) {
	Engine::Transform& canvas = m_Screen->Canvas.transform();
	// Left half: a movable joystick whose base jumps under the press; its knob stops on the 60-unit rim.
	Engine::RectTransform& left = Rectangle("Left", canvas, {0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f});
	// Inactive until its fields are set, so the joystick first becomes active with base and stick
	// in place. The other widgets are built in the same way.
	left.sceneObject().SetActive(false);
	Engine::RectTransform& base = Rectangle("Base", left, {0.0f, 0.0f}, {0.0f, 0.0f}, {120.0f, 120.0f});
	Painted(base, Color(0.5f, 0.5f, 0.5f, 1.0f));
	Engine::RectTransform& stick = Rectangle("Stick", base, {0.5f, 0.5f}, {0.5f, 0.5f}, {50.0f, 50.0f});
	Painted(stick, Color::white);
	MovableVirtualJoystick& movable = left.sceneObject().AddComponent<MovableVirtualJoystick>();
	movable.m_Joystick = &base;
	movable.m_Stick = &stick;
	movable.m_MoveJoystickOnAnchor = true;
	left.sceneObject().SetActive(true);
	// Right half: a stretchable joystick, 40 wide, growing from just below the press toward the finger.
	Engine::RectTransform& right = Rectangle("Right", canvas, {0.5f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
	right.sceneObject().SetActive(false);
	Engine::RectTransform& band = Rectangle("Band", right, {0.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 40.0f});
	// With the pivot at the middle of the lower edge, a taller band grows upward and its foot
	// stays put.
	band.SetPivot({0.5f, 0.0f});
	// The image starts switched off, so the cyan pixel checked below also proves that the joystick
	// shows the band.
	Painted(band, Color::cyan).SetEnabled(false);
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("UI/Default"));
	material->SetFloat("_UnstretchedArea", 0.5f);
	StretchableJoystick& stretchable = right.sceneObject().AddComponent<StretchableJoystick>();
	stretchable.m_Joystick = &band;
	stretchable.m_Material = material;
	right.sceneObject().SetActive(true);

	movable.AnchorOnScreen({90.0f, 200.0f});
	// The finger is 60 right and 60 up, about 85 away. Held to 60, the knob moves 42.4 along each
	// axis and its centre lands near (132, 242).
	movable.MoveTo({150.0f, 260.0f});
	stretchable.AnchorOnScreen({270.0f, 200.0f});
	// The band's foot is half its width below the press, at 180. It reaches as far past the
	// finger, to 420, so it is 240 high.
	stretchable.StretchTo({270.0f, 400.0f});
	const Engine::RgbaImage frame = RenderFrame("joysticks_dragged");

	EXPECT_EQ(PixelAt(frame, 132, 242), WHITE) << "the knob on the rim toward the finger";
	// Fifty left of the press is inside the base, whose half width is 60, and clear of the knob,
	// which starts near x = 107.
	EXPECT_EQ(PixelAt(frame, 90 - 50, 200), (Rgba{128, 128, 128, 255})) << "the base under the press";
	EXPECT_EQ(PixelAt(frame, 270, 300), CYAN);
	EXPECT_EQ(PixelAt(frame, 270, 430), (Rgba{38, 38, 51, 255})) << "the band ends 240 above its foot at 180";
	// The ratio is height over width, 240 / 40.
	EXPECT_FLOAT_EQ(material->GetFloat("_Ratio"), 6.0f);
}

TEST_F(WidgetsDrawing, TheHandFollowsTheFinger) {
	// The manager is a shared instance, so the input device given to it here is taken away again
	// after the frame is drawn.
	Controls::ControlManager::Instance().SetDevice(&Engine::Input::Device(), &Engine::Screen::Device());
	Engine::SceneObject& handObject = Engine::SceneObject::Create("Hand");
	handObject.SetActive(false);
	Engine::RectTransform& parent =
	    Rectangle("HandParent", m_Screen->Canvas.transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
	Engine::Image& image = Painted(Rectangle("HandImage", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 90.0f}),
	                               Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
	// Starts hidden; the orange pixel below requires the hand to switch its image on by itself.
	image.SetEnabled(false);
	FollowingHandUI& hand = handObject.AddComponent<FollowingHandUI>();
	hand.m_HandParentTransform = &parent;
	hand.m_HandImage = &image;
	hand.m_SelfUpdate = true;
	handObject.SetActive(true);

	// Script entries are tied to frame numbers, so the press has to be set for a frame that has
	// not run yet.
	const int frame = m_Loop->Frame() + 1;
	m_Screen->Script.Press(frame, 0, {120.0f, 300.0f});
	m_Screen->Script.Move(frame + 1, 0, {220.0f, 380.0f});
	// Twenty frames of 0.02 s give the hand 0.4 s to come to rest at the finger before the frame
	// is drawn.
	m_Loop->Step(20);
	const Engine::RgbaImage shot = RenderFrame("following_hand");
	Controls::ControlManager::Instance().SetDevice(nullptr, &Engine::Screen::Device());

	EXPECT_EQ(PixelAt(shot, 220, 380), ORANGE);
	// The image is 90 high and centred on the finger, so it ends 45 above and a pixel 50 above
	// shows the background.
	EXPECT_EQ(PixelAt(shot, 220, 380 + 50), (Rgba{38, 38, 51, 255}));
	EXPECT_EQ(PixelAt(shot, 120, 300), (Rgba{38, 38, 51, 255})) << "nothing left at the press";
}
} // namespace
} // namespace Tarvo::Widgets::Testing
