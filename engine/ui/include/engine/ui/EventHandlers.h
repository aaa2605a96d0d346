#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {
// Components implement these to receive pointer events. An event goes to the first object, from the one under the
// pointer up its ancestors, with a component that handles it (enter and exit go to each object entered or left).
class IPointerDownHandler {
public:
	virtual ~IPointerDownHandler() = default;
	virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
	virtual ~IPointerUpHandler() = default;
	virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
	virtual ~IPointerClickHandler() = default;
	virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
public:
	virtual ~IPointerEnterHandler() = default;
	virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
	virtual ~IPointerExitHandler() = default;
	virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
/// Told at the press of the object that would be dragged, before any movement: it may switch off the drag
/// threshold (PointerEventData::useDragThreshold) to follow the pointer from the first pixel.
class IInitializePotentialDragHandler {
public:
	virtual ~IInitializePotentialDragHandler() = default;
	virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
	virtual ~IBeginDragHandler() = default;
	virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
	virtual ~IDragHandler() = default;
	virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
	virtual ~IEndDragHandler() = default;
	virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
} // namespace Engine
