/*
 * Tests the wheel itself: building slots and knobs, dragging, free spinning, slowing, payout,
 * forced landings, input registration and the tick's bending and clicking. WheelScene supplies the
 * wheel, its tick, counted prizes and simulated finger input, and time moves on when a test runs
 * or steps the loop. Many run times are chosen to stop just before or just after a phase ends, so
 * a change to the wheel's default timings has to be matched here.
 */
#include "WheelScene.h"

#include "meta_packages/fortune_wheel/FortuneWheelSlot.h"

#include "toolkit/audio/AudioEnumAttribute.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/controls/ControlManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/random/SharedRandom.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tarvo::FortuneWheel;
using FortuneWheelTests::CountedPrize;
using FortuneWheelTests::WheelScene;

namespace {
// Brings an angle into 0 to 360 so that equal directions compare equal: -30 becomes 330 and 390
// becomes 30.
float Turn(const float degrees) {
	return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
}

// Wheel events seen, by name.
struct WheelEvents {
	explicit WheelEvents(FortuneWheel& wheel)
	    : Moved(wheel.OnWheelMovedByPlayer.Subscribe(moved.Handler())),
	      Released(wheel.OnWheelReleasedByPlayer.Subscribe(released.Handler())),
	      FreeWheeling(wheel.OnWheelFreeWheeling.Subscribe(freeWheeling.Handler())),
	      Stopped(wheel.OnWheelStopped.Subscribe(stopped.Handler())) {}

	// The recorders are declared before the subscriptions. Members are built in this order and
	// destroyed in reverse, so the handlers exist before they are subscribed and outlast the
	// subscriptions.
	Engine::Testing::EventRecorder<> moved, released, freeWheeling, stopped;
	Engine::Subscription Moved, Released, FreeWheeling, Stopped;
};
} // namespace

TEST(FortuneWheel, TheWheelSpawnsOneTurnedSectorAndOneKnobPerSlotAndRebuildsFromNewSlots) {
	WheelScene scene(6);
	Engine::Transform& wheel = scene.Wheel->transform();
	ASSERT_EQ(wheel.childCount(), 12) << "six slots and six knobs";
	for (int i = 0; i < 6; ++i) {
		const FortuneWheelSlot* slot = scene.Wheel->Slots()[i].Slot.Get();
		ASSERT_NE(slot, nullptr);
		EXPECT_NEAR(Turn(slot->transform().eulerAngles().z), 60.0f * i, 1e-3f);
		const Engine::Image* background = slot->m_BackgroundImage.Get();
		EXPECT_FLOAT_EQ(background->fillAmount(), 1.0f / 6.0f);
		EXPECT_EQ(slot->m_Icon.Get()->sprite(), "Icon" + std::to_string(i));
		EXPECT_EQ(slot->m_Quantity.Get()->text(), "Prize " + std::to_string(i));
		// The icon turned back by half a sector, to the sector's middle.
		EXPECT_NEAR(Turn(slot->m_Icon.Get()->transform().eulerAngles().z), Turn(60.0f * i - 30.0f), 1e-3f);
	}
	// The slots come first among the children, so knob 3 is child 6 + 3 and stands at 3 * 60
	// degrees.
	EXPECT_NEAR(Turn(wheel.GetChild(9)->eulerAngles().z), 180.0f, 1e-3f) << "knob 3 turned about the wheel";

	std::vector<WheelSlotData> three;
	for (int i = 0; i < 3; ++i) {
		// The last member is the slot handle, left empty for the wheel to fill when it spawns the
		// visuals.
		three.push_back({std::make_shared<CountedPrize>(i), Engine::Color::white, {}});
	}
	scene.Wheel->SetSlots(three);
	// Twelve old children plus three new slots and three new knobs.
	EXPECT_EQ(wheel.childCount(), 18) << "the old visuals stay until the end of the frame";
	scene.Loop.Step();
	EXPECT_EQ(wheel.childCount(), 6);
	// Three slots make 120-degree sectors, so slot 2 stands at 2 * 120.
	EXPECT_NEAR(Turn(scene.Wheel->Slots()[2].Slot.Get()->transform().eulerAngles().z), 240.0f, 1e-3f);
}

