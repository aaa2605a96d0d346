#pragma once

#include "sdks/android_bridge/AndroidBridgeSdk.h"
#include "sdks/android_bridge/JavaObject.h"
#include "sdks/android_bridge/MessageReceivers.h"

#include "NativeDialogs.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Sdks::AndroidBridge::Detail {
/// What a Java member gives back: nothing, a boolean, a string or an object.
using JavaValue = std::variant<std::monostate, bool, std::string, JavaObject>;

enum class Returns { Nothing, Bool, String, Object };

struct BridgeState {
	AndroidBridgeSettings Settings;
	/// The object name the plugin was given at "Initialize"; empty until then.
	std::string PluginReceiver;
	std::map<std::string, MessageReceivers::Receiver, std::less<>> Receivers;
	NativeDialogs Dialogs;
};

[[nodiscard]] BridgeState& State();
[[nodiscard]] bool ClassExists(std::string_view className);
/// Runs the member of owner (a class name for statics, an object kind otherwise) when it exists and takes these
/// argument types; what it gives is checked against expected. Any mismatch logs and gives nothing.
[[nodiscard]] JavaValue Invoke(std::string_view owner, std::string_view member, const JavaArguments& arguments,
                               Returns expected);
/// Hands a message to the receiver under objectName now, recording it.
void Deliver(std::string_view objectName, std::string_view method, std::string_view message);
} // namespace Sdks::AndroidBridge::Detail
