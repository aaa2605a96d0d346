/*
 * Tests the screen around the wheel: spin buttons and ticket counts, the tutorial hand, the rays,
 * the menu button and the canvas's show and hide sequences. Most tests build a WheelScene, drag
 * and release the wheel and let time run, then look at what is visible. Components are added to an
 * inactive object and wired before it is activated, because their Awake subscribes through the
 * handles it finds at that moment.
 */
#include "WheelScene.h"

#include "meta_packages/fortune_wheel/CanvasFortuneWheel.h"
#include "meta_packages/fortune_wheel/FortuneWheelContainer.h"
#include "meta_packages/fortune_wheel/FortuneWheelGodRays.h"
#include "meta_packages/fortune_wheel/FortuneWheelMenuButton.h"
#include "meta_packages/fortune_wheel/FortuneWheelSpinCounter.h"
#include "meta_packages/fortune_wheel/FortuneWheelTutorialHand.h"
#include "meta_packages/fortune_wheel/TicketManager.h"
#include "meta_packages/template_core/BaseGameManager.h"
#include "meta_packages/template_core/CoreInterfaceManager.h"

#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tarvo::FortuneWheel;
using FortuneWheelTests::WheelScene;
using Tarvo::Templates::Core::State;

namespace {
// A bare object is enough, since the container does no more than switch its buttons, title and
// close button on and off.
Engine::SceneObject& Button(const char* name) {
	return Engine::SceneObject::Create(name);
}

// The wheel's scene with the choosing screen around it; spins are short: no hold, a steep slowdown.
struct WheelScreen : WheelScene {
	WheelScreen() {
		Wheel->m_TimeBeforeSlowDown = 0.0f;
		Wheel->m_SlowdownForce = 100.0f;
		Engine::SceneObject& screen = Engine::SceneObject::Create("Screen");
		// Inactive while the handles are set; otherwise Awake could run with empty ones and
		// subscribe to nothing.
		screen.SetActive(false);
		Tickets = &screen.AddComponent<TicketManager>();
		Tickets->m_Wheel = Wheel;
		Container = &screen.AddComponent<FortuneWheelContainer>();
		Container->m_FortuneWheel = Wheel;
		Container->m_TicketManager = Tickets;
		Container->m_FreeButton = &Button("Free");
		Container->m_RewardedButton = &Button("Rewarded");
		Container->m_NoSpinButton = &Button("NoSpin");
		Container->m_Title = &Button("Title");
		Container->m_CloseButton = &Button("Close");
		Counter = &screen.AddComponent<FortuneWheelSpinCounter>();
		Counter->m_TicketManager = Tickets;
		Counter->m_Text = &Engine::SceneObject::Create("Count").AddComponent<Engine::Text>();
		screen.SetActive(true);
		Loop.Step();
	}

	// The one spin button shown, or the names of all shown.
	[[nodiscard]] std::string ShownButtons() const {
		std::string shown;
		for (const Engine::SceneObject* button :
		     {Container->m_FreeButton.Get(), Container->m_RewardedButton.Get(), Container->m_NoSpinButton.Get()}) {
			if (button->activeSelf()) {
				shown += (shown.empty() ? "" : "+") + button->name();
			}
		}
		return shown;
	}
	// One whole spin. The 1.6 s cover the steep slowdown and the second of standing still that
	// comes before a payout.
	void Spin() {
		Drag(30.0f);
		Release();
		Run(1.6f);
	}

	TicketManager* Tickets = nullptr;
	FortuneWheelContainer* Container = nullptr;
	FortuneWheelSpinCounter* Counter = nullptr;
};
} // namespace

