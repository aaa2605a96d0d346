/*
 * Drives the bridge by Java class and member names, as a game does, and checks replies, log lines
 * and recorded calls. PluginFixture initializes the plugin, fetches its Instance and registers a
 * receiver that stamps each reply with the frame it came in. The plain tests make their own
 * environment and skip that start. Replies are posted, so a test must step the loop after a press
 * before it looks for one.
 */
#include "sdks/android_bridge/AndroidBridgeSdk.h"
#include "sdks/android_bridge/JavaClass.h"
#include "sdks/android_bridge/MessageReceivers.h"
#include "sdks/common/SdkRecord.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/EngineState.h"
#include "engine/core/Time.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Sdks::AndroidBridge::AndroidBridgeSdk;
using Sdks::AndroidBridge::JavaArguments;
using Sdks::AndroidBridge::JavaClass;
using Sdks::AndroidBridge::JavaObject;
using Sdks::AndroidBridge::MessageReceivers;

namespace {
// The native bridge's own start: the plugin told where to answer, then its feature objects fetched.
struct PluginFixture : ::testing::Test {
	// Built before the constructor body runs, which already makes bridge calls.
	Sdks::Testing::SdkTestEnvironment Sdk;
	std::vector<std::string> Replies;
	JavaObject Instance;

	PluginFixture() {
		const JavaClass plugin(AndroidBridgeSdk::PLUGIN_CLASS);
		plugin.CallStatic("Initialize", {"Native"});
		// If this fails, Instance is a null object and Feature gives null objects too.
		Instance = plugin.GetStaticObject("Instance");
		// The receiver captures this, so it must not be called once the fixture is gone.
		MessageReceivers::Register("Native", [this](std::string_view method, std::string_view message) {
			// A reply reads like "DialogCallback 1 @4", the last number being the frame of
			// delivery.
			Replies.push_back(std::string(method) + " " + std::string(message) + " @" +
			                  std::to_string(Engine::Time::FrameCount()));
		});
	}

	[[nodiscard]] JavaObject Feature(const std::string_view name) const { return Instance.CallObject(name); }
};
} // namespace

TEST_F(PluginFixture, APressedButtonClosesTheDialogAndRepliesWithItsIndexInTheNextFrame) {
	// Title and message come first, then the button texts from left to right: "Later" is button 0
	// and "Yes" is button 1.
	Feature("Dialogs").Call("DisplayTwoButtonDialog", {"Rate us", "Do you like it?", "Later", "Yes"});
	EXPECT_EQ(AndroidBridgeSdk::OpenDialogButtons(), (std::vector<std::string>{"Later", "Yes"}));
	Sdk.Loop.Step(3);
	EXPECT_TRUE(Replies.empty()) << "a dialog waits for the player";
	// Read before the press, so that the stamp can prove the delay: a press in frame 3 must give
	// "@4".
	const int pressedFrame = Engine::Time::FrameCount();
	EXPECT_TRUE(AndroidBridgeSdk::PressDialogButton(1));
	// Empty before any step, since answering clears the list at once and only the reply waits.
	EXPECT_TRUE(AndroidBridgeSdk::OpenDialogButtons().empty());
	Sdk.Loop.Step(1);
	EXPECT_EQ(Replies, (std::vector<std::string>{"DialogCallback 1 @" + std::to_string(pressedFrame + 1)}));
	const std::vector<Engine::Json> shown = Sdk.Recorded(AndroidBridgeSdk::RECORD, "DisplayTwoButtonDialog");
	ASSERT_EQ(shown.size(), 1u);
	EXPECT_EQ(shown[0].Find("arguments")->Dump(), R"(["Rate us","Do you like it?","Later","Yes"])");
	const std::vector<Engine::Json> answered = Sdk.Recorded(AndroidBridgeSdk::RECORD, "DialogCallback");
	ASSERT_EQ(answered.size(), 1u);
	EXPECT_EQ(answered[0].GetString("object"), "Native");
	// The index travels as text, not as a number.
	EXPECT_EQ(answered[0].GetString("message"), "1");
}

