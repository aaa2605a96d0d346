#include "mobile_services/native_bridge/HapticsManager.h"
#include "mobile_services/native_bridge/PloskNative.h"
#include "mobile_services/native_bridge/android/AndroidNative.h"
#include "mobile_services/native_bridge/standalone/StandaloneNative.h"

#include "sdks/android_bridge/AndroidBridgeSdk.h"
#include "sdks/android_bridge/MessageReceivers.h"
#include "sdks/common/SdkRecord.h"
#include "sdks/haptics/HapticsSdk.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using Engine::LogType;
using Engine::Testing::LogCapture;
using Sdks::AndroidBridge::AndroidBridgeSdk;
using Sdks::AndroidBridge::MessageReceivers;
using namespace Tarvo::MobileToolkit::Native;

namespace {
// The start-up's bridge: the object "Native" with the bridge and the Android platform made active.
struct Bridge : testing::Test {
	// Must stay the first member: members are built in declaration order, so the environment
	// exists before Native is created in it, and it is destroyed last.
	Sdks::Testing::SdkTestEnvironment Sdk;
	// Only a reference, so the fixture never deletes the object. The name is also the address that
	// Reply sends to.
	Engine::SceneObject& Native = Engine::SceneObject::Create("Native");
	// What the callbacks did, in the order they ran.
	std::vector<std::string> Called;

	Bridge() {
		Native.AddComponent<PloskNative>();
		// Adding AndroidNative already makes calls to the plugin, so the record is not empty at
		// this point.
		PloskNative::SetActivePlatform(Native.AddComponent<Android::AndroidNative>());
		// The plugin's start-up calls are the stand-in's own tests' business.
		Sdks::Common::SdkRecord::Clear(AndroidBridgeSdk::RECORD);
	}
	// Makes a callback that notes its own name. The name is captured by copy because the callback
	// runs long after the argument is gone; the fixture is captured by pointer and must outlive
	// the callback.
	[[nodiscard]] Action Record(const std::string& name) {
		return [this, name] { Called.push_back(name); };
	}
	// Writes the index as text, so that both callback forms can be compared in the same list:
	// button 1 becomes "index 1".
	[[nodiscard]] IndexAction RecordIndex() {
		return [this](const int index) { Called.push_back("index " + std::to_string(index)); };
	}
	/// The plugin's reply, as it arrives: a message to "Native" delivered in the next frame.
	void Reply(const std::string_view text) {
		MessageReceivers::Send("Native", "DialogCallback", text);
		// Without this frame the message would still be waiting when the caller looks at Called.
		Sdk.Loop.Step(1);
	}
	// Gives each recorded call as its name, a space and its arguments as JSON, for example
	// "CancelNotification [7]".
	[[nodiscard]] std::vector<std::string> PluginCalls() const {
		std::vector<std::string> calls;
		for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(AndroidBridgeSdk::RECORD)) {
			// Entries without a "call" and those made on "PluginInstance" are left out. What
			// remains must carry "arguments", since the result of Find is used without a check.
			if (entry.Contains("call") && entry.GetString("on") != "PluginInstance") {
				calls.push_back(entry.GetString("call") + " " + entry.Find("arguments")->Dump());
			}
		}
		return calls;
	}
};
} // namespace

