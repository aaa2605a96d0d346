/*
 * Tests the hub's receiver list, locks and UI hit tests, and the path from touches or a recorded
 * session to the game's controls. The first tests call the hub directly and read the logs of
 * recording receivers. Those on TouchDeviceTest script touches by frame number or start a
 * playback, let Frame step the clock and poll the hub, and compare what SimpleGameControls raised
 * with a list of texts.
 */
#include "ControlsTestSupport.h"

#include "toolkit/controls/RecordedInputPlaybackController.h"
#include "toolkit/controls/SimpleGameControls.h"

#include "engine/input/InputDevice.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/UIGroup.h"

#include <memory>
#include <stdexcept>

namespace Tarvo::Controls {
namespace {
using Engine::Vector2;
using Testing::ControlsTest;
using Testing::RecordingControllable;

/// Registers another receiver from inside its press or attitude handler.
class Recruiter : public RecordingControllable {
public:
	// Used up by the first event: Enlist clears it, so later events do not register the receiver
	// twice.
	RecordingControllable* Recruit = nullptr;

protected:
	void OnInputPressed(int id, Vector2 p, float t) override {
		RecordingControllable::OnInputPressed(id, p, t);
		Enlist();
	}
	void OnAttitudeChanged(Engine::Quaternion q, float t) override {
		RecordingControllable::OnAttitudeChanged(q, t);
		Enlist();
	}

private:
	void Enlist() {
		if (Recruit != nullptr) {
			ControlManager::Instance().AddControllable(*Recruit);
			Recruit = nullptr;
		}
	}
};

TEST_F(ControlsTest, ReceiversAreServedInRegistrationOrderAndLateJoinersGetTheSameEvent) {
	std::vector<std::string> order;
	Recruiter first;
	RecordingControllable second;
	RecordingControllable late;
	first.StartControls();
	second.StartControls();
	first.Recruit = &late;
	Hub().NotifyInputPressed(1, Vector2(300, 300), 0.0f);
	EXPECT_EQ(first.Log.back(), "press #1 300,300");
	EXPECT_EQ(second.Log.back(), "press #1 300,300");
	// Joining resets a receiver, so the late one logs that before the press during which it
	// joined.
	const std::vector<std::string> lateLog{"reset", "press #1 300,300"};
	EXPECT_EQ(late.Log, lateLog);
	ASSERT_EQ(Hub().Controllables().size(), 3u);
	EXPECT_EQ(Hub().Controllables()[0], &first);
	EXPECT_EQ(Hub().Controllables()[2], &late);
}

TEST_F(ControlsTest, ChangingReceiversDuringAnAttitudeDispatchIsRefused) {
	Recruiter first;
	RecordingControllable late;
	first.StartControls();
	first.Recruit = &late;
	EXPECT_THROW(Hub().NotifyAttitudeChanged(Engine::Quaternion::identity, 0.0f), std::logic_error);
	// Enlist got past AddControllable in the refused dispatch, or Recruit would still be set and
	// this call would throw too. The late receiver is therefore registered already, and this
	// dispatch, which leaves the list alone, reaches it.
	Hub().NotifyAttitudeChanged(Engine::Quaternion::identity, 0.0f);
	EXPECT_EQ(late.Log.back(), "attitude");
}

TEST_F(ControlsTest, RegistrationMistakesOnlyWarn) {
	Engine::Testing::LogCapture log;
	RecordingControllable receiver;
	receiver.StartControls();
	receiver.StartControls();
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "Adding an already added controller !"), 1);
	EXPECT_EQ(Hub().Controllables().size(), 1u);
	receiver.StopControls();
	receiver.StopControls();
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "Removing an unknown controller !"), 1);
	EXPECT_TRUE(Hub().Controllables().empty());
	{
		// Goes out of scope while registered: its destruction alone has to take it off the list.
		RecordingControllable shortLived;
		shortLived.StartControls();
	}
	EXPECT_TRUE(Hub().Controllables().empty());
}

TEST_F(ControlsTest, ExclusiveReceiverResetsEveryoneAndEndsAlone) {
	RecordingControllable other;
	RecordingControllable exclusive;
	other.StartControls();
	exclusive.StartControls();
	// Taken before the logs are cleared, since the first lock resets the receivers too and would
	// be counted below.
	Hub().AddLock("A");
	other.Log.clear();
	exclusive.Log.clear();
	// Resets happen even while locked.
	Hub().SetExclusiveControllable(exclusive);
	EXPECT_EQ(other.Log, std::vector<std::string>{"reset"});
	EXPECT_EQ(exclusive.Log, (std::vector<std::string>{"reset", "reset"}));
	ASSERT_EQ(Hub().Controllables().size(), 1u);
	EXPECT_EQ(Hub().Controllables()[0], &exclusive);
	// With lock A still held, a plain ResetInputs adds nothing, so the count stays at two.
	Hub().ResetInputs();
	EXPECT_EQ(exclusive.Log.size(), 2u);
}