TEST(FortuneWheelScreen, FreeSpinsGoFirstThenRewardedOnesThenNone) {
	WheelScreen screen;
	EXPECT_EQ(screen.Counter->m_Text.Get()->text(), "8");
	std::string shown = screen.ShownButtons();
	// Nine spins use up the four free and four rewarded tickets and add one without a ticket. With
	// the button noted before the loop, that makes ten names in the list.
	for (int spin = 0; spin < 9; ++spin) {
		screen.Container->ActivateWheel();
		EXPECT_EQ(screen.ShownButtons(), "");
		EXPECT_FALSE(screen.Container->m_Title.Get()->activeSelf());
		// The count drops on activation, not at the payout.
		if (spin == 0) {
			EXPECT_EQ(screen.Counter->m_Text.Get()->text(), "7");
		}
		screen.Spin();
		EXPECT_FALSE(screen.Wheel->IsActivated()) << "the payout ends the activation";
		EXPECT_TRUE(screen.Container->m_CloseButton.Get()->activeSelf());
		shown += "," + screen.ShownButtons();
	}
	EXPECT_EQ(shown, "Free,Free,Free,Free,Rewarded,Rewarded,Rewarded,Rewarded,NoSpin,NoSpin");
	EXPECT_EQ(screen.Counter->m_Text.Get()->text(), "0");
	EXPECT_EQ(screen.TotalClaims(), 9) << "activating with no ticket left still spins";
}

TEST(FortuneWheelScreen, SpinCountsNeverGoBelowZeroAndAlwaysAnnounceTheChange) {
	WheelScreen screen;
	screen.Tickets->SetFreeSpinsCount(-3);
	EXPECT_EQ(screen.Tickets->FreeSpins(), 0);
	// The free count is clamped to 0, so the four rewarded spins are all that is left in the sum.
	EXPECT_EQ(screen.Counter->m_Text.Get()->text(), "4");
	screen.Tickets->SetRewardedSpinsCount(2);
	EXPECT_EQ(screen.Counter->m_Text.Get()->text(), "2");
	// The container does not listen for count changes, so the button has to be refreshed by hand.
	// With no free spins and two rewarded ones, the rewarded button is chosen.
	screen.Container->EnableCorrectSpinButton();
	EXPECT_EQ(screen.ShownButtons(), "Rewarded");
}

TEST(FortuneWheelScreen, TheHandInvitesAStrongerSwipeTwoSecondsAfterAWeakReleaseOnly) {
	WheelScene scene;
	Engine::SceneObject& handObject = Engine::SceneObject::Create("Hand");
	handObject.SetActive(false);
	auto& tutorial = handObject.AddComponent<FortuneWheelTutorialHand>();
	tutorial.m_Wheel = scene.Wheel;
	Engine::Image& hand = Engine::SceneObject::Create("HandImage").AddComponent<Engine::Image>();
	hand.SetEnabled(false);
	tutorial.m_TutorialHand = &hand;
	Engine::SceneObject& animated = Engine::SceneObject::Create("HandAnimation");
	animated.AddComponent<Engine::RectTransform>();
	tutorial.m_HandTweener = &animated.AddComponent<Tarvo::TweenAnimators::TweenAnimator>();
	handObject.SetActive(true);
	scene.Wheel->ActivateWheel();

	scene.Drag(2.0f); // too weak to spin
	scene.Release();
	scene.Run(1.5f);
	// Comes 1.5 s after the release and cancels the wait. The next second passes the 2 s mark, so
	// a wait left running would show the hand.
	scene.Drag(2.0f);
	scene.Run(1.0f);
	EXPECT_FALSE(hand.enabled()) << "the finger came back in time";
	scene.Release();
	scene.Run(1.9f);
	EXPECT_FALSE(hand.enabled());
	// Allows a few frames for the delay to run out, so the test does not depend on the exact frame
	// in which summed frame times reach two seconds.
	for (int frame = 0; frame < 10 && !hand.enabled(); ++frame) {
		scene.Loop.Step();
	}
	EXPECT_TRUE(hand.enabled());
	EXPECT_EQ(animated.transform().localPosition(), Engine::Vector3(400.0f, 0.0f, 0.0f));

	// Strong enough to spin, unlike the drags above, so the release leads to free wheeling, which
	// cancels the hand.
	scene.Drag(30.0f);
	EXPECT_FALSE(hand.enabled()) << "a touch hides it";
	scene.Release();
	scene.Run(3.0f);
	EXPECT_FALSE(hand.enabled()) << "a release that spins shows nothing";
}

