/*
 * Turns input callbacks into events for the wheel: a move becomes position and delta, a release
 * position alone. The input id is dropped, so listeners cannot tell fingers apart.
 */
#include "meta_packages/fortune_wheel/FortuneWheelControls.h"

namespace Tarvo::FortuneWheel {
void FortuneWheelControls::OnInputMoved(int /*inputId*/, const Engine::Vector2 position, const Engine::Vector2 delta,
                                        float /*timeStamp*/) {
	OnMove.Raise(position, delta);
}

void FortuneWheelControls::OnInputReleased(int /*inputId*/, const Engine::Vector2 position, float /*timeStamp*/) {
	OnRelease.Raise(position);
}
} // namespace Tarvo::FortuneWheel