TEST_F(ControlsTest, LocksAreNamedNotCountedAndTheFirstResetsEveryone) {
	SimpleGameControls controls;
	int resets = 0;
	const Engine::Subscription onReset = SimpleGameControls::OnReset.Subscribe([&resets] { ++resets; });
	Hub().SetExclusiveControllable(controls);
	Hub().SetMainUIObject(m_Canvas->sceneObject());
	const Vector2 overStrip(20, 300);
	// Making the controls exclusive resets them as well; the count starts afresh at the first
	// lock.
	resets = 0;

	Hub().AddLock("A");
	Hub().AddLock("A");
	Hub().AddLock("B");
	EXPECT_EQ(resets, 1);
	EXPECT_FALSE(ControlManager::IsPointerOverUIObject(overStrip)) << "a lock takes the main UI out of hit tests";
	// Releasing a name that is not held changes nothing. One release then frees A although it was
	// added twice, and B alone keeps the hub locked.
	Hub().ReleaseLock("nothing held");
	Hub().ReleaseLock("A");
	EXPECT_TRUE(Hub().Locked());
	EXPECT_FALSE(ControlManager::IsPointerOverUIObject(overStrip));
	Hub().ReleaseLock("B");
	EXPECT_FALSE(Hub().Locked());
	EXPECT_EQ(resets, 1);
	EXPECT_TRUE(ControlManager::IsPointerOverUIObject(overStrip));
	Hub().RemoveControllable(controls);
}

TEST_F(ControlsTest, MainUIObjectKeepsItsOwnUIGroupOrGetsOne) {
	Engine::SceneObject& canvasObject = m_Canvas->sceneObject();
	Engine::UIGroup& own = m_Strip->sceneObject().AddComponent<Engine::UIGroup>();
	Hub().SetMainUIObject(m_Strip->sceneObject());
	// The strip brought its own group, which the hub uses instead of adding a second.
	EXPECT_EQ(m_Strip->GetComponents<Engine::UIGroup>().size(), 1u);
	Hub().AddLock("A");
	EXPECT_FALSE(own.blocksRaycasts());
	Hub().ReleaseLock("A");
	EXPECT_TRUE(own.blocksRaycasts());

	ASSERT_EQ(canvasObject.GetComponent<Engine::UIGroup>(), nullptr);
	Hub().SetMainUIObject(canvasObject);
	const Engine::UIGroup* added = canvasObject.GetComponent<Engine::UIGroup>();
	ASSERT_NE(added, nullptr);
	Hub().AddLock("A");
	EXPECT_FALSE(added->blocksRaycasts());
	EXPECT_TRUE(own.blocksRaycasts()) << "only the last main UI object is switched";
	Hub().ReleaseLock("A");
	EXPECT_TRUE(added->blocksRaycasts());

	// A destroyed main UI object leaves the locks working.
	Engine::Object::DestroyImmediate(&canvasObject);
	Hub().AddLock("A");
	EXPECT_TRUE(Hub().Locked());
	Hub().ReleaseLock("A");
}

TEST_F(ControlsTest, CurrentUIObjectIsTheFrontMostHitOfTheEventSystem) {
	// Drawn after the strip, so in front of it where they overlap: x 0 to 100, y 0 to 100.
	const Engine::RectTransform& button = Element("Button", Vector2(0, 0), Vector2(0, 0), Vector2(100, 100));
	// The points separate the two elements: at y 20, x 20 lies on both and x 70 on the button
	// alone; y 500 is above the button, so only the strip is left.
	const struct Case {
		const char* Name;
		Vector2 Point;
		const Engine::SceneObject* Expected;
	} cases[] = {
	    {"button over the strip", Vector2(20, 20), &button.sceneObject()},
	    {"button beside the strip", Vector2(70, 20), &button.sceneObject()},
	    {"strip alone", Vector2(20, 500), &m_Strip->sceneObject()},
	    {"no UI", Vector2(500, 500), nullptr},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		EXPECT_EQ(ControlManager::GetCurrentUIObject(c.Point), c.Expected);
		EXPECT_EQ(ControlManager::IsPointerOverUIObject(c.Point), c.Expected != nullptr);
	}
	// The button is still there, but without an enabled event system nothing counts as hit.
	Engine::EventSystem::current()->SetEnabled(false);
	EXPECT_EQ(ControlManager::GetCurrentUIObject(Vector2(20, 20)), nullptr);
	EXPECT_FALSE(ControlManager::IsPointerOverUIObject(Vector2(20, 20)));
}

