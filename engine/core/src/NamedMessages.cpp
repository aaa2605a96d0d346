/*
 * Delivers a named message to the behaviours under an active root that implement the receiver
 * interface.
 */
#include "engine/core/NamedMessages.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace Engine {
void NamedMessages::Broadcast(SceneObject& root, const std::string_view message) {
	if (!root.activeInHierarchy()) {
		return;
	}
	// Handles, not raw pointers: a receiver may destroy a later one, whose Get then yields null
	// and is skipped.
	std::vector<Handle<Behaviour>> receivers;
	for (Behaviour* behaviour : root.GetComponentsInChildren<Behaviour>()) {
		if (dynamic_cast<INamedMessageReceiver*>(behaviour) != nullptr) {
			receivers.emplace_back(behaviour);
		}
	}
	for (const Handle<Behaviour>& receiver : receivers) {
		if (Behaviour* live = receiver.Get()) {
			dynamic_cast<INamedMessageReceiver&>(*live).ReceiveMessage(message);
		}
	}
}
} // namespace Engine