// Each row shows a dialog, answers it with a text and names the callbacks that should run. Replies
// count buttons from 0, so "1" runs the second button's callback. A number beyond the last button,
// such as "2" for two buttons, runs nothing and gives no warning, while "x" gives one.
TEST_F(Bridge, EachDialogFormCallsItsPluginMethodAndRoutesTheReplyToItsCallbacks) {
	IDialogs& dialogs = PloskNative::Dialogs();
	const struct Case {
		const char* Name;
		// Takes the fixture as a parameter because the lambdas in the table capture nothing, yet
		// need Record and RecordIndex.
		std::function<void(Bridge&, IDialogs&)> Show;
		const char* Reply;
		// Compared with the last plugin call only, since some rows show two dialogs.
		const char* Shown;
		std::vector<std::string> Expected;
	} cases[] = {
	    {"one button answered 0",
	     [](Bridge& b, IDialogs& d) { d.ShowDialog("T", "M", "OK", b.Record("ok")); },
	     "0",
	     R"(DisplayOneButtonDialog ["T","M","OK"])",
	     {"ok"}},
	    {"two plain answered 1",
	     [](Bridge& b, IDialogs& d) { d.ShowDialog("T", "M", "No", b.Record("no"), "Yes", b.Record("yes")); },
	     "1",
	     R"(DisplayTwoButtonDialog ["T","M","No","Yes"])",
	     {"yes"}},
	    {"two plain answered 2",
	     [](Bridge& b, IDialogs& d) { d.ShowDialog("T", "M", "No", b.Record("no"), "Yes", b.Record("yes")); },
	     "2",
	     R"(DisplayTwoButtonDialog ["T","M","No","Yes"])",
	     {}},
	    {"index form over older plain callbacks",
	     [](Bridge& b, IDialogs& d) {
		     // The second dialog must replace both callbacks of the first: with the answer "1", a
		     // leftover would add "old yes" to the expected "index 1".
		     d.ShowDialog("Old", "M", "No", b.Record("old no"), "Yes", b.Record("old yes"));
		     d.ShowDialog("T", "M", "A", "B", b.RecordIndex());
	     },
	     "1",
	     R"(DisplayTwoButtonDialog ["T","M","A","B"])",
	     {"index 1"}},
	    {"a plain form after an index form",
	     [](Bridge& b, IDialogs& d) {
		     // The opposite order: a leftover index callback would add "index 0" next to "ok".
		     d.ShowDialog("Old", "M", "A", "B", "C", b.RecordIndex());
		     d.ShowDialog("T", "M", "OK", b.Record("ok"));
	     },
	     "0",
	     R"(DisplayOneButtonDialog ["T","M","OK"])",
	     {"ok"}},
	    {"two dialogs in a row: the late reply reaches the second",
	     [](Bridge& b, IDialogs& d) {
		     // The first dialog is never answered, and its callback must not run when the single
		     // reply comes in.
		     d.ShowDialog("First", "M", "OK", b.Record("first"));
		     d.ShowDialog("Second", "M", "OK", b.Record("second"));
	     },
	     "0",
	     R"(DisplayOneButtonDialog ["Second","M","OK"])",
	     {"second"}},
	    {"three plain answered 2",
	     [](Bridge& b, IDialogs& d) {
		     // Three buttons have the indices 0, 1 and 2, so the answer "2" belongs to "C".
		     d.ShowDialog("T", "M", "A", b.Record("a"), "B", b.Record("b"), "C", b.Record("c"));
	     },
	     "2",
	     R"(DisplayThreeButtonDialog ["T","M","A","B","C"])",
	     {"c"}},
	    {"three with an index answered 2",
	     [](Bridge& b, IDialogs& d) { d.ShowDialog("T", "M", "A", "B", "C", b.RecordIndex()); },
	     "2",
	     R"(DisplayThreeButtonDialog ["T","M","A","B","C"])",
	     {"index 2"}},
	    {"a reply that is no number",
	     [](Bridge& b, IDialogs& d) { d.ShowDialog("T", "M", "OK", b.Record("ok")); },
	     "x",
	     R"(DisplayOneButtonDialog ["T","M","OK"])",
	     {}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// The rows share one fixture, so the callbacks and the plugin calls of the row before are
		// dropped here.
		Called.clear();
		Sdks::Common::SdkRecord::Clear(AndroidBridgeSdk::RECORD);
		c.Show(*this, dialogs);
		// Calling back() on an empty list is undefined, so the test stops here when the plugin was
		// not called.
		ASSERT_FALSE(PluginCalls().empty());
		EXPECT_EQ(PluginCalls().back(), c.Shown);
		// Starts after the dialog is shown, so only what the reply logs is counted.
		LogCapture log;
		Reply(c.Reply);
		EXPECT_EQ(Called, c.Expected);
		// The std::string makes this compare characters; two plain char pointers would compare
		// addresses.
		EXPECT_EQ(log.CountContaining(LogType::Warning, "is not a button index"), c.Reply == std::string("x") ? 1 : 0);
	}
}

TEST_F(Bridge, APressedButtonOfTheDrawnDialogRunsItsCallback) {
	PloskNative::Dialogs().ShowDialog("Ads disabled", "Playtest", "OK", Record("ok"));
	// Here the answer comes from the drawn dialog itself and not from Reply. The press must be
	// accepted, and its message then needs one frame to arrive.
	ASSERT_TRUE(AndroidBridgeSdk::PressDialogButton(0));
	Sdk.Loop.Step(1);
	EXPECT_EQ(Called, (std::vector<std::string>{"ok"}));
}

TEST_F(Bridge, TheReceiverGoesWithTheBridgeObject) {
	PloskNative::Dialogs().ShowDialog("T", "M", "OK", Record("ok"));
	Engine::Object::Destroy(&Native);
	// A frame passes between the destruction and the reply, so the message meets an object that is
	// already gone. It ends in a warning and the callback stays unused.
	Sdk.Loop.Step(1);
	LogCapture log;
	Reply("0");
	EXPECT_TRUE(Called.empty());
	EXPECT_EQ(log.CountContaining(LogType::Warning, R"(No receiver named "Native")"), 1);
}

TEST_F(Bridge, NoRatingDialogInAPlaytestBuild) {
	const Engine::Testing::TemporaryFolder assets;
	// An output stream creates the file but not its folder.
	std::filesystem::create_directories(assets.Path() / "Resources");
	for (const bool playtest : {true, false}) {
		SCOPED_TRACE(playtest ? "playtest" : "release");
		// The stream is a temporary that closes at the end of this statement, so the file is
		// complete before anything reads it.
		std::ofstream(assets.Path() / "Resources/MTBuildSettings.json")
		    << (playtest ? R"({"IsPlaytestBuild": true})" : R"({"IsPlaytestBuild": false})");
		Sdk.Environment.Set("BRENK_ASSETS_DIR", assets.Path().string());
		// Without the reset, the release round could still see the settings loaded in the playtest
		// round.
		Engine::Resources::ResetForTests();
		Sdks::Common::SdkRecord::Clear(AndroidBridgeSdk::RECORD);
		PloskNative::Dialogs().ShowRateDialog();
		EXPECT_EQ(PluginCalls(),
		          playtest ? std::vector<std::string>{} : std::vector<std::string>{"DisplayRateDialog []"});
		EXPECT_EQ(AndroidBridgeSdk::IsRateDialogShown(), !playtest);
	}
	// Leaves nothing loaded from the temporary folder for the tests that follow.
	Engine::Resources::ResetForTests();
}

TEST_F(Bridge, NotificationsNeedTheirChannelFirst) {
	ILocalNotifications& notifications = PloskNative::LocalNotifications();
	{
		// The block ends the capture before the channel is created. Each of the three calls in it
		// must log the error, and none may reach the plugin.
		LogCapture log;
		notifications.ScheduleNotification(7, "Come back", "Trains wait", "icon", 3600);
		// The other overload: it takes a point in time where the call above takes a number of
		// seconds.
		notifications.ScheduleNotification(7, "Come back", "Trains wait", "icon", TimeExtensions::Now());
		notifications.CancelNotification(7);
		EXPECT_EQ(log.Count(LogType::Error, "[LocalNotifications] Not initialized! Please initialize first"), 3);
	}
	notifications.Initialize("daily", "Daily", "Reminders");
	// A second Initialize has no effect: only the "daily" channel appears among the calls below.
	notifications.Initialize("other", "Other", "Ignored");
	notifications.ScheduleNotification(7, "Come back", "Trains wait", "icon", 3600);
	// The extra half second is slack: the delay still counts as 90 until more than 500 ms have
	// passed between this line and the scheduling.
	notifications.ScheduleNotification(
	    8, "Later", "Soon", "icon", TimeExtensions::Now() + std::chrono::seconds(90) + std::chrono::milliseconds(500));
	notifications.CancelNotification(7);
	const std::vector<std::string> calls = PluginCalls();
	// One channel, two notifications and one cancellation. The check also guards the indexing
	// below.
	ASSERT_EQ(calls.size(), 4u);
	EXPECT_EQ(calls[0], R"(CreateNotificationChannel ["daily","Daily","Reminders"])");
	// A delay in seconds is passed on unchanged, and "app_icon" is added as a second icon that the
	// caller did not give.
	EXPECT_EQ(calls[1], R"(CreateNotification [7,"Come back","Trains wait","icon","app_icon",3600])");
	// 90.5 s from now, counted in whole seconds a moment later.
	EXPECT_TRUE(calls[2] == R"(CreateNotification [8,"Later","Soon","icon","app_icon",90])" ||
	            calls[2] == R"(CreateNotification [8,"Later","Soon","icon","app_icon",89])")
	    << calls[2];
	EXPECT_EQ(calls[3], R"(CancelNotification [7])");
}

TEST_F(Bridge, AShortVibrationIs33MillisecondsOnlyWithAVibrator) {
	PloskNative::Vibrations().VibrateShort();
	EXPECT_TRUE(Sdk.Recorded(AndroidBridgeSdk::RECORD, "vibrate").empty());
	// Changed after the platform was created, so the feature has to ask the device at each call
	// and must not keep an early answer.
	AndroidBridgeSdk::Settings().HasVibrator = true;
	EXPECT_TRUE(PloskNative::Vibrations().HasVibration());
	PloskNative::Vibrations().VibrateShort();
	const std::vector<Engine::Json> vibrations = Sdk.Recorded(AndroidBridgeSdk::RECORD, "vibrate");
	ASSERT_EQ(vibrations.size(), 1u);
	EXPECT_EQ(vibrations[0].Find("arguments")->Dump(), "[33]");
	// Android reports the tracking status as authorized although nothing here has asked for it.
	EXPECT_EQ(PloskNative::TrackingAuthorization().GetTrackingAuthorizationStatus(),
	          TrackingAuthorizationStatus::Authorized);
}

TEST_F(Bridge, ASharedImageIsAJpegFileRewrittenWholeAndAStrangeNameWritesNothing) {
	ISocialSharing& sharing = PloskNative::SocialSharing();
	// The plugin supplies the file name; the feature puts the persistent data folder in front of
	// it.
	AndroidBridgeSdk::Settings().ShareImageName = "shot.jpg";
	const std::string location = sharing.GetShareImageLocation();
	EXPECT_EQ(location, Engine::Application::PersistentDataPath() + "/shot.jpg");
	Engine::Texture2D big(64, 64);
	for (int y = 0; y < 64; ++y) {
		for (int x = 0; x < 64; ++x) {
			// The gradient over 64 by 64 pixels encodes to more bytes than the 2 by 2 image shared
			// next. If the file were not cut when rewritten, the old tail would make it too long
			// for the size check.
			big.SetPixel(x, y, {x / 64.0f, y / 64.0f, 0.5f, 1.0f});
		}
	}
	sharing.ShareImageWithCaption("Look", "My train", big);
	const Engine::Texture2D small(2, 2);
	sharing.ShareImageWithCaption("Look", "Again", small);
	EXPECT_EQ(std::filesystem::file_size(location), small.EncodeToJPG().size()) << "nothing of the larger image left";
	std::ifstream file(location, std::ios::binary);
	// 0xFF 0xD8 is the marker that opens every JPEG file. Binary mode keeps the bytes as they are
	// on disk.
	EXPECT_EQ(file.get(), 0xFF);
	EXPECT_EQ(file.get(), 0xD8);
	sharing.ShareText("Subject", "Text");

	LogCapture log;
	// Each name is refused with one error, which gives the 4 below. Both kinds of slash count as a
	// path.
	for (const char* name : {"../escape.jpg", "sub/shot.jpg", "sub\\shot.jpg", ""}) {
		AndroidBridgeSdk::Settings().ShareImageName = name;
		sharing.ShareImageWithCaption("Look", "Bad", small);
	}
	EXPECT_EQ(log.CountContaining(LogType::Error, "is not a plain file name; nothing shared"), 4);
	// "../escape.jpg" would land one level above the data folder, so that is where the test looks.
	EXPECT_FALSE(std::filesystem::exists(
	    std::filesystem::path(Engine::Application::PersistentDataPath()).parent_path() / "escape.jpg"));
	const std::vector<Engine::Json> shared = Sdk.Recorded(AndroidBridgeSdk::RECORD, "ShareText");
	// Two images and one plain text, which goes through the same plugin call. The refused names
	// add nothing.
	ASSERT_EQ(shared.size(), 3u);
	EXPECT_EQ(shared[0].Find("arguments")->Dump(), R"(["Look","My train",")" + location + R"("])");
	EXPECT_EQ(shared[2].Find("arguments")->Dump(), R"(["Subject","Text",""])");
}

TEST(NoBridge, EveryFeatureWarnsOnceAndDoesNothing) {
	Sdks::Testing::SdkTestEnvironment sdk;
	LogCapture log;
	int called = 0;
	PloskNative::Dialogs().ShowDialog("T", "M", "OK", [&called] { ++called; });
	PloskNative::Vibrations().VibrateShort();
	PloskNative::LocalNotifications().CancelNotification(1);
	// Gives a delayed callback two frames in which to show up.
	sdk.Loop.Step(2);
	EXPECT_EQ(called, 0);
	// Three different features were used, yet the warning comes once for all of them together.
	EXPECT_EQ(log.Count(LogType::Warning, "[PloskNative] No native bridge is running: native features do nothing"), 1);
	EXPECT_TRUE(Sdks::Common::SdkRecord::ReadAll(AndroidBridgeSdk::RECORD).empty());
}

TEST(StandaloneBridge, AnswersTheFirstButtonAtOnceAndSendsNothing) {
	Sdks::Testing::SdkTestEnvironment sdk;
	Engine::SceneObject& native = Engine::SceneObject::Create("Native");
	native.AddComponent<PloskNative>();
	PloskNative::SetActivePlatform(native.AddComponent<Standalone::StandaloneNative>());
	std::vector<std::string> called;
	// No frame is stepped in this test: the callbacks have already run when ShowDialog returns,
	// with the first button as the answer in both forms.
	PloskNative::Dialogs().ShowDialog(
	    "T", "M", "A", [&called] { called.push_back("a"); }, "B", [&called] { called.push_back("b"); });
	PloskNative::Dialogs().ShowDialog("T", "M", "A", "B",
	                                  [&called](int index) { called.push_back("index " + std::to_string(index)); });
	EXPECT_EQ(called, (std::vector<std::string>{"a", "index 0"}));
	EXPECT_FALSE(PloskNative::Vibrations().HasVibration());
	// Standalone has no location for a shared image and throws instead of returning one.
	EXPECT_THROW((void)PloskNative::SocialSharing().GetShareImageLocation(), std::logic_error);
	LogCapture log;
	// Only this cancellation, made before Initialize, logs the error; the same call after it is
	// quiet.
	PloskNative::LocalNotifications().CancelNotification(1);
	PloskNative::LocalNotifications().Initialize("c", "n", "d");
	PloskNative::LocalNotifications().CancelNotification(1);
	EXPECT_EQ(log.Count(LogType::Error, "[LocalNotifications] Not initialized! Please initialize first"), 1);
	EXPECT_TRUE(Sdks::Common::SdkRecord::ReadAll(AndroidBridgeSdk::RECORD).empty());
}

// The expected text joins the recorded calls without a separator, so
// "DeviceSupportsHapticsPlayVibration" is the question to the device followed by the vibration. An
// empty text means that the device was not even asked, as for the kind None or with the switch
// off.
TEST(Haptics, TheSwitchTheKindAndTheDeviceChooseAPresetAVibrationOrNothing) {
	using Sdks::Haptics::HapticsSdk;
	const struct Case {
		const char* Name;
		bool Enabled;
		HapticType Kind;
		bool Supported;
		const char* Expected;
	} cases[] = {
	    {"on, success, haptics", true, HapticType::Success, true, "DeviceSupportsHapticsPlayPreset Success"},
	    {"on, heavy impact, haptics", true, HapticType::HeavyImpact, true,
	     "DeviceSupportsHapticsPlayPreset HeavyImpact"},
	    {"on, success, no haptics", true, HapticType::Success, false, "DeviceSupportsHapticsPlayVibration"},
	    {"on, none, haptics", true, HapticType::None, true, ""},
	    {"off, success, haptics", false, HapticType::Success, true, ""},
	    {"off, failure, no haptics", false, HapticType::Failure, false, ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// The record is not cleared in this loop: each row relies on a fresh environment for an
		// empty record and default settings.
		Sdks::Testing::SdkTestEnvironment sdk;
		HapticsManager& manager = Engine::SceneObject::Create("Haptics").AddComponent<HapticsManager>();
		HapticsSdk::Settings().DeviceSupportsHaptics = c.Supported;
		HapticsManager::SetHapticsEnabled(c.Enabled);
		EXPECT_EQ(HapticsManager::HapticsEnabled(), c.Enabled);
		manager.Haptics(c.Kind);
		std::string played;
		for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(HapticsSdk::RECORD)) {
			played += entry.GetString("call") + (entry.Contains("type") ? " " + entry.GetString("type") : "");
		}
		EXPECT_EQ(played, c.Expected);
	}
}

TEST(AndroidBridgeStart, TellsThePluginItsObjectThenFetchesTheFeaturesInOrder) {
	Sdks::Testing::SdkTestEnvironment sdk;
	Engine::SceneObject::Create("Native").AddComponent<Android::AndroidNative>();
	std::vector<std::string> calls;
	// Reads the record directly because PluginCalls would drop the entries made on
	// "PluginInstance".
	for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(AndroidBridgeSdk::RECORD)) {
		calls.push_back(entry.GetString("call") + " " + entry.Find("arguments")->Dump());
	}
	// The whole list is compared, order and repeats included, so any change to the start-up
	// sequence has to be made here too.
	EXPECT_EQ(calls, (std::vector<std::string>{R"(Initialize ["Native"])", "Instance []", "Dialogs []",
	                                           "SocialSharing []", "LocalNotifications []", "currentActivity []",
	                                           R"(getSystemService ["vibrator"])", "getApplicationContext []",
	                                           "VIBRATOR_SERVICE []", R"(getSystemService ["vibrator"])"}));
}
