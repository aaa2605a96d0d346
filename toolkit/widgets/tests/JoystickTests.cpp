/*
 * Tests two touch joysticks, one with a knob held inside a circle and one with an image that
 * stretches toward the finger. Each fixture builds its controls under an inactive touch area,
 * wires them up and then activates it. Tests either call AnchorOnScreen, the move method and
 * Release directly, in that order, or script touches that arrive through the event system. Direct
 * calls change the geometry at once, while move events and the relaxing of the stretched image
 * need frames.
 */
#include "JoystickTestSupport.h"

#include "toolkit/widgets/MovableVirtualJoystick.h"
#include "toolkit/widgets/NonDrawingGraphic.h"
#include "toolkit/widgets/StretchableJoystick.h"

#include "engine/render/Shader.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing/VectorExpectations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo::Widgets::Testing {
namespace {
using Engine::Vector2;

// The tolerance absorbs rounding in the conversions between screen and canvas coordinates.
void ExpectVector(const Vector2& actual, const Vector2& expected) {
	EXPECT_NEAR(actual.x, expected.x, 1e-3f);
	EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A 1000 x 1000 screen whose whole canvas is the touch area; the base is 200 wide (radius 100), its lower-left anchor
// at the screen's origin, placed at (200, 200); the knob sits in the base's centre.
class MovableJoystickTest : public ::testing::Test {
protected:
	MovableJoystickTest() {
		Engine::RectTransform& area =
		    Rectangle("Area", m_Screen.Canvas.transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
		// Keeps the joystick from starting until its base, knob and listeners are in place.
		area.sceneObject().SetActive(false);
		m_Base = &Rectangle("Base", area, {0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 200.0f}, {200.0f, 200.0f});
		m_Stick = &Rectangle("Stick", *m_Base, {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 60.0f});
		m_Joystick = &area.sceneObject().AddComponent<MovableVirtualJoystick>();
		m_Joystick->m_Joystick = m_Base;
		m_Joystick->m_Stick = m_Stick;
		// The returned subscriptions are stored so that the listeners stay connected for the whole
		// test.
		m_Subscriptions.push_back(m_Joystick->OnJoystickPressed.Subscribe([this] { m_Heard.push_back("pressed"); }));
		m_Subscriptions.push_back(m_Joystick->OnJoystickMove.Subscribe([this](const Vector2 direction) {
			// Records only x, as a whole percentage cut toward zero: a direction of (0.5, 0) is
			// heard as "move 50".
			m_Heard.push_back("move " + std::to_string(static_cast<int>(direction.x * 100)));
		}));
		m_Subscriptions.push_back(m_Joystick->OnJoystickReleased.Subscribe([this] { m_Heard.push_back("released"); }));
		area.sceneObject().SetActive(true);
	}

	Engine::Testing::TestLoop m_Loop;
	TouchScreen m_Screen{1000, 1000};
	Engine::RectTransform* m_Base = nullptr;
	Engine::RectTransform* m_Stick = nullptr;
	MovableVirtualJoystick* m_Joystick = nullptr;
	std::vector<Engine::Subscription> m_Subscriptions;
	std::vector<std::string> m_Heard;
};

// The direction is the finger's offset from the press point over the radius, limited to length 1;
// the knob sits at that direction times 100. The diagonal offset (60, 80) has length exactly 100,
// so it passes unchanged, while 250 downward is cut to 100.
TEST_F(MovableJoystickTest, KnobStaysWithinTheRadius) {
	const struct Case {
		const char* Name;
		bool FollowOutside;
		Vector2 Drag;
		Vector2 Direction;
		Vector2 Knob;
	} cases[] = {
	    {"half the radius", false, {550.0f, 500.0f}, {0.5f, 0.0f}, {50.0f, 0.0f}},
	    {"on the press point", false, {500.0f, 500.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
	    {"on the rim, diagonally", false, {560.0f, 580.0f}, {0.6f, 0.8f}, {60.0f, 80.0f}},
	    {"past the rim", false, {500.0f, 250.0f}, {0.0f, -1.0f}, {0.0f, -100.0f}},
	    {"past the rim, followed", true, {750.0f, 500.0f}, {1.0f, 0.0f}, {100.0f, 0.0f}},
	};
	// Half of the base's width of 200.
	EXPECT_FLOAT_EQ(m_Joystick->MaxRadius(), 100.0f);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		m_Joystick->m_MoveJoystickWhenOutsideCircle = c.FollowOutside;
		m_Joystick->AnchorOnScreen({500.0f, 500.0f});
		m_Joystick->MoveTo(c.Drag);
		ExpectVector(m_Joystick->NormalizedDirection(), c.Direction);
		ExpectVector(m_Stick->anchoredPosition(), c.Knob);
		EXPECT_TRUE(m_Joystick->IsDragging());
		// Ends the drag so that the next case starts from a fresh press with the knob centred.
		m_Joystick->Release();
		ExpectVector(m_Stick->anchoredPosition(), {0.0f, 0.0f});
	}
}

// Shows that following changes the origin of later directions, not just the current one.
TEST_F(MovableJoystickTest, AFollowedPressPointKeepsTheFingerOnTheRim) {
	m_Joystick->m_MoveJoystickWhenOutsideCircle = true;
	m_Joystick->AnchorOnScreen({500.0f, 500.0f});
	m_Joystick->MoveTo({750.0f, 500.0f});
	// The press point moved 150 toward the finger, to (650, 500).
	m_Joystick->MoveTo({750.0f, 500.0f});
	ExpectVector(m_Stick->anchoredPosition(), {100.0f, 0.0f});
	// Measured from 650 the finger is 50 away, half the radius. From the original press point at
	// 500 it would be 200 away and the direction would still be 1.
	m_Joystick->MoveTo({700.0f, 500.0f});
	ExpectVector(m_Joystick->NormalizedDirection(), {0.5f, 0.0f});
	// Without move-on-anchor the base stays.
	ExpectVector(m_Base->anchoredPosition(), {200.0f, 200.0f});
}

TEST_F(MovableJoystickTest, BaseJumpsUnderThePressAndReturnsOnRelease) {
	m_Loop.Step(1);
	m_Joystick->m_MoveJoystickOnAnchor = true;
	m_Joystick->m_ResetPositionOnRelease = true;
	// The base is anchored at the screen's lower-left corner with its pivot in the centre, so its
	// anchored position equals the press in pixels.
	m_Joystick->AnchorOnScreen({420.0f, 310.0f});
	ExpectVector(m_Base->anchoredPosition(), {420.0f, 310.0f});
	m_Joystick->Release();
	ExpectVector(m_Base->anchoredPosition(), {200.0f, 200.0f});
}

TEST_F(MovableJoystickTest, PointerEventsRaiseMoveEveryFrameWhileHeld) {
	const int frame = m_Loop.Frame() + 1;
	m_Screen.Script.Press(frame, 0, {500.0f, 500.0f});
	m_Screen.Script.Move(frame + 1, 0, {550.0f, 500.0f});
	m_Screen.Script.Release(frame + 4, 0, {550.0f, 500.0f});
	// Six frames run from the press to one past the release. The press frame raises "pressed" and
	// then a move with no direction, the next three raise "move 50", and the release frame raises
	// no move.
	m_Loop.Step(6);
	// The drag begins past the threshold in the second frame; the finger then rests for two frames.
	EXPECT_EQ(m_Heard, (std::vector<std::string>{"pressed", "move 0", "move 50", "move 50", "move 50", "released"}));
	EXPECT_FALSE(m_Joystick->IsDragging());
}

TEST_F(MovableJoystickTest, WithoutAutoUpdateOnlyManualUpdateRaisesMove) {
	m_Joystick->m_AutoUpdate = false;
	// Anchoring from code does not raise the pressed event, so the list stays empty until the
	// manual call.
	m_Joystick->AnchorOnScreen({500.0f, 500.0f});
	m_Loop.Step(3);
	EXPECT_TRUE(m_Heard.empty());
	// Raises a move although the finger has not left the press point: holding is enough.
	m_Joystick->ManualUpdate();
	EXPECT_EQ(m_Heard, std::vector<std::string>{"move 0"});
}

TEST_F(MovableJoystickTest, DisablingWhileDraggedCentresTheKnobWithoutReleasedEvent) {
	m_Joystick->AnchorOnScreen({500.0f, 500.0f});
	m_Joystick->MoveTo({560.0f, 500.0f});
	// Disabling has to end the drag itself, since no release may ever arrive. It does so silently,
	// so listeners must not rely on a released event after each press.
	m_Joystick->SetEnabled(false);
	EXPECT_FALSE(m_Joystick->IsDragging());
	ExpectVector(m_Stick->anchoredPosition(), {0.0f, 0.0f});
	EXPECT_TRUE(m_Heard.empty());
}

TEST_F(MovableJoystickTest, TheWholeTouchAreaTakesHitsThroughAGraphicThatDrawsNothing) {
	// The fixture adds no graphic to the area, so the joystick supplies this one; without a
	// graphic the area could not be hit by raycasts.
	EXPECT_NE(m_Joystick->GetComponent<NonDrawingGraphic>(), nullptr);
	// The point lies far from the base, which covers 100 to 300 on both axes, so only the area
	// itself can answer.
	const std::vector<Engine::Graphic*> hits = Engine::EventSystem::RaycastAll({900.0f, 900.0f});
	ASSERT_EQ(hits.size(), 1u);
	EXPECT_EQ(&hits[0]->sceneObject(), &m_Joystick->sceneObject());
}

// A 1000 x 1000 touch area; the stretching image is 100 wide and 100 high, lower-left anchored.
class StretchableJoystickTest : public ::testing::Test {
protected:
	StretchableJoystickTest() {
		Engine::RectTransform& area =
		    Rectangle("Area", m_Screen.Canvas.transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
		area.sceneObject().SetActive(false);
		m_Rect = &Rectangle("Stretch", area, {0.0f, 0.0f}, {0.0f, 0.0f}, {100.0f, 100.0f});
		m_Image = &m_Rect->sceneObject().AddComponent<Engine::Image>();
		// The image starts hidden, so a test that finds it enabled knows the press did it.
		m_Image->SetEnabled(false);
		m_Material->SetFloat("_UnstretchedArea", 0.5f);
		m_Joystick = &area.sceneObject().AddComponent<StretchableJoystick>();
		m_Joystick->m_Joystick = m_Rect;
		m_Joystick->m_Material = m_Material;
		area.sceneObject().SetActive(true);
	}

	Engine::Testing::TestLoop m_Loop;
	TouchScreen m_Screen{1000, 1000};
	std::shared_ptr<Engine::Material> m_Material =
	    std::make_shared<Engine::Material>(Engine::Shader::Find("UI/Default"));
	Engine::RectTransform* m_Rect = nullptr;
	Engine::Image* m_Image = nullptr;
	StretchableJoystick* m_Joystick = nullptr;
};

TEST_F(StretchableJoystickTest, StretchesTowardTheFingerAndRelaxesAfterRelease) {
	m_Joystick->AnchorOnScreen({300.0f, 300.0f});
	EXPECT_TRUE(m_Image->enabled());
	m_Joystick->StretchTo({300.0f, 500.0f});
	// The finger is 200 from the press point, added to the resting height of 100.
	EXPECT_FLOAT_EQ(m_Joystick->Height(), 300.0f);
	ExpectVector(m_Joystick->NormalizedDirection(), {0.0f, 1.0f});
	m_Loop.Step(1);
	// 300 over 100. It is read from the material the fixture holds, so the joystick writes to that
	// very object and not to a private copy.
	EXPECT_FLOAT_EQ(m_Material->GetFloat("_Ratio"), 3.0f);
	// Pointing up, the image's down axis is world down: the rectangle sits half a width below the press point.
	ExpectVector(m_Rect->anchoredPosition(), {300.0f, 250.0f});

	m_Joystick->StretchTo({400.0f, 300.0f});
	Engine::Testing::ExpectNear(m_Joystick->NormalizedDirection3D(), {1.0f, 0.0f, 0.0f}, 1e-4f);
	// The offset has zero length here, which cannot be normalized; the direction has to come out
	// as zero instead of NaN.
	m_Joystick->StretchTo({300.0f, 300.0f});
	// A finger back on the press point.
	ExpectVector(m_Joystick->NormalizedDirection(), {0.0f, 0.0f});
	// Stretches again so that the release below starts from a height of 300.
	m_Joystick->StretchTo({300.0f, 500.0f});

	m_Joystick->Release();
	ExpectVector(m_Joystick->NormalizedDirection(), {0.0f, 0.0f});
	m_Loop.Step(1);
	// A fifth of the way back per frame of 0.02 s: 300 -> 260.
	EXPECT_NEAR(m_Joystick->Height(), 260.0f, 1e-3f);
	// A release does not hide the image at once: it stays visible while it shrinks.
	EXPECT_TRUE(m_Image->enabled());
	// The excess over 100 is multiplied by 0.8 in each frame: after 17 frames 200 has become about
	// 4.5, so the height is under 105 well before these frames are over.
	m_Loop.Step(30);
	EXPECT_FALSE(m_Image->enabled());
	EXPECT_LE(m_Joystick->Height(), 105.0f);
}

// Skips the relaxing that follows a normal release: the image is off and the drag over before any
// frame runs.
TEST_F(StretchableJoystickTest, ForceHideHidesAtOnce) {
	m_Joystick->AnchorOnScreen({300.0f, 300.0f});
	m_Joystick->StretchTo({300.0f, 500.0f});
	m_Joystick->ForceHide();
	EXPECT_FALSE(m_Image->enabled());
	EXPECT_FALSE(m_Joystick->IsDragging());
}
} // namespace
} // namespace Tarvo::Widgets::Testing