TEST(FortuneWheelScreen, RaysShineFromTheStartOfASpinToItsPayout) {
	WheelScene scene;
	Engine::SceneObject& raysObject = Engine::SceneObject::Create("Rays");
	raysObject.SetActive(false);
	Engine::Image& rays = raysObject.AddComponent<Engine::Image>();
	rays.SetEnabled(false);
	// Added to the same object as the image, because Awake looks for the image there.
	raysObject.AddComponent<FortuneWheelGodRays>().m_FortuneWheel = scene.Wheel;
	raysObject.SetActive(true);
	// Shortens the slowdown but leaves the hold before it at its default, unlike WheelScreen,
	// which removes the hold too.
	scene.Wheel->m_SlowdownForce = 100.0f;
	scene.Wheel->ActivateWheel();
	scene.Drag(30.0f);
	EXPECT_FALSE(rays.enabled());
	scene.Release();
	EXPECT_TRUE(rays.enabled());
	// Long enough for the hold and the slowdown, but not for the second of standing still after
	// them.
	scene.Run(2.0f);
	EXPECT_TRUE(rays.enabled()) << "still before the payout";
	scene.Run(1.0f);
	ASSERT_EQ(scene.TotalClaims(), 1);
	EXPECT_FALSE(rays.enabled());
}

TEST(FortuneWheelScreen, TheMenuButtonShowsInTheMenuOnly) {
	Engine::Testing::TestLoop loop;
	auto& manager = Engine::SceneObject::Create("Game").AddComponent<Tarvo::Templates::Core::BaseGameManager>();
	Engine::SceneObject& holder = Engine::SceneObject::Create("MenuButton");
	holder.SetActive(false);
	Engine::SceneObject& button = Engine::SceneObject::Create("WheelButton");
	holder.AddComponent<FortuneWheelMenuButton>().m_Button = &button;
	holder.SetActive(true);
	// No state follows itself, so each step is a real change, and MENU comes twice to show that
	// the button returns after being hidden.
	const struct Case {
		State Entered;
		bool Shown;
	} cases[] = {{State::INGAME, false}, {State::MENU, true},  {State::SETTINGS, false},
	             {State::MENU, true},    {State::SHOP, false}, {State::WIN, false}};
	for (const Case& c : cases) {
		manager.ChangeState(c.Entered);
		// Cast to int because a scoped enumeration has no stream output of its own.
		EXPECT_EQ(button.activeSelf(), c.Shown) << "state " << static_cast<int>(c.Entered);
	}
}

TEST(FortuneWheelScreen, TheCanvasWaitsForItsAnimatorsOrOneFrameWithoutThem) {
	Engine::Testing::TestLoop loop;
	Engine::SceneObject::Create("UI").AddComponent<Tarvo::Templates::Core::CoreInterfaceManager>();
	Engine::SceneObject& object = Engine::SceneObject::Create("CNV_WHEEL");
	object.AddComponent<Engine::Canvas>();
	object.AddComponent<Engine::RectTransform>();
	auto& canvas = object.AddComponent<CanvasFortuneWheel>();
	loop.Step();
	// m_ShowTween is not set, so the sequence has no animator to wait for.
	canvas.Show();
	ASSERT_TRUE(canvas.SequenceInProgress());
	loop.Step();
	EXPECT_FALSE(canvas.SequenceInProgress()) << "no show animator: one frame";

	auto& hide = object.AddComponent<Tarvo::TweenAnimators::TweenAnimator>();
	hide.SetDuration(0.5f);
	canvas.m_HideTween = &hide;
	// Hide starts the sequence, and the test plays the animator itself. Ten frames fall inside its
	// half second; thirty go past it.
	canvas.Hide();
	hide.Play();
	loop.Step(10);
	EXPECT_TRUE(canvas.SequenceInProgress()) << "the hide animator still plays";
	loop.Step(20);
	EXPECT_FALSE(canvas.SequenceInProgress());
}