class TouchDeviceTest : public ControlsTest {
protected:
	TouchDeviceTest() {
		// Times follow from frame counts: a press in frame 1 and a release in frame 3 are 0.1 s
		// apart.
		m_Loop.SetDeltaTime(0.05f);
		m_Device.SetGyroscopePresent(false);
		Hub().SetDevice(&m_Device, &Engine::Screen::Device());
		Hub().SetExclusiveControllable(m_Controls);
		// The subscriptions are kept in a member so that they last for the whole test and not just
		// for the constructor.
		m_Subscriptions.push_back(SimpleGameControls::OnPress.Subscribe([this](Vector2 p) { Record("press", p); }));
		m_Subscriptions.push_back(
		    SimpleGameControls::OnMove.Subscribe([this](Vector2 p, Vector2) { Record("move", p); }));
		m_Subscriptions.push_back(SimpleGameControls::OnHeld.Subscribe([this](Vector2 p) { Record("held", p); }));
		m_Subscriptions.push_back(SimpleGameControls::OnRelease.Subscribe([this](Vector2 p) { Record("release", p); }));
		m_Subscriptions.push_back(SimpleGameControls::OnTap.Subscribe([this](Vector2 p) { Record("tap", p); }));
		m_Subscriptions.push_back(SimpleGameControls::OnSwipe.Subscribe([this](Vector2 d) { Record("swipe", d); }));
	}
	~TouchDeviceTest() override { Hub().RemoveControllable(m_Controls); }

	/// One frame: the loop steps (moving the real-time clock), the device reads its events, the hub polls polls times.
	void Frame(const int polls = 1) {
		// The loop steps before the device, because BeginFrame is given the number of the loop's
		// current frame.
		m_Loop.Step();
		m_Device.BeginFrame(m_Loop.Frame());
		for (int i = 0; i < polls; ++i) {
			Hub().ManualUpdate();
		}
	}
	void Record(const char* what, const Vector2 p) { m_Log.push_back(std::string(what) + " " + Testing::Text(p)); }

	Engine::InputDevice m_Device;
	// The device owns the source and this reference only points to it, so m_Device has to be
	// declared first.
	Engine::ScriptedInput& m_Script = m_Device.AddSource(std::make_unique<Engine::ScriptedInput>());
	SimpleGameControls m_Controls;
	std::vector<Engine::Subscription> m_Subscriptions;
	std::vector<std::string> m_Log;
};

/// A touch stream scripted on the device, played over Frames frames with Polls hub polls each, and what the game's
/// one-finger controls raised.
struct TouchStream {
	const char* Name;
	struct Touch {
		enum { Press, Move, Release } What;
		int Frame;
		int Finger;
		Vector2 Position;
	};
	std::vector<Touch> Touches;
	int Frames;
	int Polls;
	std::vector<std::string> Expected;
};

class TouchStreamTest : public TouchDeviceTest, public ::testing::WithParamInterface<TouchStream> {};

TEST_P(TouchStreamTest, RaisesTheGameControlsOfItsTrackedFinger) {
	// The whole script is handed over before the first frame; each touch then takes effect in the
	// frame it names.
	for (const TouchStream::Touch& touch : GetParam().Touches) {
		switch (touch.What) {
		case TouchStream::Touch::Press: m_Script.Press(touch.Frame, touch.Finger, touch.Position); break;
		case TouchStream::Touch::Move: m_Script.Move(touch.Frame, touch.Finger, touch.Position); break;
		case TouchStream::Touch::Release: m_Script.Release(touch.Frame, touch.Finger, touch.Position); break;
		}
	}
	for (int i = 0; i < GetParam().Frames; ++i) {
		Frame(GetParam().Polls);
	}
	EXPECT_EQ(m_Log, GetParam().Expected);
}

