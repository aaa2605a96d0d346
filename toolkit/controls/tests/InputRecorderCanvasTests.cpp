/*
 * Drives the recorder panel through its button handlers and checks labels, files on disk, progress
 * bar and visibility. The tests cover naming, filtering, browsing, playback, deletion, the corner
 * gesture that brings the panel back, and the panel's own touches staying out of a recording.
 * Files are written before the panel is first opened, so that it finds them. Loop steps move time
 * on, and tests without a pump then poll the hub by hand to advance playback.
 */
#include "RecorderTestSupport.h"

#include "toolkit/controls/InputRecorderCanvas.h"
#include "toolkit/controls/RecordedInputPlaybackController.h"

#include "engine/app/LocalClock.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

namespace Tarvo::Controls::Testing {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono;

// Fixes the local time at 2024-01-31 14:25:01, so that new recordings end in 240131-142501 and
// names can be compared exactly.
class RecorderPanelTest : public RecorderTest {
protected:
	RecorderPanelTest() {
		Engine::LocalClock::SetNowForTests(local_days{2024y / January / 31} + 14h + 25min + 1s);
		InputRecorderCanvas::SetSequenceFilter("");
	}
	// The clock and the filter are static and outlive the test, so both are put back here; the
	// constructor clears the filter too, in case something else left one set.
	~RecorderPanelTest() override {
		Engine::LocalClock::SetNowForTests(std::nullopt);
		InputRecorderCanvas::SetSequenceFilter("");
	}
	// Also shows the panel, so calling it again after a test has hidden the panel would undo that.
	// Tests call it once and keep the reference.
	InputRecorderCanvas& Panel() {
		InputRecorderCanvas::ShowCanvas();
		return *InputRecorderCanvas::Instance();
	}
	// The temporary stream closes at the end of the statement, so the text is on disk when the
	// call returns.
	static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
	static std::string Label(const Engine::Handle<Engine::Text>& text) { return text.Get()->text(); }
	static bool Shown(const Engine::Handle<Engine::Button>& button) { return button.Get()->sceneObject().activeSelf(); }
	static float FillWidth(const InputRecorderCanvas& panel) {
		return panel.m_ClockFill.Get()->rectTransform().rect().width;
	}
};

TEST_F(RecorderPanelTest, ARecordingIsNamedFromTheFilterTheTypedNameAndTheLocalTime) {
	InputRecorderCanvas& panel = Panel();
	EXPECT_TRUE(panel.IsVisible());
	EXPECT_EQ(Label(panel.m_ActiveSequenceText), "No active sequence");
	EXPECT_EQ(Label(panel.m_ActiveFilterText), "No active filter");
	panel.OnStartRecordingButtonClicked();
	EXPECT_TRUE(panel.m_RecordNamePicker.Get()->activeSelf());
	// The space is dropped, and with no filter the name starts with global: "my run" becomes
	// global_myrun plus the time.
	panel.m_InputFieldIdValue.Get()->SetText("my run");
	panel.OnRecordGoButtonClicked();
	EXPECT_FALSE(panel.m_RecordNamePicker.Get()->activeSelf());
	EXPECT_EQ(Label(panel.m_ActiveSequenceText), "global_myrun_240131-142501");
	EXPECT_TRUE(Shown(panel.m_StopButton));
	EXPECT_FALSE(Shown(panel.m_StartRecordingButton));
	EXPECT_FALSE(Shown(panel.m_PreviousSequenceButton));
	EXPECT_EQ(panel.m_ClockFill.Get()->color().r, 1.0f);
	EXPECT_EQ(panel.m_ClockFill.Get()->color().g, 0.0f);
	// 60 steps of 0.02 s make 1.2 s. The running time is rounded down to 00:01, whereas a
	// sequence's length is rounded up.
	m_Loop.Step(60);
	EXPECT_EQ(Label(panel.m_CurrentTimeText), "00:01");

	panel.Stop();
	EXPECT_TRUE(fs::exists(m_Folder.Path() / "ControlSequence_global_myrun_240131-142501.csv"));
	// The panel's own list must hold the new recording right after Stop, without being reopened.
	EXPECT_EQ(panel.AllSequences(), std::vector<std::string>{"global_myrun_240131-142501"});
	EXPECT_EQ(InputRecorderController::ListAllSequences(""), std::vector<std::string>{"global_myrun_240131-142501"});
	EXPECT_FALSE(Shown(panel.m_StopButton));
	EXPECT_TRUE(Shown(panel.m_StartRecordingButton));
	EXPECT_EQ(FillWidth(panel), 0.0f);
}

TEST_F(RecorderPanelTest, TheFilterAndTheTypedNameKeepOnlySafeCharacters) {
	Write(m_Folder.Path() / "ControlSequence_level3_a_240101-000000.csv", "");
	Write(m_Folder.Path() / "ControlSequence_global_b_240101-000000.csv", "");
	InputRecorderCanvas& panel = Panel();
	// Set after the panel is open: the list and the label must follow at once.
	InputRecorderCanvas::SetSequenceFilter("level3");
	EXPECT_EQ(panel.AllSequences(), std::vector<std::string>{"level3_a_240101-000000"});
	EXPECT_EQ(Label(panel.m_ActiveFilterText), "Filter: level3");
	// Dots and slashes are removed, so "../x" leaves x and cannot name another folder. Blanks
	// leave nothing, and noname takes their place.
	const struct Case {
		const char* Typed;
		const char* Id;
	} cases[] = {
	    {"../x", "level3_x_240131-142501"},
	    {"a/b", "level3_ab_240131-142501"},
	    {"  ", "level3_noname_240131-142501"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Typed);
		panel.m_InputFieldIdValue.Get()->SetText(c.Typed);
		// The fixed clock makes this id the same as the one StartRecording makes next; with a
		// running clock the seconds could differ.
		EXPECT_EQ(panel.GetNewSequenceID(), c.Id);
		panel.StartRecording();
		panel.Stop();
		EXPECT_TRUE(fs::exists(m_Folder.Path() / ("ControlSequence_" + std::string(c.Id) + ".csv")));
	}
	std::size_t files = 0;
	// Walks subfolders as well, so a recording saved in one, or the folder itself, would raise the
	// count. Two files written above and three recorded make five.
	for ([[maybe_unused]] const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Folder.Path())) {
		++files;
	}
	EXPECT_EQ(files, 5u) << "every file in the data folder itself";
}

