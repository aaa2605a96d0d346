#pragma once

#include "engine/ui/AxisEventData.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
/// Components implement it to receive move events (a direction and a move vector).
class IMoveHandler {
public:
	virtual ~IMoveHandler() = default;
	virtual void OnMove(AxisEventData& eventData) = 0;
};
} // namespace Engine