TEST_F(PluginFixture, ANewDialogReplacesTheOpenOneWhichClosesWithoutReply) {
	const JavaObject dialogs = Feature("Dialogs");
	dialogs.Call("DisplayOneButtonDialog", {"Error", "No ad", "OK"});
	dialogs.Call("DisplayThreeButtonDialog", {"Play", "Test", "A", "B", "C"});
	// These frames let the replaced dialog's objects go before the buttons are counted.
	Sdk.Loop.Step(2);
	EXPECT_EQ(AndroidBridgeSdk::OpenDialogButtons(), (std::vector<std::string>{"A", "B", "C"}));
	// Four buttons would mean that the one-button dialog was still in the scene.
	EXPECT_EQ(Engine::Object::FindAllOfType<Engine::Button>().size(), 3u) << "the first dialog is gone";
	EXPECT_TRUE(AndroidBridgeSdk::PressDialogButton(2));
	Sdk.Loop.Step(1);
	// Two dialogs were opened but one reply came, so the replaced dialog sent nothing.
	EXPECT_EQ(Replies.size(), 1u);
	// "DialogCallback" has 14 characters; with the space and the digit that makes 16, which leaves
	// out the frame stamp.
	EXPECT_EQ(Replies[0].substr(0, 16), "DialogCallback 2");
}

TEST_F(PluginFixture, AButtonTheDialogLacksOrNoDialogAtAllIsRefused) {
	Engine::Testing::LogCapture log;
	EXPECT_FALSE(AndroidBridgeSdk::PressDialogButton(0));
	Feature("Dialogs").Call("DisplayTwoButtonDialog", {"T", "M", "No", "Yes"});
	// Two buttons have the indexes 0 and 1, so 2 is the first past the end and -1 the last before
	// the start.
	EXPECT_FALSE(AndroidBridgeSdk::PressDialogButton(2));
	EXPECT_FALSE(AndroidBridgeSdk::PressDialogButton(-1));
	Sdk.Loop.Step(2);
	EXPECT_TRUE(Replies.empty());
	// A refused press returns before anything is closed, so the player can still answer.
	EXPECT_EQ(AndroidBridgeSdk::OpenDialogButtons().size(), 2u) << "still open";
	// Only the press made before the dialog was opened finds none, hence a count of one.
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[AndroidBridge] No button dialog is open to press"), 1);
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[AndroidBridge] The open dialog has no button 2"), 1);
}

TEST_F(PluginFixture, TheLoaderStaysUntilHiddenAndTheRatingDialogUntilClosed) {
	const JavaObject dialogs = Feature("Dialogs");
	dialogs.Call("DisplayLoaderDialog", {"Wait", "Loading"});
	Sdk.Loop.Step(2);
	EXPECT_TRUE(AndroidBridgeSdk::IsLoaderDialogShown());
	dialogs.Call("HideLoaderDialog");
	Sdk.Loop.Step(1);
	EXPECT_FALSE(AndroidBridgeSdk::IsLoaderDialogShown());
	// The loader's canvas was the only one, so this shows that its root object is gone and not
	// merely that its handle was cleared.
	EXPECT_TRUE(Engine::Object::FindAllOfType<Engine::Canvas>().empty());

	dialogs.Call("DisplayRateDialog");
	Sdk.Loop.Step(1);
	EXPECT_TRUE(AndroidBridgeSdk::IsRateDialogShown());
	EXPECT_FALSE(AndroidBridgeSdk::PressDialogButton(0)) << "the rating dialog is the store's, not a button dialog";
	const std::vector<Engine::Button*> buttons = Engine::Object::FindAllOfType<Engine::Button>();
	// Must stop here on failure, as the next line takes the first button.
	ASSERT_EQ(buttons.size(), 1u);
	// Pressed through its own click event, because AnswerButtonDialog deals with the button dialog
	// alone.
	buttons[0]->onClick.Invoke();
	Sdk.Loop.Step(1);
	EXPECT_FALSE(AndroidBridgeSdk::IsRateDialogShown());
	EXPECT_TRUE(Replies.empty()) << "neither dialog replies";
}