TEST(FortuneWheel, AStrongDragIsCappedAndSpinsAtFullSpeedThenSlowsToAPayoutOfTheHighlightedSlot) {
	WheelScene scene(6);
	WheelEvents events(*scene.Wheel);
	scene.Wheel->ActivateWheel();
	// One unit of drag turns the wheel one degree here, so 30 goes beyond the 20-degree cap.
	scene.Drag(30.0f);
	EXPECT_NEAR(scene.WheelDegrees(), 20.0f, 1e-3f) << "one move turns 20 degrees at most";
	EXPECT_FLOAT_EQ(scene.Wheel->RotationSpeed(), 20.0f);
	EXPECT_EQ(events.moved.Count(), 1u);
	scene.Release();
	EXPECT_TRUE(scene.Wheel->IsFreeWheeling());
	EXPECT_EQ(events.freeWheeling.Count(), 1u);

	scene.Run(1.4f);
	EXPECT_FLOAT_EQ(scene.Wheel->RotationSpeed(), 20.0f) << "full speed during the hold";
	// The wheel loses 2 units of speed a second, so five seconds after the hold it is down from 20
	// to 10.
	scene.Run(5.2f); // 5 s of slowing: half the speed gone
	EXPECT_NEAR(scene.Wheel->RotationSpeed(), 10.0f, 0.2f);
	scene.Drag(30.0f);
	EXPECT_EQ(events.moved.Count(), 1u) << "moves during a spin are ignored";
	EXPECT_NEAR(scene.Wheel->RotationSpeed(), 10.0f, 0.2f);
	// Takes off the remaining 10 units and ends within the second of rest before the payout.
	scene.Run(5.0f);
	EXPECT_EQ(scene.Wheel->RotationSpeed(), 0.0f);
	EXPECT_EQ(scene.TotalClaims(), 0) << "the payout waits a second of standing still";

	// Read before the payout, so that the slot highlighted at rest can be compared with the one
	// that pays.
	const std::optional<WheelSlotData> selected = scene.Wheel->GetSelectedSlot();
	ASSERT_TRUE(selected.has_value());
	const FortuneWheelSlot& highlighted = *selected->Slot.Get();
	EXPECT_GT(highlighted.m_BackgroundImage.Get()->color().r, 0.4f) << "the selected slot is brightened";
	EXPECT_FLOAT_EQ(highlighted.m_BackgroundImage.Get()->color().a, 1.0f);
	scene.Run(1.2f);
	EXPECT_EQ(events.stopped.Count(), 1u);
	EXPECT_EQ(scene.TotalClaims(), 1);
	// The asset is shared, not copied, so the count seen through this selection is the one the
	// claim raised.
	EXPECT_EQ(std::static_pointer_cast<const CountedPrize>(selected->baseWheelSlotDataAsset)->Claims, 1);
	EXPECT_FALSE(scene.Wheel->IsFreeWheeling());
}

TEST(FortuneWheel, AReleaseAtTheThresholdOnlyCoastsToAStopWithoutAPayout) {
	WheelScene scene(6);
	// The speed has to exceed the threshold to start a spin; being equal is not enough. The drag
	// is negative, so this also shows that the size of the speed counts, not its sign.
	scene.Wheel->m_ForceThreshold = 20.0f; // the capped drag's speed exactly
	WheelEvents events(*scene.Wheel);
	scene.Wheel->ActivateWheel();
	scene.Drag(-30.0f);
	EXPECT_FLOAT_EQ(scene.Wheel->RotationSpeed(), -20.0f);
	scene.Release();
	EXPECT_EQ(events.released.Count(), 1u);
	EXPECT_EQ(events.freeWheeling.Count(), 0u);
	scene.Run(1.0f);
	EXPECT_NEAR(scene.Wheel->RotationSpeed(), -18.0f, 0.1f) << "no hold: it slows at once";
	// The remaining 18 units need nine seconds at 2 a second. The rest leaves more than the
	// payout's one second, so a payout would have shown.
	scene.Run(12.0f);
	EXPECT_EQ(scene.Wheel->RotationSpeed(), 0.0f);
	EXPECT_EQ(events.stopped.Count(), 0u);
	EXPECT_EQ(scene.TotalClaims(), 0);
}

