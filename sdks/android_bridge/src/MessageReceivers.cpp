/*
 * Keeps receivers by object name in the shared bridge state and posts messages for them to the
 * main thread. The name is looked up at delivery, so a receiver removed after Send is not called.
 */
#include "sdks/android_bridge/MessageReceivers.h"

#include "Bridge.h"

#include "engine/core/MainThread.h"

#include <string>
#include <utility>

namespace Sdks::AndroidBridge {
void MessageReceivers::Register(const std::string_view objectName, Receiver receiver) {
	// Registering a name again replaces its receiver.
	Detail::State().Receivers.insert_or_assign(std::string(objectName), std::move(receiver));
}

void MessageReceivers::Unregister(const std::string_view objectName) {
	std::map<std::string, Receiver, std::less<>>& receivers = Detail::State().Receivers;
	if (const auto found = receivers.find(objectName); found != receivers.end()) {
		receivers.erase(found);
	}
}

void MessageReceivers::Send(const std::string_view objectName, const std::string_view method,
                            const std::string_view message) {
	// The lambda owns copies, since the views may not outlive this call.
	Engine::MainThread::Post([objectName = std::string(objectName), method = std::string(method),
	                          message = std::string(message)] { Detail::Deliver(objectName, method, message); });
}
} // namespace Sdks::AndroidBridge