TEST_F(PluginFixture, AResetWhileADialogIsOpenDeliversNothing) {
	Feature("Dialogs").Call("DisplayOneButtonDialog", {"Forget me", "Sure?", "OK"});
	// The dialog is still open here. The steps that follow would deliver a reply if the reset had
	// caused one.
	Engine::EngineState::Reset();
	Sdk.Loop.Step(2);
	EXPECT_TRUE(AndroidBridgeSdk::OpenDialogButtons().empty());
	EXPECT_TRUE(Replies.empty());
}

TEST_F(PluginFixture, AReplyToAnUnregisteredObjectLogsAndReachesNobody) {
	Engine::Testing::LogCapture log;
	// "Initialize" has already named this object, so the reply is still addressed to it and finds
	// nobody at delivery.
	MessageReceivers::Unregister("Native");
	Feature("Dialogs").Call("DisplayOneButtonDialog", {"T", "M", "OK"});
	// True all the same: the dialog was open and had this button. The missing receiver shows only
	// in the next frame.
	EXPECT_TRUE(AndroidBridgeSdk::PressDialogButton(0));
	Sdk.Loop.Step(1);
	EXPECT_TRUE(Replies.empty());
	EXPECT_EQ(log.Count(Engine::LogType::Warning, R"([AndroidBridge] No receiver named "Native" for "DialogCallback")"),
	          1);
}

TEST_F(PluginFixture, PluginCallsAreRecordedWithTheirArgumentsAndTypes) {
	// GetShareImageName answers with this setting.
	AndroidBridgeSdk::Settings().ShareImageName = "shot.jpg";
	const JavaObject dialogs = Feature("Dialogs");
	const JavaObject sharing = Feature("SocialSharing");
	const JavaObject notifications = Feature("LocalNotifications");
	dialogs.Call("DisplayLoaderDialog", {"Wait", "Loading"});
	dialogs.Call("HideLoaderDialog");
	dialogs.Call("DisplayRateDialog");
	EXPECT_EQ(sharing.CallString("GetShareImageName"), "shot.jpg");
	sharing.Call("ShareText", {"Subject", "Text", ""});
	notifications.Call("CreateNotificationChannel", {"daily", "Daily", "Reminders"});
	// The ints 7 and 3600 must be recorded as bare numbers, unlike the quoted strings between
	// them.
	notifications.Call("CreateNotification", {7, "Come back", "Trains wait", "icon", "app_icon", 3600});
	notifications.Call("CancelNotification", {7});
	Sdk.StepSeconds(1.0);
	EXPECT_TRUE(Replies.empty());

	// One recorded call: the member's name, its owner (the class name for statics, the object kind
	// otherwise) and its arguments as JSON.
	struct Expected {
		const char* Call;
		const char* On;
		const char* Arguments;
	};
	// Rows follow the order of the calls. The first two come from the fixture's constructor, and
	// reading a field or fetching an object is recorded like a call without arguments.
	const Expected expected[] = {
	    {"Initialize", "com.vossmere.plosk.androidnative.Plosk_AndroidNative", R"(["Native"])"},
	    {"Instance", "com.vossmere.plosk.androidnative.Plosk_AndroidNative", "[]"},
	    {"Dialogs", "PluginInstance", "[]"},
	    {"SocialSharing", "PluginInstance", "[]"},
	    {"LocalNotifications", "PluginInstance", "[]"},
	    {"DisplayLoaderDialog", "Dialogs", R"(["Wait","Loading"])"},
	    {"HideLoaderDialog", "Dialogs", "[]"},
	    {"DisplayRateDialog", "Dialogs", "[]"},
	    {"GetShareImageName", "SocialSharing", "[]"},
	    {"ShareText", "SocialSharing", R"(["Subject","Text",""])"},
	    {"CreateNotificationChannel", "LocalNotifications", R"(["daily","Daily","Reminders"])"},
	    {"CreateNotification", "LocalNotifications", R"([7,"Come back","Trains wait","icon","app_icon",3600])"},
	    {"CancelNotification", "LocalNotifications", "[7]"},
	};
	const std::vector<Engine::Json> recorded = Sdks::Common::SdkRecord::ReadAll(AndroidBridgeSdk::RECORD);
	// Must stop on a mismatch, since the loop runs to the recorded size and could read past the
	// end of expected.
	ASSERT_EQ(recorded.size(), std::size(expected));
	for (std::size_t index = 0; index < recorded.size(); ++index) {
		SCOPED_TRACE(expected[index].Call);
		EXPECT_EQ(recorded[index].GetString("call"), expected[index].Call);
		EXPECT_EQ(recorded[index].GetString("on"), expected[index].On);
		EXPECT_EQ(recorded[index].Find("arguments")->Dump(), expected[index].Arguments);
	}
}