TEST(FortuneWheel, ASecondFastReleaseDuringASpinStartsItsOwnHold) {
	WheelScene scene(6);
	WheelEvents events(*scene.Wheel);
	scene.Wheel->ActivateWheel();
	scene.Drag(30.0f);
	scene.Release();
	scene.Run(1.0f);
	scene.Release();
	EXPECT_EQ(events.freeWheeling.Count(), 2u);
	// The run ends 2.2 s after the first release. That is past the first hold, of about 1.5 s, but
	// still within the second, so a lower speed means the first hold's end let the slowing begin.
	scene.Run(1.2f); // the first hold is over: it re-allows the slowing
	EXPECT_LT(scene.Wheel->RotationSpeed(), 20.0f);
}

TEST(FortuneWheel, AForcedSlotLandsWithinFifteenDegreesOfTheMiddleOfTheRestingWindow) {
	// Makes the random landing offset repeatable; the bounds checked below hold for the whole
	// range.
	Engine::SharedRandom::SetSeed(11);
	WheelScene scene(6);
	scene.Wheel->Cheat(2);
	int rotating = 0;
	const Engine::Subscription seen = scene.Wheel->OnWheelRotating.Subscribe([&rotating](float) { ++rotating; });
	scene.Wheel->ActivateWheel();
	// A small drag, yet enough to pass the default threshold and start a spin.
	scene.Drag(7.9f);
	scene.Release();
	ASSERT_TRUE(scene.Wheel->IsFreeWheeling());
	scene.Run(1.6f); // the hold, then the landing tween starts
	rotating = 0;
	// Ends 8.4 s after the release, just short of the hold plus the 7 s landing; the next 0.4 s
	// take it past the end.
	scene.Run(6.8f);
	EXPECT_GT(rotating, 300) << "the tween reports every update";
	EXPECT_EQ(scene.TotalClaims(), 0) << "a 7 s landing";
	scene.Run(0.4f);
	const float slot2 = Turn(scene.Wheel->Slots()[2].Slot.Get()->transform().eulerAngles().z);
	// With 60-degree sectors and a resting tick the window runs from 0 to 60, so its middle is 30
	// and the landing may lie 15 degrees to either side.
	EXPECT_GE(slot2, 15.0f - 1e-3f);
	EXPECT_LE(slot2, 45.0f + 1e-3f);
	scene.Run(1.2f);
	EXPECT_EQ(scene.Prizes[2]->Claims, 1);
	EXPECT_EQ(scene.TotalClaims(), 1);

	scene.Wheel->DisableCheat();
	// The wheel is still activated, as nothing in this scene disables it after a payout, so it can
	// be dragged again at once.
	scene.Drag(30.0f);
	scene.Release();
	// Covers the hold, ten seconds of slowing from speed 20 and the second of rest.
	scene.Run(14.0f);
	EXPECT_EQ(scene.TotalClaims(), 2) << "without the cheat the wheel slows on its own";
}

TEST(FortuneWheel, FingerInputReachesTheWheelOnlyWhileItIsActivated) {
	WheelScene scene(6);
	// Nothing is registered with the control manager yet, so the drag does not reach the wheel.
	scene.Drag(30.0f);
	EXPECT_EQ(scene.WheelDegrees(), 0.0f);
	scene.Release();
	scene.Wheel->ActivateWheel();
	EXPECT_EQ(Tarvo::Controls::ControlManager::Instance().Controllables().size(), 1u);
	scene.Wheel->ActivateWheel();
	EXPECT_EQ(Tarvo::Controls::ControlManager::Instance().Controllables().size(), 1u) << "registered once";
	// Below the cap, so the wheel turns by the full drag. A second registration would have turned
	// it twice.
	scene.Drag(10.0f);
	EXPECT_NEAR(scene.WheelDegrees(), 10.0f, 1e-3f);
	scene.Release();
	scene.Wheel->DisableWheel();
	EXPECT_TRUE(Tarvo::Controls::ControlManager::Instance().Controllables().empty());
}