TEST_F(RecorderPanelTest, BrowsingWrapsPlaysAndDeletes) {
	Write(m_Folder.Path() / "ControlSequence_global_a.csv", "0;0;1;1;2;0;0;False\n2.5;0;1;1;3;0;0;False\n");
	// A file without rows still counts as a sequence that can be browsed.
	Write(m_Folder.Path() / "ControlSequence_global_b.csv", "");
	InputRecorderCanvas& panel = Panel();
	ASSERT_EQ(panel.AllSequences().size(), 2u);
	const int last = panel.ActiveSequenceIndex();
	// The panel opens on the last entry, so Next must wrap from 1 to 0 and Previous from 0 back to
	// 1.
	EXPECT_EQ(last, 1);
	panel.NextSequence();
	EXPECT_EQ(panel.ActiveSequenceIndex(), 0);
	panel.PreviousSequence();
	EXPECT_EQ(panel.ActiveSequenceIndex(), 1);
	// The order of the two files is not taken for granted. If global_a is not at index 1 it is at
	// 0, and Next wraps round to it.
	if (panel.AllSequences()[1] != "global_a") {
		panel.NextSequence();
	}
	ASSERT_EQ(Label(panel.m_ActiveSequenceText), "global_a");
	EXPECT_EQ(Label(panel.m_ActiveSequenceDurationText), "00:03") << "2.5 s rounded up";

	panel.m_AutoHideToggle.Get()->SetIsOn(true);
	panel.OnStartPlaybackButtonClicked();
	EXPECT_FALSE(panel.IsVisible());
	// Polled before time moves, so that playback starts at 0; the next poll then sees the full
	// second of 50 steps.
	Hub().ManualUpdate();
	m_Loop.Step(50);
	Hub().ManualUpdate();
	// The fill is measured against its parent, so the check does not depend on the panel's layout:
	// 1 s / 2.5 s = 0.4.
	const float barWidth =
	    panel.m_ClockFill.Get()->rectTransform().parent()->GetComponent<Engine::RectTransform>()->rect().width;
	EXPECT_NEAR(FillWidth(panel) / barWidth, 0.4f, 1e-3f) << "1 s of 2.5 s";
	EXPECT_EQ(Label(panel.m_CurrentTimeText), "00:01");
	// 75 more steps add 1.5 s and reach 2.5 s, the stamp of the last row, so this poll must end
	// the playback.
	m_Loop.Step(75);
	Hub().ManualUpdate();
	EXPECT_FALSE(RecordedInputPlaybackController::IsPlaying());
	EXPECT_TRUE(panel.IsVisible()) << "shown again at the end";
	EXPECT_TRUE(Shown(panel.m_StartPlaybackButton));

	panel.OnDeleteControlSequenceButtonClicked();
	EXPECT_FALSE(fs::exists(m_Folder.Path() / "ControlSequence_global_a.csv"));
	EXPECT_EQ(panel.AllSequences(), std::vector<std::string>{"global_b"});
	// After a deletion the selection moves to a sequence that is left; once none is left the index
	// is -1.
	EXPECT_EQ(Label(panel.m_ActiveSequenceText), "global_b");
	panel.OnDeleteControlSequenceButtonClicked();
	EXPECT_EQ(panel.ActiveSequenceIndex(), -1);
	EXPECT_EQ(Label(panel.m_ActiveSequenceText), "No active sequence");
}

