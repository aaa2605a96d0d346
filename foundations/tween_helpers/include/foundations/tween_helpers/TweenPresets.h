#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "foundations/tween_helpers/TweenScreenDirection.h"

namespace Engine {
class RectTransform;
}

namespace Tarvo::TweenHelpers {
/// Fixed-duration slides and scales for panels.
class TweenPresets {
public:
	/// MoveInScreen in 0.3 s, back ease out.
	static Engine::Tween Preset_MoveInScreen_OutBack(Engine::RectTransform& rect, TweenScreenDirection direction);
	/// MoveInScreenForSequence in 0.3 s, the back ease out on the move inside.
	static Engine::Sequence Preset_MoveInScreen_OutBack_ForSequence(Engine::RectTransform& rect,
	                                                                TweenScreenDirection direction);
	/// MoveOutOfScreen in 0.3 s, back ease in.
	static Engine::Tween Preset_MoveOutOfScreen_InBack(Engine::RectTransform& rect, TweenScreenDirection direction);
	/// Scales to 0 in 0.3 s, back ease in; deactivates the object when complete.
	static Engine::Tween Preset_ScaleDown_InBack(Engine::RectTransform& rect);
	/// Activates the object at scale 0 when it starts, then springs to 1 in 0.6 s (elastic out, amplitude 0.01,
	/// period 0.25).
	static Engine::Tween Preset_ScaleUp_Elastic(Engine::RectTransform& rect);
};
} // namespace Tarvo::TweenHelpers