TEST(FortuneWheel, KnobsBendTheTickAgainstTheTurnAndItFallsBackBetweenKnobs) {
	const struct Case {
		const char* Name;
		float Start;
		float Steps[3];
		float Angles[3];
	} cases[] = {
	    // A knob met turning forwards bends a resting tick to negative angles.
	    {"forwards", -15.0f, {6.0f, 9.0f, 9.0f}, {-2.25f, -22.5f, -42.75f}},
	    // Turning backwards, to positive angles.
	    {"backwards", 15.0f, {-6.0f, -9.0f, -9.0f}, {2.25f, 22.5f, 42.75f}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		WheelScene scene(6);
		// Puts the nearest knob 15 degrees away, outside the tick's reach of 10.
		scene.Wheel->ForceRotation(c.Start);
		EXPECT_EQ(scene.Pointer->Angle(), 0.0f) << "no knob under the tick";
		for (int i = 0; i < 3; ++i) {
			// Forwards, the knob's distance goes -9, 0, 9, which is 0.05, 0.5 and 0.95 of the way
			// past the tick, times -45 degrees. Backwards it goes 9, 0, -9 and gives the same
			// sizes with the other sign.
			scene.Wheel->ForceRotation(c.Steps[i]);
			EXPECT_NEAR(scene.Pointer->Angle(), c.Angles[i], 1e-3f);
		}
		EXPECT_NEAR(Turn(scene.Pointer->transform().eulerAngles().z), Turn(c.Angles[2]), 1e-3f);
		// Three more degrees the same way take the knob from 9 to 12, out of reach, so the next
		// frame's Update starts the fall back.
		scene.Wheel->ForceRotation(c.Steps[2] / 9.0f * 3.0f); // past the knob
		scene.Loop.Step();
		EXPECT_NEAR(std::fabs(scene.Pointer->Angle()), 42.75f - 7.0f, 1e-3f) << "350 degrees per second back";
		// At 7 degrees a frame the remaining 35.75 are gone after six frames; the others show that
		// the tick stays at zero.
		scene.Loop.Step(10);
		EXPECT_EQ(scene.Pointer->Angle(), 0.0f);
	}
}

namespace {
enum class WheelSounds { None = 0, Click = 1 };
} // namespace

TEST(FortuneWheel, TheTickClicksOncePerKnobAndNotAgainForAKnobRestingUnderIt) {
	using Engine::Reflection::MarkedEnumerations;
	// A static initializer runs once per process, so repeating the test does not register the
	// enumeration twice.
	static const bool registered = [] {
		MarkedEnumerations::Register<Tarvo::Audio::AudioEnumAttribute, WheelSounds>(
		    MarkedEnumerations::MainModuleName(), MarkedEnumerations::MainModuleName() + ".WheelSounds",
		    {{"None", 0}, {"Click", 1}});
		return true;
	}();
	ASSERT_TRUE(registered);
	WheelScene scene(6);
	Engine::SceneObject::Create("Audio").AddComponent<Tarvo::Audio::AudioManager>();
	Tarvo::Audio::AudioManager::SetAudioEnabled(true);
	scene.Pointer->m_HitSoundEvent = 1;
	Engine::Testing::LogCapture log;
	// No audio event named Click is set up, so each attempt to play it logs one error, and
	// counting those errors counts the clicks.
	const auto clicks = [&log] {
		return log.CountContaining(Engine::LogType::Error, "unknown audio event with name Click");
	};
	// At 15 degrees the knob is out of reach, and the step lets Update clear its contact flag
	// before counting starts.
	scene.Wheel->ForceRotation(15.0f); // off the knob the wheel was built on
	scene.Loop.Step();
	EXPECT_EQ(clicks(), 0);
	// The first round goes from 15 to 75 past the knob at 60, the second on to 135 past the one at
	// 120.
	for (int knob = 1; knob <= 2; ++knob) {
		for (int frame = 0; frame < 12; ++frame) { // 60 degrees in 5-degree frames
			scene.Wheel->ForceRotation(5.0f);
			scene.Loop.Step();
		}
		EXPECT_EQ(clicks(), knob);
	}
	// From 135 back to 120, exactly onto a knob.
	scene.Wheel->ForceRotation(-15.0f); // a knob right under the tick
	scene.Loop.Step(20);
	EXPECT_EQ(clicks(), 3) << "one click as it arrives, none while it rests there";
}
