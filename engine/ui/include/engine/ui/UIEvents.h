#pragma once

#include "engine/ui/AxisEventData.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class SceneObject;

/// Sends one UI event as the event system would: to the first object, from start up its ancestors, with an active
/// and enabled component handling it (every such component of that object gets it). Each returns the object that
/// handled the event, or null when none did (a null start included).
class UIEvents {
public:
	static SceneObject* PointerDown(SceneObject* start, PointerEventData& eventData);
	static SceneObject* PointerUp(SceneObject* start, PointerEventData& eventData);
	static SceneObject* PointerClick(SceneObject* start, PointerEventData& eventData);
	static SceneObject* BeginDrag(SceneObject* start, PointerEventData& eventData);
	static SceneObject* InitializePotentialDrag(SceneObject* start, PointerEventData& eventData);
	static SceneObject* Drag(SceneObject* start, PointerEventData& eventData);
	static SceneObject* EndDrag(SceneObject* start, PointerEventData& eventData);
	static SceneObject* Move(SceneObject* start, AxisEventData& eventData);
};
} // namespace Engine
