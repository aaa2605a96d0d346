#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace Engine {
/// Delivers raw events to the input device at the start of each frame.
class IInputSource {
public:
	virtual ~IInputSource() = default;
	/// Appends the events that belong to the frame, in the order they happened.
	virtual void CollectEvents(int frame, std::vector<InputEvent>& events) = 0;
};
} // namespace Engine
