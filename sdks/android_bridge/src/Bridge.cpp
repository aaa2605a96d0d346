/*
 * Answers Java calls from a fixed table instead of a real Java side. A call reaches Invoke with
 * its owner, member name, arguments and expected result kind; it is looked up, checked against the
 * table row, recorded and then run. Members that return objects hand out a kind name, which
 * becomes the owner of the next call, so a chain such as Instance, Dialogs, DisplayRateDialog
 * walks through the table. Messages back to the game pass through Deliver, and settings, dialogs
 * and receivers share one BridgeState.
 */
#include "Bridge.h"

#include "sdks/android_bridge/MessageReceivers.h"
#include "sdks/common/SdkRecord.h"
#include "sdks/common/SdkState.h"

#include "engine/log/Log.h"

#include <array>
#include <string>
#include <utility>

namespace Sdks::AndroidBridge {
AndroidBridgeSettings& AndroidBridgeSdk::Settings() {
	return Detail::State().Settings;
}

bool AndroidBridgeSdk::PressDialogButton(const int index) {
	return Detail::AnswerButtonDialog(index);
}

std::vector<std::string> AndroidBridgeSdk::OpenDialogButtons() {
	const Detail::NativeDialogs& dialogs = Detail::State().Dialogs;
	// ButtonDialog alone decides whether a dialog is open, so whatever Buttons holds is ignored
	// while there is none.
	return dialogs.ButtonDialog ? dialogs.Buttons : std::vector<std::string>();
}

bool AndroidBridgeSdk::IsLoaderDialogShown() {
	return static_cast<bool>(Detail::State().Dialogs.LoaderDialog);
}

bool AndroidBridgeSdk::IsRateDialogShown() {
	return static_cast<bool>(Detail::State().Dialogs.RateDialog);
}

namespace Detail {
namespace {
using Common::JsonObject;

// The object kinds the stand-in hands out; callers only ever see them as JavaObject.
constexpr std::string_view PLUGIN = "PluginInstance";
// Each kind name has two uses: it is the content of a JavaObject and the owner under which the
// table lists that object's members. Both must match exactly for a call to be found.
constexpr std::string_view DIALOGS = "Dialogs";
constexpr std::string_view SHARING = "SocialSharing";
constexpr std::string_view NOTIFICATIONS = "LocalNotifications";
constexpr std::string_view ACTIVITY = "Activity";
constexpr std::string_view CONTEXT = "ApplicationContext";
constexpr std::string_view VIBRATOR = "Vibrator";
// This is the service name the game asks for, while the capitalised constant above is the kind of
// object it gets. The comparison is case-sensitive, so the two are not interchangeable.
constexpr std::string_view VIBRATOR_SERVICE = "vibrator";

// One row of the table. The owner is a full class name for static members and an object kind for
// the others.
struct Member {
	std::string_view Owner;
	std::string_view Name;
	/// One letter an argument, as in JNI: s a string, i an int, j a long.
	std::string_view Signature;
	// Compared with what the caller expects before Run is called. It has to agree with what Run
	// really returns, since Invoke passes that value on without another look.
	Returns Result;
	// A plain function pointer, so a lambda used here cannot capture anything; what it needs comes
	// from the arguments or from State().
	JavaValue (*Run)(const JavaArguments& arguments);
};

// Relies on the signature check in Invoke: the index is not tested here, and std::get throws when
// the argument is not a string. The reference lasts as long as the arguments do.
const std::string& Text(const JavaArguments& arguments, const std::size_t index) {
	return std::get<std::string>(arguments[index]);
}

void Record(const std::string_view owner, const std::string_view member, const JavaArguments& arguments) {
	Engine::Json list = Engine::Json::MakeArray();
	for (const JavaArgument& argument : arguments) {
		// The visitor is instantiated for each argument type, so a number is written as a number
		// and not as text.
		list.PushBack(std::visit([](const auto& value) { return Engine::Json(value); }, argument));
	}
	Common::SdkRecord::Write(AndroidBridgeSdk::RECORD,
	                         JsonObject({{"call", member}, {"on", owner}, {"arguments", std::move(list)}}));
}

// For members whose whole effect is the entry Invoke has already recorded, such as ShareText and
// vibrate.
JavaValue Nothing(const JavaArguments&) {
	return {};
}

// Texts in the order title, message, then one per button.
JavaValue ShowButtonDialog(const JavaArguments& arguments) {
	std::vector<std::string> buttons;
	// With the signature "ssss" there are four texts: 0 and 1 are title and message, 2 and 3
	// become buttons 0 and 1. Counting from the argument list lets one function serve all three
	// dialog sizes.
	for (std::size_t index = 2; index < arguments.size(); ++index) {
		buttons.push_back(Text(arguments, index));
	}
	OpenButtonDialog(Text(arguments, 0), Text(arguments, 1), std::move(buttons));
	return {};
}

// Shared by the activity and the application context. The vibrator object is handed out whatever
// HasVibrator says; the game learns that setting by calling hasVibrator on it.
JavaValue SystemService(const JavaArguments& arguments) {
	// As on Android, a service the device does not offer is null.
	return Text(arguments, 0) == VIBRATOR_SERVICE ? JavaObject(VIBRATOR) : JavaObject();
}

// Static fields such as currentActivity are rows with an empty signature, as if they were methods
// without arguments. The row count stands in both array types and must be raised in both when a
// row is added: surplus rows do not compile, and a count that is too high leaves blank rows.
const std::array<Member, 23>& Members() {
	static const std::array<Member, 23> members = {{
	    {AndroidBridgeSdk::PLUGIN_CLASS, "Initialize", "s", Returns::Nothing,
	     [](const JavaArguments& arguments) -> JavaValue {
		     // Keeps the name alone, without looking for a receiver under it. A later Initialize
		     // replaces it.
		     State().PluginReceiver = Text(arguments, 0);
		     return {};
	     }},
	    {AndroidBridgeSdk::PLUGIN_CLASS, "Instance", "", Returns::Object,
	     [](const JavaArguments&) -> JavaValue { return JavaObject(PLUGIN); }},
	    {PLUGIN, "Dialogs", "", Returns::Object, [](const JavaArguments&) -> JavaValue { return JavaObject(DIALOGS); }},
	    {PLUGIN, "SocialSharing", "", Returns::Object,
	     [](const JavaArguments&) -> JavaValue { return JavaObject(SHARING); }},
	    {PLUGIN, "LocalNotifications", "", Returns::Object,
	     [](const JavaArguments&) -> JavaValue { return JavaObject(NOTIFICATIONS); }},
	    {DIALOGS, "DisplayOneButtonDialog", "sss", Returns::Nothing, ShowButtonDialog},
	    {DIALOGS, "DisplayTwoButtonDialog", "ssss", Returns::Nothing, ShowButtonDialog},
	    {DIALOGS, "DisplayThreeButtonDialog", "sssss", Returns::Nothing, ShowButtonDialog},
	    {DIALOGS, "DisplayLoaderDialog", "ss", Returns::Nothing,
	     [](const JavaArguments& arguments) -> JavaValue {
		     OpenLoaderDialog(Text(arguments, 0), Text(arguments, 1));
		     return {};
	     }},
	    {DIALOGS, "HideLoaderDialog", "", Returns::Nothing,
	     [](const JavaArguments&) -> JavaValue {
		     CloseLoaderDialog();
		     return {};
	     }},
	    {DIALOGS, "DisplayRateDialog", "", Returns::Nothing,
	     [](const JavaArguments&) -> JavaValue {
		     OpenRateDialog();
		     return {};
	     }},
	    {SHARING, "GetShareImageName", "", Returns::String,
	     [](const JavaArguments&) -> JavaValue { return State().Settings.ShareImageName; }},
	    {SHARING, "ShareText", "sss", Returns::Nothing, Nothing},
	    {NOTIFICATIONS, "CreateNotificationChannel", "sss", Returns::Nothing, Nothing},
	    {NOTIFICATIONS, "CreateNotification", "issssi", Returns::Nothing, Nothing},
	    {NOTIFICATIONS, "CancelNotification", "i", Returns::Nothing, Nothing},
	    {AndroidBridgeSdk::PLAYER_CLASS, "currentActivity", "", Returns::Object,
	     [](const JavaArguments&) -> JavaValue { return JavaObject(ACTIVITY); }},
	    {AndroidBridgeSdk::CONTEXT_CLASS, "VIBRATOR_SERVICE", "", Returns::String,
	     [](const JavaArguments&) -> JavaValue { return std::string(VIBRATOR_SERVICE); }},
	    {ACTIVITY, "getSystemService", "s", Returns::Object, SystemService},
	    {ACTIVITY, "getApplicationContext", "", Returns::Object,
	     [](const JavaArguments&) -> JavaValue { return JavaObject(CONTEXT); }},
	    {CONTEXT, "getSystemService", "s", Returns::Object, SystemService},
	    {VIBRATOR, "hasVibrator", "", Returns::Bool,
	     [](const JavaArguments&) -> JavaValue { return State().Settings.HasVibrator; }},
	    {VIBRATOR, "vibrate", "j", Returns::Nothing, Nothing},
	}};
	return members;
}

// Owner and name together form the key, which is why getSystemService can appear twice. The
// signature is not compared, so a second row with the same owner and name would never be reached.
// The pointer stays valid because the table is static.
const Member* Find(const std::string_view owner, const std::string_view name) {
	for (const Member& member : Members()) {
		if (member.Owner == owner && member.Name == name) {
			return &member;
		}
	}
	return nullptr;
}

std::string SignatureOf(const JavaArguments& arguments) {
	std::string signature;
	for (const JavaArgument& argument : arguments) {
		// The letter is picked by the position of the type in JavaArgument: string 0, 32-bit
		// integer 1, 64-bit integer 2. A text followed by a 64-bit number gives "sj". Reordering
		// that variant means reordering these letters.
		signature += "sij"[argument.index()];
	}
	return signature;
}
} // namespace

BridgeState& State() {
	return Common::StateResetWithEngine<BridgeState>();
}

// Lists the class names that own rows in the table; a class added there has to be added here too.
bool ClassExists(const std::string_view className) {
	return className == AndroidBridgeSdk::PLUGIN_CLASS || className == AndroidBridgeSdk::PLAYER_CLASS ||
	       className == AndroidBridgeSdk::CONTEXT_CLASS;
}

// Checks run from name to arguments to result kind, and the first mismatch logs an error and
// returns an empty value, with nothing recorded or run. Calling vibrate with a 32-bit number, for
// example, gives "i" where the row says "j" and stops at the second check.
JavaValue Invoke(const std::string_view owner, const std::string_view member, const JavaArguments& arguments,
                 const Returns expected) {
	const Member* const found = Find(owner, member);
	const std::string where = std::string(owner) + "." + std::string(member);
	if (found == nullptr) {
		Engine::Log::Write(Engine::LogType::Error, "[AndroidBridge] No member " + where);
		return {};
	}
	if (found->Signature != SignatureOf(arguments)) {
		Engine::Log::Write(Engine::LogType::Error, "[AndroidBridge] " + where + " takes (" +
		                                               std::string(found->Signature) + "), not (" +
		                                               SignatureOf(arguments) + ")");
		return {};
	}
	if (found->Result != expected) {
		Engine::Log::Write(Engine::LogType::Error, "[AndroidBridge] " + where + " was asked for another result kind");
		return {};
	}
	// Written before the member runs, so anything the member itself records comes after the call
	// that caused it.
	Record(owner, member, arguments);
	return found->Run(arguments);
}

void Deliver(const std::string_view objectName, const std::string_view method, const std::string_view message) {
	// Comes before the lookup, so a message that finds no receiver still leaves its entry.
	Common::SdkRecord::Write(AndroidBridgeSdk::RECORD,
	                         JsonObject({{"callback", method}, {"object", objectName}, {"message", message}}));
	BridgeState& state = State();
	const auto found = state.Receivers.find(objectName);
	if (found == state.Receivers.end()) {
		Engine::Log::Write(Engine::LogType::Warning, "[AndroidBridge] No receiver named \"" + std::string(objectName) +
		                                                 "\" for \"" + std::string(method) + "\"");
		return;
	}
	// A copy, so a receiver that unregisters itself while handling the message stays alive until it returns.
	const MessageReceivers::Receiver receiver = found->second;
	receiver(method, message);
}
} // namespace Detail
} // namespace Sdks::AndroidBridge
