#pragma once

#include "toolkit/controls/RawTouchControllable.h"

#include "engine/core/Event.h"

namespace Tarvo::FortuneWheel {
/// The wheel's input receiver: republishes every finger's moves and releases, in screen pixels, as class-wide events.
class FortuneWheelControls : public Controls::RawTouchControllable {
public:
	static inline Engine::Event<FortuneWheelControls, Engine::Vector2, Engine::Vector2> OnMove;
	static inline Engine::Event<FortuneWheelControls, Engine::Vector2> OnRelease;

protected:
	void OnInputMoved(int inputId, Engine::Vector2 position, Engine::Vector2 delta, float timeStamp) override;
	void OnInputReleased(int inputId, Engine::Vector2 position, float timeStamp) override;
};
} // namespace Tarvo::FortuneWheel
