#include "engine/ui/EventTrigger.h"

namespace Engine {
void EventTrigger::Execute(const EventTriggerType type, PointerEventData& eventData) {
	// By index: a callback may add entries and so move the vector.
	for (std::size_t i = 0; i < triggers.size(); ++i) {
		if (triggers[i].eventID == type) {
			const UIEvent<PointerEventData&> callback = triggers[i].callback;
			callback.Invoke(eventData);
		}
	}
}
} // namespace Engine