TEST(AndroidBridge, TheVibratorIsReachedThroughTheActivityAndTheContextAndVibratesForALong) {
	Sdks::Testing::SdkTestEnvironment sdk;
	const JavaObject activity = JavaClass(AndroidBridgeSdk::PLAYER_CLASS).GetStaticObject("currentActivity");
	// The service is reached by two routes: a literal name asked of the activity here, and the
	// value of VIBRATOR_SERVICE asked of the application context below.
	const JavaObject vibrator = activity.CallObject("getSystemService", {"vibrator"});
	const JavaObject context = activity.CallObject("getApplicationContext");
	const std::string serviceName = JavaClass(AndroidBridgeSdk::CONTEXT_CLASS).GetStaticString("VIBRATOR_SERVICE");
	const JavaObject service = context.CallObject("getSystemService", {serviceName});
	ASSERT_TRUE(vibrator);
	ASSERT_TRUE(service);
	EXPECT_FALSE(service.CallBool("hasVibrator"));
	// The setting is read at the time of the call, so the object fetched earlier changes its
	// answer.
	AndroidBridgeSdk::Settings().HasVibrator = true;
	EXPECT_TRUE(service.CallBool("hasVibrator"));
	// An unknown service gives a null object, which converts to false.
	EXPECT_FALSE(activity.CallObject("getSystemService", {"camera"}));

	// The method takes a Java long, so the argument must be an int64_t; a plain 33 is an int and
	// is refused, as the next test shows.
	vibrator.Call("vibrate", {std::int64_t{33}});
	const std::vector<Engine::Json> vibrations = sdk.Recorded(AndroidBridgeSdk::RECORD, "vibrate");
	ASSERT_EQ(vibrations.size(), 1u);
	EXPECT_EQ(vibrations[0].Find("arguments")->Dump(), "[33]");
}

