#pragma once

#include <string_view>

namespace Engine {
class SceneObject;

/// A behaviour that answers messages sent to its object by name ("OnShow", "OnHide").
class INamedMessageReceiver {
public:
	/// Called with the message's name; a receiver ignores the names it does not know.
	virtual void ReceiveMessage(std::string_view message) = 0;

protected:
	~INamedMessageReceiver() = default;
};

/// Messages sent by name to an object and everything below it.
class NamedMessages {
public:
	/// Calls ReceiveMessage on every receiver of root and of its active descendants (enabled or not), root first and
	/// then depth first, in component order; nothing for an inactive root. The receivers are gathered before the
	/// first call: one destroyed meanwhile by another is skipped, one added meanwhile waits for the next message.
	static void Broadcast(SceneObject& root, std::string_view message);
};
} // namespace Engine
