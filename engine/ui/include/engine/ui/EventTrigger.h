/*
 * Lets code react to pointer events by filling a list of callbacks instead of writing a handler
 * component. Each handler override passes its own event kind to Execute, which is the one path to
 * the entries in triggers. The component implements these interfaces whatever the list holds, so
 * its object counts as a handler even for kinds with no entry.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace Engine {
// Values are explicit and leave a gap after 5, so they can't serve as array indexes or a loop
// range.
enum class EventTriggerType {
	PointerEnter = 0,
	PointerExit = 1,
	PointerDown = 2,
	PointerUp = 3,
	PointerClick = 4,
	Drag = 5,
	BeginDrag = 13,
	EndDrag = 14,
};

/// Hands every pointer event it receives to the entries of that kind, in entry order.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
	struct Entry {
		EventTriggerType eventID = EventTriggerType::PointerClick;
		// Takes the event data by reference, so a callback can write to it, for example set used.
		UIEvent<PointerEventData&> callback;
	};
	/// Callers add and remove entries freely.
	std::vector<Entry> triggers;

	void OnPointerEnter(PointerEventData& eventData) override { Execute(EventTriggerType::PointerEnter, eventData); }
	void OnPointerExit(PointerEventData& eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
	void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
	void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
	void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
	// Passes 13, so an entry registered for Drag (5) stays silent here and runs from OnDrag.
	void OnBeginDrag(PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
	void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
	void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	void Execute(EventTriggerType type, PointerEventData& eventData);
};
} // namespace Engine
