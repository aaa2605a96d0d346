/*
 * Exercises the recorder from hub events to CSV file and back to replay. The recording test sends
 * raw events through the shared hub, compares the file's text, loads it in a second recorder and
 * replays it into a RawLog. The other tests feed hand-written lines or events to one stage at a
 * time: number formatting, rejected files, reading by path, listing, and clicks on UI. Sequence
 * files are put under the fixture's temporary folder, and game time advances only when m_Loop
 * steps, which keeps the expected stamps predictable.
 */
#include "RecorderTestSupport.h"

#include "toolkit/controls/InputRecorderController.h"
#include "toolkit/controls/RecordedInputPlaybackController.h"

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

namespace Tarvo::Controls::Testing {
namespace {
namespace fs = std::filesystem;

// Binary mode keeps line ends as they were written, so the "\n" comparisons below are byte for
// byte. A file that can't be opened gives empty text.
std::string ReadFile(const fs::path& path) {
	std::ifstream file(path, std::ios::binary);
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}

TEST_F(RecorderTest, ARecordingIsWrittenReadBackAndReplayedWithItsTiming) {
	InputRecorderController recorder;
	ASSERT_TRUE(recorder.StartRecording("global_run_1"));
	EXPECT_FALSE(recorder.StartRecording("other")) << "one recording at a time";
	// The 99.0 passed here must not reach the file: the expected lines start at 0, because stamps
	// count from the start of the recording.
	Hub().NotifyInputPressed(3, {100, 200}, 99.0f);
	Hub().NotifyInputMoved(3, {110, 205}, {10, 5}, 99.0f);
	// 25 steps of 0.02 s put the release 0.5 s after the press.
	m_Loop.Step(25);
	Hub().NotifyInputReleased(3, {110, 205}, 99.0f);
	recorder.StopRecording();
	Hub().NotifyInputPressed(3, {1, 1}, 0.0f);
	ASSERT_EQ(recorder.RecordedSession()->size(), 3u) << "nothing after the stop";

	const fs::path file = m_Folder.Path() / "ControlSequence_global_run_1.csv";
	const std::string text = ReadFile(file);
	// The fields are stamp, id, position x and y, event, delta x and y, and the UI flag; event 2
	// is a press, 1 a move and 3 a release. The release's stamp is matched only as far as "0.5",
	// since 25 added float steps need not give exactly 0.5.
	EXPECT_TRUE(text.starts_with("0;3;100;200;2;0;0;False\n0;3;110;205;1;10;5;False\n0.5")) << text;
	EXPECT_TRUE(text.ends_with(";3;110;205;3;0;0;False\n")) << text;

	InputRecorderController reader;
	// The returned value matches the stamp of the last event.
	EXPECT_NEAR(reader.LoadSequence("global_run_1"), 0.5f, 1e-4f);
	ASSERT_TRUE(reader.RecordedSession().has_value());
	ASSERT_EQ(reader.RecordedSession()->size(), 3u);
	for (std::size_t i = 0; i < 3; ++i) {
		const InputData& written = (*recorder.RecordedSession())[i];
		const InputData& read = (*reader.RecordedSession())[i];
		// Compared without tolerance: the text must carry enough digits to give back the same
		// float.
		EXPECT_EQ(read.Timestamp, written.Timestamp);
		EXPECT_EQ(read.Event, written.Event);
		EXPECT_EQ(read.Delta, written.Delta);
	}

	RawLog log;
	Hub().AddControllable(log);
	ASSERT_TRUE(reader.StartPlayback());
	// Both events stamped 0 are due at once, so one poll delivers them in recorded order.
	Hub().ManualUpdate();
	EXPECT_EQ(log.Calls, (std::vector<std::string>{"press #3 100,200 @0.00", "move #3 110,205 @0.00"}));
	int frames = 0;
	// The limit of 40 frames ends the loop when the release never comes, so the test fails instead
	// of hanging.
	while (log.Calls.size() < 3 && frames < 40) {
		m_Loop.Step(1);
		Hub().ManualUpdate();
		++frames;
	}
	EXPECT_EQ(frames, 25) << "the release is due after 0.5 s of game time";
	EXPECT_EQ(log.Calls.back(), "release #3 110,205 @0.50");
	EXPECT_FALSE(RecordedInputPlaybackController::IsPlaying());
	// The hub is a shared instance, so the local log is taken off it before going out of scope.
	Hub().RemoveControllable(log);
}

TEST_F(RecorderTest, NumbersStayInvariantUnderACommaDecimalCulture) {
	ASSERT_TRUE(Engine::Application::TrySetCurrentCulture("de-DE"));
	// Starts as a copy of the current global locale. If the German locale can't be constructed,
	// the assignment is skipped and the restore at the end still puts back the right one.
	std::locale previous;
	try {
		previous = std::locale::global(std::locale("de_DE.UTF-8"));
	} catch (const std::runtime_error&) {
		// The C library's German locale is not installed here; the engine's culture alone is tested.
	}
	// The values cover a fraction, an exponent form, a negative number and 2^24, which must come
	// out as plain digits.
	const InputData data{1234.5f, 7, {0.1f, 1e-7f}, 1, {-2.25f, 16777216.0f}, true};
	const std::string line = InputRecorderController::Serialize(data);
	EXPECT_EQ(line, "1234.5;7;0.1;1e-07;1;-2.25;16777216;True");

	InputRecorderController recorder;
	ASSERT_TRUE(recorder.StartRecording("comma"));
	recorder.StopRecording();
	// Replaces what the recording left in the file. The temporary stream closes at the end of the
	// statement, so the line is on disk before the load.
	std::ofstream(m_Folder.Path() / "ControlSequence_comma.csv") << line << "\n";
	EXPECT_FLOAT_EQ(recorder.LoadSequence("comma"), 1234.5f);
	const InputData& read = recorder.RecordedSession()->front();
	EXPECT_EQ(read.Position.x, 0.1f);
	EXPECT_EQ(read.Position.y, 1e-7f);
	EXPECT_EQ(read.Delta.y, 16777216.0f);
	EXPECT_TRUE(read.OnUI);
	// Both the locale and the engine's culture are process-wide and would otherwise affect later
	// tests.
	std::locale::global(previous);
	Engine::Application::SetCurrentCulture(Engine::Culture::Invariant());
}

// One bad line rejects the whole file: in the "uneven lines" case the valid first line is dropped
// as well.
TEST_F(RecorderTest, AMissingOrDamagedFileReadsAsAnEmptySequenceAndStays) {
	const struct Case {
		const char* Name;
		const char* Text; // none: no file
	} cases[] = {
	    {"missing", nullptr},
	    {"seven fields", "0;1;2;3;2;0;0\n"},
	    {"a field that is no number", "0;1;abc;3;2;0;0;False\n"},
	    {"uneven lines", "0;1;2;3;2;0;0;False\n0;1;2\n"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		const fs::path file = m_Folder.Path() / "ControlSequence_bad.csv";
		// Clears the file of the previous case; removing one that doesn't exist is no error.
		fs::remove(file);
		if (c.Text != nullptr) {
			std::ofstream(file) << c.Text;
		}
		m_Log.Clear();
		InputRecorderController recorder;
		EXPECT_EQ(recorder.LoadSequence("bad"), 0.0f);
		// LoadSequence leaves an empty session after a failure, whereas ReadSequenceFile below
		// returns no value for the same file.
		ASSERT_TRUE(recorder.RecordedSession().has_value());
		EXPECT_TRUE(recorder.RecordedSession()->empty());
		EXPECT_EQ(m_Log.CountContaining(Engine::LogType::Error, "ControlSequence_bad.csv"), 1);
		EXPECT_EQ(fs::exists(file), c.Text != nullptr) << "nothing is deleted";
		m_Log.Clear();
		EXPECT_FALSE(InputRecorderController::ReadSequenceFile(file).has_value());
		EXPECT_EQ(m_Log.CountContaining(Engine::LogType::Error, "ControlSequence_bad.csv"), 1);
	}
	EXPECT_FALSE(InputRecorderController().StartPlayback()) << "no session before a recording or a read";
}

TEST_F(RecorderTest, AFileOutsideTheDataFolderReadsByItsPath) {
	const fs::path folder = m_Folder.Path() / "elsewhere";
	fs::create_directories(folder);
	std::ofstream(folder / "run.csv")
	    << "0;0;10.5;20;2;0;0;True\n0.25;1;11;22;1;0.5;2;False\n1.5;0;10.5;20;3;0;0;false\n";
	// The path is used as given, so the name needs no "ControlSequence_" prefix.
	const std::optional<std::deque<InputData>> events = InputRecorderController::ReadSequenceFile(folder / "run.csv");
	ASSERT_TRUE(events.has_value());
	ASSERT_EQ(events->size(), 3u);
	const InputData& moved = (*events)[1];
	EXPECT_EQ(moved.Timestamp, 0.25f);
	EXPECT_EQ(moved.Id, 1);
	EXPECT_EQ(moved.Position, Engine::Vector2(11, 22));
	EXPECT_EQ(moved.Event, static_cast<int>(InputEvent::Moved));
	EXPECT_EQ(moved.Delta, Engine::Vector2(0.5f, 2));
	EXPECT_TRUE((*events)[0].OnUI);
	// The lower-case "false" in the last line is accepted as well.
	EXPECT_FALSE((*events)[2].OnUI);
	EXPECT_EQ((*events)[2].Timestamp, 1.5f);
	EXPECT_TRUE(InputRecorderController::ListAllSequences("").empty()) << "the data folder is not written";
}

TEST_F(RecorderTest, ListingAndPathsStayInsideTheDataFolder) {
	for (const char* name :
	     {"ControlSequence_level3_a_240101-000000.csv", "ControlSequence_level3x_b_240101-000000.csv",
	      "ControlSequence_global_c_240101-000000.csv", "Other_level3_d.csv", "ControlSequence_level3_e.txt"}) {
		std::ofstream(m_Folder.Path() / name) << "";
	}
	std::vector<std::string> level3 = InputRecorderController::ListAllSequences("level3");
	// The filter must match a whole part of the name: "level3x_b" is left out although it begins
	// with "level3". The returned ids have lost the prefix and the extension.
	EXPECT_EQ(level3, std::vector<std::string>{"level3_a_240101-000000"});
	std::vector<std::string> all = InputRecorderController::ListAllSequences("");
	// Directory order is unspecified, so the list is sorted before comparing.
	std::sort(all.begin(), all.end());
	EXPECT_EQ(
	    all, (std::vector<std::string>{"global_c_240101-000000", "level3_a_240101-000000", "level3x_b_240101-000000"}));
	// Separators, dots or an empty id must not move the file out of the data folder.
	for (const char* id : {"../../etc/passwd", "/abs/path", "a\\b", "..", ""}) {
		SCOPED_TRACE(id);
		EXPECT_EQ(InputRecorderController::GetCSVFilePathFromID(id).parent_path(),
		          fs::path(Engine::Application::PersistentDataPath()));
	}
}

TEST_F(RecorderTest, AReplayedPressAndReleaseOnUIClickTheButtonUnderThem) {
	Engine::SceneObject& buttonObject = Engine::SceneObject::Create("Button");
	Engine::RectTransform& rect = buttonObject.AddComponent<Engine::RectTransform>();
	rect.SetParent(&m_Canvas->transform(), false);
	// Equal anchors at 0.5 centre the button on the 1000 x 2000 screen, so 500,1000 and 520,1000
	// fall on it and 900,100 does not.
	rect.SetAnchorMin({0.5f, 0.5f});
	rect.SetAnchorMax({0.5f, 0.5f});
	rect.SetSizeDelta({200, 100});
	buttonObject.AddComponent<Engine::Image>();
	int clicks = 0;
	(void)buttonObject.AddComponent<Engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
	RawLog log;
	Hub().AddControllable(log);

	// All stamps are 0, so the single poll below replays the five events. Pointer 1 presses and
	// releases on the button; pointer 2 is marked as on UI where there is none.
	RecordedInputPlaybackController::StartSession({
	    {0.0f, 1, {500, 1000}, 2, {}, true},
	    {0.0f, 1, {520, 1000}, 1, {20, 0}, false},
	    {0.0f, 1, {520, 1000}, 3, {}, false},
	    {0.0f, 2, {900, 100}, 2, {}, true},
	    {0.0f, 2, {900, 100}, 3, {}, false},
	});
	Hub().ManualUpdate();

	EXPECT_EQ(clicks, 1);
	EXPECT_EQ(
	    m_Log.Count(Engine::LogType::Warning, "[Input Recorder] Trying to playback press event on unknown UI element"),
	    1);
	// Pointer 2's press found no element and is not passed on, yet its release still is.
	EXPECT_EQ(log.Calls, (std::vector<std::string>{"press #1 500,1000 @0.00", "move #1 520,1000 @0.00",
	                                               "release #1 520,1000 @0.00", "release #2 900,100 @0.00"}));
	Hub().RemoveControllable(log);
}
} // namespace
} // namespace Tarvo::Controls::Testing
