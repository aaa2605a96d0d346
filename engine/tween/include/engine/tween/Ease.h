#pragma once

namespace Engine {
/// The standard easing curves by name; a tween without an ease of its own uses OutQuad.
enum class Ease {
	Linear = 0,
	InSine = 1,
	OutSine = 2,
	InOutSine = 3,
	InQuad = 4,
	OutQuad = 5,
	InOutQuad = 6,
	InCubic = 7,
	OutCubic = 8,
	InOutCubic = 9,
	InQuart = 10,
	OutQuart = 11,
	InOutQuart = 12,
	InQuint = 13,
	OutQuint = 14,
	InOutQuint = 15,
	InExpo = 16,
	OutExpo = 17,
	InOutExpo = 18,
	InCirc = 19,
	OutCirc = 20,
	InOutCirc = 21,
	InElastic = 22,
	OutElastic = 23,
	InOutElastic = 24,
	InBack = 25,
	OutBack = 26,
	InOutBack = 27,
	InBounce = 28,
	OutBounce = 29,
	InOutBounce = 30,
};

/// The shape settings of the Back and Elastic eases; the other eases ignore them.
struct EaseParameters {
	/// How far the Back eases pull back or overshoot.
	float Overshoot = 1.70158f;
	/// Height of the Elastic swing, in units of the change; values below 1 count as 1.
	float Amplitude = 1.0f;
	/// Length of one Elastic swing as a fraction of the duration; 0 or less picks 0.3 (0.45 for InOutElastic).
	float Period = 0.0f;
};

/// The eased fraction at t (clamped to [0, 1]); 0 at t = 0 and 1 at t = 1 for every ease.
[[nodiscard]] float EvaluateEase(Ease ease, float t, const EaseParameters& parameters = {});
} // namespace Engine
