#pragma once

#include "engine/ui/AxisEventData.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
// Components implement these to receive move events and the notice, sent on a press, that a drag may follow.
class IMoveHandler {
public:
	virtual ~IMoveHandler() = default;
	virtual void OnMove(AxisEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
	virtual ~IInitializePotentialDragHandler() = default;
	virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
} // namespace Engine
