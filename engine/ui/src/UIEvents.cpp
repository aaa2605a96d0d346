/*
 * Offers pointer, drag and move events to handlers, beginning at a given object. Each function
 * names one handler interface and hands Detail::ExecuteHierarchy a lambda that calls the matching
 * method; the helper does the search and supplies the returned object. Adding an event kind means
 * adding such a pair.
 */
#include "engine/ui/UIEvents.h"

#include "ExecuteEvents.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/MoveHandlers.h"

namespace Engine {
// The lambda borrows eventData, so it is valid only for the duration of this call.
SceneObject* UIEvents::PointerDown(SceneObject* start, PointerEventData& eventData) {
	return Detail::ExecuteHierarchy<IPointerDownHandler>(
	    start, [&eventData](IPointerDownHandler& handler) { handler.OnPointerDown(eventData); });
}

SceneObject* UIEvents::PointerUp(SceneObject* start, PointerEventData& eventData) {
	return Detail::ExecuteHierarchy<IPointerUpHandler>(
	    start, [&eventData](IPointerUpHandler& handler) { handler.OnPointerUp(eventData); });
}

SceneObject* UIEvents::PointerClick(SceneObject* start, PointerEventData& eventData) {
	return Detail::ExecuteHierarchy<IPointerClickHandler>(
	    start, [&eventData](IPointerClickHandler& handler) { handler.OnPointerClick(eventData); });
}

SceneObject* UIEvents::BeginDrag(SceneObject* start, PointerEventData& eventData) {
	return Detail::ExecuteHierarchy<IBeginDragHandler>(
	    start, [&eventData](IBeginDragHandler& handler) { handler.OnBeginDrag(eventData); });
}

// Handlers answer through eventData: Slider clears useDragThreshold here. It must therefore stay
// the caller's own object and not become a copy.
SceneObject* UIEvents::InitializePotentialDrag(SceneObject* start, PointerEventData& eventData) {
	return Detail::ExecuteHierarchy<IInitializePotentialDragHandler>(
	    start,
	    [&eventData](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(eventData); });
}

SceneObject* UIEvents::Drag(SceneObject* start, PointerEventData& eventData) {
	return Detail::ExecuteHierarchy<IDragHandler>(start,
	                                              [&eventData](IDragHandler& handler) { handler.OnDrag(eventData); });
}

SceneObject* UIEvents::EndDrag(SceneObject* start, PointerEventData& eventData) {
	return Detail::ExecuteHierarchy<IEndDragHandler>(
	    start, [&eventData](IEndDragHandler& handler) { handler.OnEndDrag(eventData); });
}

// Takes axis data instead of pointer data, but is routed in the same way as the others.
SceneObject* UIEvents::Move(SceneObject* start, AxisEventData& eventData) {
	return Detail::ExecuteHierarchy<IMoveHandler>(start,
	                                              [&eventData](IMoveHandler& handler) { handler.OnMove(eventData); });
}
} // namespace Engine
