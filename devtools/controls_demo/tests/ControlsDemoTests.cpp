/*
 * Drives both samples through their real scene builders: widgets are set as a user would set them,
 * touches are fed straight to the shared input hub, and a stepped loop advances frames. Results
 * are read from labels, sprites and the hub's own state. The hub and the current culture are
 * shared beyond a single scene, so the tests also check that the samples leave the hub, and put
 * back what they change themselves.
 */
#include "devtools/controls_demo/ControlLibDemo.h"
#include "devtools/controls_demo/ControlsDemoScenes.h"
#include "devtools/controls_demo/InputRecorderDemo.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Tarvo::Controls::Demo;
using Tarvo::Controls::ControlManager;

namespace {
// The feedback copies on screen (the template is inactive).
std::vector<Engine::SceneObject*> Feedback() {
	std::vector<Engine::SceneObject*> copies;
	for (Engine::SpriteRenderer* sprite : Engine::Object::FindAllOfType<Engine::SpriteRenderer>()) {
		copies.push_back(&sprite->sceneObject());
	}
	return copies;
}
} // namespace

TEST(ControlLibSample, SlidersHandTheirThresholdsAndShowThemWithTwoDecimals) {
	Engine::Testing::TestLoop loop;
	const ControlsDemoScenes::ControlLibParts parts = ControlsDemoScenes::BuildControlLib();
	loop.Step();
	// Setting the slider runs its listener, so this covers the whole path from widget to field and
	// label; 1.5 squared is 2.25.
	parts.Distance->SetValue(1.5f);
	EXPECT_FLOAT_EQ(parts.Demo->m_SwipeMinCmDistanceSqr, 2.25f);
	EXPECT_EQ(parts.Demo->m_DistanceText.Get()->text(), "Swipe Min Dist: 1.50cm");
	parts.Time->SetValue(0.3f);
	EXPECT_EQ(parts.Demo->m_TimeText.Get()->text(), "Swipe Max Time: 0.30s");
	// French writes a decimal comma, which shows that the label follows the current culture. The
	// culture is global, so it is set back to invariant at the end of the test.
	ASSERT_TRUE(Engine::Application::TrySetCurrentCulture("fr-FR"));
	parts.Time->SetValue(1.0f);
	EXPECT_EQ(parts.Demo->m_TimeText.Get()->text(), "Swipe Max Time: 1,00s");
	Engine::Application::SetCurrentCulture(Engine::Culture::Invariant());
}

TEST(ControlLibSample, LocksShowLockedUntilBothAreReleasedAndSwitchedOffControlsStopChanging) {
	Engine::Testing::TestLoop loop;
	const ControlsDemoScenes::ControlLibParts parts = ControlsDemoScenes::BuildControlLib();
	const Engine::Text& debug = *parts.Demo->m_DebugText.Get();
	ControlManager& hub = ControlManager::Instance();
	parts.ControlsStarted->SetIsOn(true);
	hub.NotifyInputPressed(0, {100.0f, 100.0f}, 0.0f);
	loop.Step();
	// The debug text's wording is not pinned down; the test asks only that a press yields some
	// text and that it is not the lock message.
	const std::string pressed = debug.text();
	EXPECT_NE(pressed, "");
	EXPECT_NE(pressed, "LOCKED");

	parts.LockA->SetIsOn(true);
	parts.LockB->SetIsOn(true);
	loop.Step();
	EXPECT_EQ(debug.text(), "LOCKED");
	parts.LockA->SetIsOn(false);
	loop.Step();
	EXPECT_EQ(debug.text(), "LOCKED") << "B still held";
	parts.LockB->SetIsOn(false);
	loop.Step();
	EXPECT_NE(debug.text(), "LOCKED");

	parts.ControlsStarted->SetIsOn(false);
	loop.Step();
	const std::string off = debug.text();
	// A different finger at another place and time would change the text if the controls were
	// still listening, so an unchanged text proves that they left the hub.
	hub.NotifyInputPressed(1, {300.0f, 300.0f}, 1.0f);
	hub.NotifyInputMoved(1, {320.0f, 300.0f}, {20.0f, 0.0f}, 1.1f);
	loop.Step();
	EXPECT_EQ(debug.text(), off) << "no longer on the hub";
	parts.ControlsStarted->SetIsOn(true);
	// A count of one shows that switching on again neither adds a duplicate nor leaves the hub
	// empty; the next line checks that the instance is the same.
	EXPECT_EQ(hub.Controllables().size(), 1u);
	EXPECT_EQ(hub.Controllables().front(), parts.Demo->Controls()) << "the same controls again";
}

