#pragma once

#include <functional>
#include <string_view>

namespace Sdks::AndroidBridge {
/// The Java side's way back into the game: a message (method name and one text) sent to a receiver by its object's
/// name. Receivers are dropped by an engine reset. Main thread only; Send is safe from any thread.
class MessageReceivers {
public:
	using Receiver = std::function<void(std::string_view method, std::string_view message)>;

	/// Replaces any receiver already under that name.
	static void Register(std::string_view objectName, Receiver receiver);
	/// Takes the receiver off at once; a message already on its way then finds nobody.
	static void Unregister(std::string_view objectName);
	/// Delivered in the first phase of the next frame; a name without a receiver then logs a warning.
	static void Send(std::string_view objectName, std::string_view method, std::string_view message);
};
} // namespace Sdks::AndroidBridge