TEST_F(RecorderPanelTest, APlaybackOfNoLengthShowsTheBarFull) {
	// Without rows the length is 0, so elapsed time over length has no usable value; the bar must
	// be full rather than empty.
	Write(m_Folder.Path() / "ControlSequence_global_empty.csv", "");
	InputRecorderCanvas& panel = Panel();
	panel.OnStartPlaybackButtonClicked();
	// The panel hears each update first; the run ends in the same poll, which empties the bar again.
	float widthSeen = -1.0f;
	Engine::RectTransform& fill = panel.m_ClockFill.Get()->rectTransform();
	// The subscription is kept in a variable so that it lasts through the poll below. It is made
	// after playback has started, behind the panel's own handler.
	const Engine::Subscription measure =
	    RecordedInputPlaybackController::OnPlaybackUpdate.Subscribe([&](float) { widthSeen = fill.rect().width; });
	Hub().ManualUpdate();
	// Still -1 if no update was raised, so this also proves that the handler ran.
	EXPECT_GT(widthSeen, 0.0f);
	EXPECT_FLOAT_EQ(widthSeen, fill.parent()->GetComponent<Engine::RectTransform>()->rect().width);
}

TEST_F(RecorderPanelTest, FourCornersEachWithinAMomentShowThePanel) {
	InputRecorderCanvas& panel = Panel();
	// The 1.5 s limit applies from one corner to the next, not to the whole round: the last four
	// corners take 2.6 s in all, with gaps of 0.1, 1.4 and 1.1 s. The middle press does not extend
	// the time either, as 12.9 is only 1.4 s after it and the count still restarts.
	const struct Press {
		Engine::Vector2 At;
		float Stamp;
		bool ShownAfter;
	} presses[] = {
	    {{50, 50}, 10.0f, false},    // BL
	    {{950, 1950}, 11.0f, false}, // TR
	    {{500, 1000}, 11.5f, false}, // the middle counts for nothing
	    {{50, 1950}, 12.9f, false},  // TL, 1.9 s after the last corner: the count restarts
	    {{950, 50}, 13.0f, false},   // BR
	    {{50, 50}, 14.4f, false},    // BL
	    {{950, 1950}, 15.5f, true},  // TR: all four within 1.5 s of each other
	};
	// Panel() has just shown the panel, so it must be closed before its return can be seen.
	panel.OnCloseButtonClicked();
	for (const Press& press : presses) {
		SCOPED_TRACE(press.Stamp);
		Hub().NotifyInputPressed(0, press.At, press.Stamp);
		EXPECT_EQ(panel.IsVisible(), press.ShownAfter);
	}
}

TEST_F(RecorderPanelTest, ThePanelsOwnTouchesAreNotRecorded) {
	InputRecorderCanvas& panel = Panel();
	Engine::ScriptedInput& script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	// Replaces the device-less set-up, because this test needs touches to reach both the hub and
	// the UI from the same scripted source.
	Hub().SetDevice(&Engine::Input::Device(), &Engine::Screen::Device());
	Engine::SceneObject::Create("Pump").AddComponent<HubPump>();
	panel.StartRecording();
	m_Loop.Step(1);
	const auto corners = panel.m_AutoHideToggle.Get()->GetComponent<Engine::RectTransform>()->GetWorldCorners();
	// Corners 0 and 2 lie opposite each other, so their average is the middle of the toggle.
	const Engine::Vector2 toggle((corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f);
	// If the toggle were not under this point, finger 1 would be an ordinary touch and the test
	// would prove nothing.
	ASSERT_TRUE(ControlManager::IsPointerOverUIObject(toggle));
	// The script starts on the next frame and ends five frames later; the seven steps below cover
	// these six frames with one to spare.
	const int frame = m_Loop.Frame() + 1;
	script.Press(frame, 0, {500, 500});
	script.Move(frame + 1, 0, {520, 500});
	script.Release(frame + 2, 0, {520, 500});
	script.Press(frame + 3, 1, toggle);
	script.Move(frame + 4, 1, toggle + Engine::Vector2(30, 0));
	script.Release(frame + 5, 1, toggle + Engine::Vector2(30, 0));
	m_Loop.Step(7);
	const std::deque<InputData>& session = *panel.Recorder().RecordedSession();
	for (const InputData& data : session) {
		EXPECT_EQ(data.Id, 0) << "finger " << data.Id << " kind " << data.Event;
	}
	// With the loop above, this shows that finger 0's touch was kept from press to release and
	// that nothing from finger 1 came before or after it.
	EXPECT_EQ(session.front().Event, static_cast<int>(InputEvent::Pressed));
	EXPECT_EQ(session.back().Event, static_cast<int>(InputEvent::Released));
	EXPECT_TRUE(panel.m_AutoHideToggle.Get()->isOn()) << "the panel's own touch still worked the panel";
	EXPECT_TRUE(panel.Recorder().RecordInProgress());
}
} // namespace
} // namespace Tarvo::Controls::Testing
