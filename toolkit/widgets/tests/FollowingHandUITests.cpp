/*
 * Plays scripted touches into the control hub and checks how the hand image appears, follows,
 * fades and hides. A touch goes from the script through the engine's input device to the hub,
 * which passes it to the registered hand; the hand then moves its parent transform and animates
 * the image's scale and alpha. The hub is a single instance shared by the tests, so the fixture
 * attaches the input device and detaches it again.
 */
#include "JoystickTestSupport.h"

#include "toolkit/widgets/FollowingHandUI.h"
#include "toolkit/widgets/FollowingHandUICheats.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Tarvo::Widgets::Testing {
namespace {
using Controls::ControlManager;
using Engine::Vector2;

// A hand on a 1000 x 1000 screen with a button-sized image at the top-left corner (0..200, 800..1000). The hub reads
// the scripted touches of the engine's input device.
class FollowingHandTest : public ::testing::Test {
protected:
	FollowingHandTest() {
		Hub().SetDevice(&Engine::Input::Device(), &Engine::Screen::Device());
		Rectangle("Button", m_Screen.Canvas.transform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {200.0f, 200.0f},
		          {100.0f, -100.0f})
		    .sceneObject()
		    .AddComponent<Engine::Image>();
		Engine::SceneObject& handObject = Engine::SceneObject::Create("Hand");
		handObject.SetActive(false);
		m_Parent = &Rectangle("HandParent", m_Screen.Canvas.transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
		m_Image = &Rectangle("HandImage", *m_Parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {80.0f, 80.0f})
		               .sceneObject()
		               .AddComponent<Engine::Image>();
		// The hand sits under the finger, so its image must not take raycasts, or it could itself
		// count as UI below a press.
		m_Image->SetRaycastTarget(false);
		m_Image->SetEnabled(false);
		m_Hand = &handObject.AddComponent<FollowingHandUI>();
		m_Hand->m_HandParentTransform = m_Parent;
		m_Hand->m_HandImage = m_Image;
		m_Hand->m_SelfUpdate = true;
		// Activated once its transform, image and self-update flag are set; the frame that follows
		// lets it settle before a test touches the screen.
		handObject.SetActive(true);
		m_Loop.Step(1);
	}
	// Runs before the members are destroyed, so the hub drops the input device while the scripted
	// screen still exists.
	~FollowingHandTest() override { Hub().SetDevice(nullptr, &Engine::Screen::Device()); }
	static ControlManager& Hub() { return ControlManager::Instance(); }

	// Returns with the finger still down, one frame before the scripted release. From frame 1 with
	// heldFrames = 15, the press is at 2, the move at 3 and the release at 19, while stepping
	// stops at 18. The caller's next Step therefore begins with the release.
	void Touch(const Vector2 press, const Vector2 moveTo, const int heldFrames) {
		const int frame = m_Loop.Frame() + 1;
		m_Screen.Script.Press(frame, 0, press);
		m_Screen.Script.Move(frame + 1, 0, moveTo);
		m_Screen.Script.Release(frame + 2 + heldFrames, 0, moveTo);
		m_Loop.Step(2 + heldFrames);
	}

	Engine::Testing::TestLoop m_Loop;
	Engine::Testing::LogCapture m_Log;
	TouchScreen m_Screen{1000, 1000};
	Engine::Transform* m_Parent = nullptr;
	Engine::Image* m_Image = nullptr;
	FollowingHandUI* m_Hand = nullptr;
};

TEST_F(FollowingHandTest, ShowsUnderTheFingerFollowsItAndHidesAfterTheFades) {
	// Fifteen held frames leave time for the fade-in to finish, so scale and alpha can be checked
	// at their full values.
	Touch({500.0f, 500.0f}, {600.0f, 450.0f}, 15);
	EXPECT_TRUE(m_Image->enabled());
	EXPECT_NEAR(m_Parent->position().x, 600.0f, 1e-3f);
	EXPECT_NEAR(m_Parent->position().y, 450.0f, 1e-3f);
	EXPECT_NEAR(m_Image->transform().localScale().x, 1.0f, 1e-4f);
	EXPECT_NEAR(m_Image->color().a, 1.0f, 1e-4f);
	m_Loop.Step(5); // the release frame and 0.08 s of the fade-out
	EXPECT_TRUE(m_Image->enabled());
	EXPECT_LT(m_Image->color().a, 1.0f);
	m_Loop.Step(10);
	EXPECT_FALSE(m_Image->enabled());
	EXPECT_NEAR(m_Image->transform().localScale().x, 0.0f, 1e-4f);
}

TEST_F(FollowingHandTest, APressOverTheUIShowsNothingUnlessAllowed) {
	Touch({100.0f, 900.0f}, {120.0f, 900.0f}, 2);
	EXPECT_FALSE(m_Image->enabled());
	// The first of these frames delivers the release, and the rest outlast a fade-out.
	m_Loop.Step(15);
	EXPECT_FALSE(m_Image->enabled()) << "the fade-out of the hidden hand ran without showing it";

	m_Hand->m_CanBeUsedOnUI = true;
	Touch({100.0f, 900.0f}, {120.0f, 900.0f}, 2);
	EXPECT_TRUE(m_Image->enabled());
}

TEST_F(FollowingHandTest, AFrozenAxisKeepsThePressCoordinate) {
	m_Hand->m_FreezeYPosition = true;
	// The press sets both coordinates; the later move changes x from 500 to 700 but leaves y at
	// 300.
	Touch({500.0f, 300.0f}, {700.0f, 600.0f}, 1);
	EXPECT_NEAR(m_Parent->position().x, 700.0f, 1e-3f);
	EXPECT_NEAR(m_Parent->position().y, 300.0f, 1e-3f);
}

TEST_F(FollowingHandTest, PressingDuringAFadeOutCancelsTheHideAndFadesInFromNothing) {
	Touch({500.0f, 500.0f}, {500.0f, 500.0f}, 15);
	m_Loop.Step(5);
	ASSERT_TRUE(m_Image->enabled());
	// Goes straight to the hub between frames, so the restart from zero shows before any fade-in
	// step runs.
	Hub().NotifyInputPressed(0, {400.0f, 400.0f}, 0.0f);
	EXPECT_EQ(m_Image->transform().localScale().x, 0.0f);
	EXPECT_EQ(m_Image->color().a, 0.0f);
	// Outlasts the rest of the old fade-out: a hide left pending would have switched the image off
	// by now.
	m_Loop.Step(20);
	EXPECT_TRUE(m_Image->enabled());
	EXPECT_NEAR(m_Image->color().a, 1.0f, 1e-4f);
}

TEST_F(FollowingHandTest, TheCheatSwitchesTheRegistrationAndTheHubWarnsOnRepeats) {
	// The hand registered itself when it was activated, so switching it on again is a repeat.
	Cheats::FollowingHandUICheats::ActiveFollowingHand(true);
	EXPECT_EQ(m_Log.Count(Engine::LogType::Warning, "Adding an already added controller !"), 1);
	// This first removal succeeds silently; the second one below finds nothing to remove and
	// warns.
	Cheats::FollowingHandUICheats::ActiveFollowingHand(false);
	Touch({500.0f, 500.0f}, {500.0f, 500.0f}, 1);
	EXPECT_FALSE(m_Image->enabled());
	Cheats::FollowingHandUICheats::ActiveFollowingHand(false);
	EXPECT_EQ(m_Log.Count(Engine::LogType::Warning, "Removing an unknown controller !"), 1);

	// The total stays at the two earlier warnings, so neither destroying an unregistered hand nor
	// the cheat without one logs anything.
	Engine::Object::DestroyImmediate(&m_Hand->sceneObject());
	Cheats::FollowingHandUICheats::ActiveFollowingHand(true);
	EXPECT_EQ(m_Log.Entries().size(), 2u) << "nothing to do without a hand";
}
} // namespace
} // namespace Tarvo::Widgets::Testing