TEST(ControlLibSample, TheSampleLeavesTheHubAndReleasesItsLocksWhenDestroyed) {
	Engine::Testing::TestLoop loop;
	const ControlsDemoScenes::ControlLibParts parts = ControlsDemoScenes::BuildControlLib();
	ControlManager& hub = ControlManager::Instance();
	// This lock belongs to the test. It shows that the sample releases only its own locks, and it
	// is released by hand below so that it does not stay on the shared hub.
	hub.AddLock("Other");
	parts.ControlsStarted->SetIsOn(true);
	parts.LockA->SetIsOn(true);
	parts.LockB->SetIsOn(true);
	// B is taken and given back, so on destruction the sample has one lock to release, A, and one
	// to leave alone.
	parts.LockB->SetIsOn(false);
	loop.Step();
	ASSERT_EQ(hub.Controllables().size(), 1u);
	Engine::Object::Destroy(&parts.Demo->sceneObject());
	// The step lets the destruction take effect before the hub is checked.
	loop.Step();
	EXPECT_TRUE(hub.Controllables().empty());
	EXPECT_TRUE(hub.Locked()) << "a lock the sample did not take stays";
	hub.ReleaseLock("Other");
	EXPECT_FALSE(hub.Locked()) << "lock A went with the sample";
}

TEST(InputRecorderSample, EveryTouchLeavesAFadingCopyAndTheDraggedElementSnapsBack) {
	// A fixed step of a tenth of a second makes the fade countable in frames.
	Engine::Testing::TestLoop loop{0.1f};
	Engine::Screen::Device().SetSize(405, 720);
	const ControlsDemoScenes::InputRecorderParts parts = ControlsDemoScenes::BuildInputRecorder();
	loop.Step();
	ControlManager& hub = ControlManager::Instance();
	hub.NotifyInputPressed(0, {100.0f, 100.0f}, 0.0f);
	for (int move = 1; move <= 3; ++move) {
		// The moves land at x = 120, 140 and 160, and the release follows at 160. No frame passes
		// in between, so all the marks are the same age.
		hub.NotifyInputMoved(0, {100.0f + 20.0f * move, 100.0f}, {20.0f, 0.0f}, 0.1f * move);
	}
	hub.NotifyInputReleased(0, {160.0f, 100.0f}, 0.4f);
	// The checks below rely on the copies coming back in the order they were made: press first,
	// then the three moves, release last.
	const std::vector<Engine::SceneObject*> copies = Feedback();
	ASSERT_EQ(copies.size(), 5u) << "a press, three moves and a release";
	const Engine::SpriteRenderer& press = *copies.front()->GetComponent<Engine::SpriteRenderer>();
	EXPECT_EQ(press.color().g, 1.0f);
	EXPECT_EQ(press.color().r, 0.0f);
	EXPECT_NEAR(copies.front()->transform().position().x, 100.0f, 0.5f) << "at the touch, on the plane z = 0";
	EXPECT_EQ(copies.front()->transform().position().z, 0.0f);
	EXPECT_FLOAT_EQ(copies[1]->transform().localScale().x, parts.Template->transform().localScale().x * 0.2f);
	EXPECT_EQ(copies.back()->GetComponent<Engine::SpriteRenderer>()->color().r, 1.0f);

	loop.Step(5);
	// The fade takes its first tenth as soon as it starts, and five steps take five more: 1.0 - 6
	// * 0.1 = 0.4.
	EXPECT_NEAR(press.color().a, 0.4f, 1e-4f) << "fading over a second";
	// Twelve steps in all go a little past the full second. The slack covers rounding near zero
	// and the extra frame in which the routine leaves its loop and destroys the copy.
	loop.Step(7);
	EXPECT_TRUE(Feedback().empty()) << "all gone after a second";

	Engine::RectTransform& element = *parts.Demo->m_DragElement.Get();
	const Engine::Vector3 home = element.position();
	Engine::EventTrigger& trigger = *element.sceneObject().GetComponent<Engine::EventTrigger>();
	Engine::PointerEventData pointer;
	pointer.position = {30.0f, 40.0f};
	// The handlers are called on the trigger directly, so this tests the listeners added in Awake
	// without needing a real pointer over the element.
	trigger.OnDrag(pointer);
	EXPECT_EQ(element.position(), Engine::Vector3(30.0f, 40.0f, 0.0f));
	trigger.OnEndDrag(pointer);
	EXPECT_EQ(element.position(), home);
}

TEST(InputRecorderSample, TheSampleLeavesTheHubAndTheControlEventsWhenDestroyed) {
	Engine::Testing::TestLoop loop;
	const ControlsDemoScenes::InputRecorderParts parts = ControlsDemoScenes::BuildInputRecorder();
	loop.Step();
	EXPECT_EQ(ControlManager::Instance().Controllables().size(), 1u);
	Engine::Object::Destroy(&parts.Demo->sceneObject());
	loop.Step();
	EXPECT_TRUE(ControlManager::Instance().Controllables().empty());
	// The event is static, so a subscription left behind would show up here and would call into
	// the destroyed sample at the next press.
	EXPECT_EQ(Tarvo::Controls::SimpleGameControls::OnPress.SubscriberCount(), 0u);
}
