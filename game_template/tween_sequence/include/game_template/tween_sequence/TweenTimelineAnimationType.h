/*
 * Selects which property of the affected object a tween clip animates.
 */
#pragma once

#include <cstdint>

namespace Quennel::TweenSequence {
enum class TweenTimelineAnimationType : int32_t {
	TranslateOutOfScreen = 0,
	TranslateTo = 1,
	Rotate = 2,
	Scale = 3,
	Color = 4,
	Fill = 5
};
} // namespace Quennel::TweenSequence