using Touch = TouchStream::Touch;
// In the first stream the finger is pressed in frame 1, rests in frame 2 and so is held, and lifts
// in frame 3 after 0.1 s and 2 units away, which still is a tap. A tap or swipe comes before the
// release, while m_InputID still names the finger. In the last stream the finger travels from x
// 300 to 600, so its lift gives a swipe of 300,0 and no tap.
INSTANTIATE_TEST_SUITE_P(
    TouchDevice, TouchStreamTest,
    ::testing::Values(
        TouchStream{"OneFingerTap",
                    {{Touch::Press, 1, 0, {300, 300}}, {Touch::Release, 3, 0, {302, 300}}},
                    4,
                    1,
                    {"press 300,300", "held 300,300", "tap 302,300", "release 302,300"}},
        // The press on the strip tracks nothing, so its drag off the UI and its release are ignored too.
        TouchStream{"PressOverUIIsNoFingerOfTheGame",
                    {{Touch::Press, 1, 0, {20, 300}},
                     {Touch::Move, 2, 0, {300, 300}},
                     {Touch::Release, 3, 0, {300, 300}},
                     {Touch::Press, 4, 0, {300, 300}},
                     {Touch::Release, 5, 0, {300, 300}}},
                    5,
                    1,
                    {"press 300,300", "tap 300,300", "release 300,300"}},
        // The first finger's own quick lift is a tap; nothing of finger 1 comes through.
        TouchStream{"SecondFingerIsIgnoredAndNotAdopted",
                    {{Touch::Press, 1, 0, {300, 300}},
                     {Touch::Press, 2, 1, {600, 600}},
                     {Touch::Move, 3, 1, {650, 600}},
                     {Touch::Release, 3, 0, {300, 300}},
                     {Touch::Move, 4, 1, {700, 600}},
                     {Touch::Release, 5, 1, {700, 600}}},
                    6,
                    1,
                    {"press 300,300", "held 300,300", "tap 300,300", "release 300,300"}},
        // The repeated press of the tracked finger is ignored; the second release belongs to no tracked finger.
        TouchStream{
            "TwoPollsInOneFrameRepeatHeldAndMovesButReleaseOnce",
            {{Touch::Press, 1, 0, {300, 300}}, {Touch::Move, 2, 0, {600, 300}}, {Touch::Release, 3, 0, {600, 300}}},
            3,
            2,
            {"press 300,300", "move 600,300", "move 600,300", "swipe 300,0", "release 600,300"}}),
    [](const ::testing::TestParamInfo<TouchStream>& stream) { return std::string(stream.param.Name); });

TEST_F(TouchDeviceTest, PlaybackReplaysDueEventsOnTheGameClock) {
	std::vector<float> updates;
	int ends = 0;
	const Engine::Subscription onUpdate =
	    RecordedInputPlaybackController::OnPlaybackUpdate.Subscribe([&updates](float e) { updates.push_back(e); });
	const Engine::Subscription onEnd = RecordedInputPlaybackController::OnPlaybackEnd.Subscribe([&ends] { ++ends; });
	std::deque<InputData> session;
	// Two events are due at once and one after half a second: with frames of 0.05 s, the first
	// call of Frame plays the pair and the tenth plays the release.
	session.push_back({0.0f, 3, Vector2(300, 300), static_cast<int>(InputEvent::Pressed), {}, false});
	session.push_back({0.0f, 3, Vector2(300, 300), static_cast<int>(InputEvent::Held), {}, false});
	session.push_back({0.5f, 3, Vector2(301, 300), static_cast<int>(InputEvent::Released), {}, false});
	RecordedInputPlaybackController::StartSession(session);
	Frame();
	EXPECT_EQ(m_Log, (std::vector<std::string>{"press 300,300", "held 300,300"}));
	for (int i = 0; i < 8; ++i) {
		Frame();
	}
	// Nine frames make 0.45 s, short of 0.5, and playback adds no held events between the recorded
	// ones.
	EXPECT_EQ(m_Log.size(), 2u);
	Frame();
	EXPECT_EQ(m_Log.back(), "release 301,300");
	EXPECT_EQ(ends, 1);
	EXPECT_FALSE(RecordedInputPlaybackController::IsPlaying());
	// One update per frame, the last included, as it is raised before the due events are played.
	ASSERT_EQ(updates.size(), 10u);
	EXPECT_NEAR(updates.back(), 0.5f, 1e-4f);
}

TEST_F(TouchDeviceTest, PlaybackOfAPressOnMissingUIIsSkipped) {
	Engine::Testing::LogCapture log;
	// Input 3 claims a press on UI where there is none; input 4 hits the strip. Both are due in
	// the first frame, which shows that a skipped press does not hold up the next.
	RecordedInputPlaybackController::StartSession(
	    {{0.0f, 3, Vector2(300, 300), static_cast<int>(InputEvent::Pressed), {}, true},
	     {0.0f, 4, Vector2(20, 300), static_cast<int>(InputEvent::Pressed), {}, true}});
	Frame();
	EXPECT_EQ(
	    log.Count(Engine::LogType::Warning, "[Input Recorder] Trying to playback press event on unknown UI element"),
	    1);
	// Input 4 reached the controls, but SimpleGameControls tracks no press over UI and so raises
	// nothing.
	EXPECT_TRUE(m_Log.empty());
	// The ids in the debug text tell what got through the hub: 4 was passed on, 3 ended at the
	// warning.
	EXPECT_NE(m_Controls.GetDebugString().find("[4]"), std::string::npos);
	EXPECT_EQ(m_Controls.GetDebugString().find("[3]"), std::string::npos);
}
} // namespace
} // namespace Tarvo::Controls