TEST(AndroidBridge, UnknownNamesWrongArgumentsAndNullObjectsLogAndGiveNothing) {
	// GaveSomething makes a wrong call and tells whether a result or a record came of it; Logged
	// is the exact error expected.
	struct Case {
		const char* Name;
		std::function<bool()> GaveSomething;
		const char* Logged;
	};
	// The failures are caught at different places: the class lookup in JavaClass, the checks in
	// Invoke, and the null check in CallOn.
	const Case cases[] = {
	    {"unknown class", [] { return JavaClass("com.example.Missing").GetStaticObject("Instance") ? true : false; },
	     "[AndroidBridge] Class not found: com.example.Missing"},
	    {"unknown method",
	     [] {
		     return JavaClass(AndroidBridgeSdk::PLUGIN_CLASS).GetStaticObject("Instance").CallObject("Leaderboards")
		                ? true
		                : false;
	     },
	     "[AndroidBridge] No member PluginInstance.Leaderboards"},
	    {"int where a long is taken",
	     [] {
		     const JavaObject activity = JavaClass(AndroidBridgeSdk::PLAYER_CLASS).GetStaticObject("currentActivity");
		     // An int has the signature (i), which does not match the (j) that vibrate takes.
		     activity.CallObject("getSystemService", {"vibrator"}).Call("vibrate", {33});
		     // The call returns nothing to check, so the missing record is the proof that it was
		     // refused.
		     return !Sdks::Testing::SdkTestEnvironment::Recorded(AndroidBridgeSdk::RECORD, "vibrate").empty();
	     },
	     "[AndroidBridge] Vibrator.vibrate takes (j), not (i)"},
	    {"missing argument",
	     [] {
		     JavaClass(AndroidBridgeSdk::PLUGIN_CLASS).CallStatic("Initialize");
		     return !Sdks::Testing::SdkTestEnvironment::Recorded(AndroidBridgeSdk::RECORD, "Initialize").empty();
	     },
	     "[AndroidBridge] com.vossmere.plosk.androidnative.Plosk_AndroidNative.Initialize takes (s), not ()"},
	    {"result of another kind",
	     [] { return !JavaClass(AndroidBridgeSdk::PLUGIN_CLASS).GetStaticString("Instance").empty(); },
	     "[AndroidBridge] com.vossmere.plosk.androidnative.Plosk_AndroidNative.Instance was asked for another result "
	     "kind"},
	    {"null object", [] { return JavaObject().CallBool("hasVibrator"); },
	     "[AndroidBridge] Call of \"hasVibrator\" on a null object"},
	};
	for (const Case& testCase : cases) {
		SCOPED_TRACE(testCase.Name);
		// A new environment and log for each row keep one case's records and errors from counting
		// in the next.
		Sdks::Testing::SdkTestEnvironment sdk;
		Engine::Testing::LogCapture log;
		EXPECT_FALSE(testCase.GaveSomething());
		EXPECT_EQ(log.Count(Engine::LogType::Error, testCase.Logged), 1);
	}
}

TEST(AndroidBridge, ADialogAnsweredBeforeThePluginWasInitializedLogsAndSendsNothing) {
	Sdks::Testing::SdkTestEnvironment sdk;
	Engine::Testing::LogCapture log;
	int replies = 0;
	// This receiver exists but was never named through "Initialize", so the reply must not find it
	// by chance.
	MessageReceivers::Register("Native", [&replies](std::string_view, std::string_view) { ++replies; });
	// Instance can be fetched and a dialog opened without "Initialize"; only the answer needs the
	// receiver's name.
	JavaClass(AndroidBridgeSdk::PLUGIN_CLASS)
	    .GetStaticObject("Instance")
	    .CallObject("Dialogs")
	    .Call("DisplayOneButtonDialog", {"T", "M", "OK"});
	// The dialog still closes and the press counts as accepted, though no reply is sent.
	EXPECT_TRUE(AndroidBridgeSdk::PressDialogButton(0));
	sdk.Loop.Step(2);
	EXPECT_EQ(replies, 0);
	EXPECT_EQ(log.Count(Engine::LogType::Error,
	                    R"([AndroidBridge] A dialog was answered before "Initialize" named its receiver)"),
	          1);
}

TEST(AndroidBridge, SentMessagesArriveInTheNextFrameInOrderAndAReceiverMayUnregisterItself) {
	Sdks::Testing::SdkTestEnvironment sdk;
	std::vector<std::string> received;
	MessageReceivers::Register("Native", [&received](std::string_view method, std::string_view message) {
		received.push_back(std::string(method) + ":" + std::string(message));
		// Erases the map entry while its own receiver is running, so delivery must not rely on
		// that entry lasting through the call.
		MessageReceivers::Unregister("Native");
	});
	MessageReceivers::Send("Native", "DialogCallback", "0");
	// Send only queues the message, even when called from the main thread.
	EXPECT_TRUE(received.empty());
	sdk.Loop.Step(1);
	EXPECT_EQ(received, (std::vector<std::string>{"DialogCallback:0"}));
	// The name is free by now, so this message is queued as usual but dropped with a warning at
	// delivery.
	MessageReceivers::Send("Native", "DialogCallback", "1");
	Engine::Testing::LogCapture log;
	sdk.Loop.Step(1);
	EXPECT_EQ(received.size(), 1u);
	// The full warning also names the method, so only a part of it is compared.
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "No receiver named \"Native\""), 1);
}
