/*
 * Computes easing curves as pure functions of a time fraction. EvaluateEase clamps the time and
 * picks the formula: sine, power and bounce curves are called directly, while the other families
 * go to a helper that receives the ease and chooses its in, out or in-out form. The in-out forms
 * join two half-height curves at t = 0.5, where both give 0.5.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float HALF_PI = PI / 2.0f;
constexpr float TWO_PI = PI * 2.0f;

float PowerIn(float t, int power) {
	return std::pow(t, static_cast<float>(power));
}

float PowerOut(float t, int power) {
	return 1.0f - std::pow(1.0f - t, static_cast<float>(power));
}

// With power 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.5 * 0.5^2 = 0.875.
float PowerInOut(float t, int power) {
	if (t < 0.5f) {
		return 0.5f * std::pow(2.0f * t, static_cast<float>(power));
	}
	return 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, static_cast<float>(power));
}

// Four parabolas of equal steepness, split at 1, 2 and 2.5 over 2.75. SCALE is 2.75 squared, so
// the first reaches 1 at t = 1 / 2.75. Each later one is centred on its interval and raised to
// touch 1 at both edges: the second is 0.5 / 2.75 wide on each side, which adds 0.25 to its low
// point of 0.75. Changing one constant alone breaks these joins.
float BounceOut(float t) {
	constexpr float SCALE = 7.5625f;
	constexpr float STEP = 2.75f;
	if (t < 1.0f / STEP) {
		return SCALE * t * t;
	}
	if (t < 2.0f / STEP) {
		t -= 1.5f / STEP;
		return SCALE * t * t + 0.75f;
	}
	if (t < 2.5f / STEP) {
		t -= 2.25f / STEP;
		return SCALE * t * t + 0.9375f;
	}
	t -= 2.625f / STEP;
	return SCALE * t * t + 0.984375f;
}

// The out curve turned around both axes, so the small bounces come first.
float BounceIn(float t) {
	return 1.0f - BounceOut(1.0f - t);
}

struct ElasticShape {
	float Amplitude;
	float Period;
	float Shift;
};

ElasticShape MakeElasticShape(const EaseParameters& parameters, float defaultPeriod) {
	const float period = parameters.Period > 0.0f ? parameters.Period : defaultPeriod;
	// An amplitude below the change itself would not reach the end value; the classic curves widen it to 1.
	if (parameters.Amplitude < 1.0f) {
		return {1.0f, period, period / 4.0f};
	}
	// The shift makes the wave exactly -1 at u = 0, since Amplitude * sin(-asin(1 / Amplitude)) =
	// -1. That lets the in form end at 1, the out form start at 0 and the two in-out halves meet
	// at 0.5. A quarter period does the same for amplitude 1.
	return {parameters.Amplitude, period, period / TWO_PI * std::asin(1.0f / parameters.Amplitude)};
}

// One swing of the decaying sine, u measured from the end of the ease-in side (u <= 0) or its start (u >= 0).
float ElasticWave(const ElasticShape& shape, float u, float exponent) {
	return shape.Amplitude * std::pow(2.0f, exponent) * std::sin((u - shape.Shift) * TWO_PI / shape.Period);
}

float Elastic(Ease ease, float t, const EaseParameters& parameters) {
	// The decay never reaches zero, leaving up to 2^-10 (about 0.001) of the swing at the far end,
	// so both ends are returned exactly.
	if (t <= 0.0f || t >= 1.0f) {
		return t <= 0.0f ? 0.0f : 1.0f;
	}
	if (ease == Ease::InElastic) {
		const ElasticShape shape = MakeElasticShape(parameters, 0.3f);
		const float u = t - 1.0f;
		return -ElasticWave(shape, u, 10.0f * u);
	}
	if (ease == Ease::OutElastic) {
		const ElasticShape shape = MakeElasticShape(parameters, 0.3f);
		return ElasticWave(shape, t, -10.0f * t) + 1.0f;
	}
	const ElasticShape shape = MakeElasticShape(parameters, 0.45f);
	const float u = 2.0f * t - 1.0f;
	if (u < 0.0f) {
		return -0.5f * ElasticWave(shape, u, 10.0f * u);
	}
	return 0.5f * ElasticWave(shape, u, -10.0f * u) + 1.0f;
}

float Back(Ease ease, float t, float overshoot) {
	if (ease == Ease::InBack) {
		// Negative while t is below overshoot / (overshoot + 1), about 0.63 for the default
		// 1.70158; this is the pull back before the move.
		return t * t * ((overshoot + 1.0f) * t - overshoot);
	}
	if (ease == Ease::OutBack) {
		const float u = t - 1.0f;
		return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
	}
	// The in-out form scales the overshoot so each half pulls back by about as much as the one-sided forms.
	const float s = overshoot * 1.525f;
	float u = 2.0f * t;
	if (u < 1.0f) {
		return 0.5f * (u * u * ((s + 1.0f) * u - s));
	}
	// Moves u to [-1, 0] for the second half; at u = -1 the result is 0.5, where the first half
	// ended.
	u -= 2.0f;
	return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

float Expo(Ease ease, float t) {
	// The exponentials only approach their limits: InExpo at 0 would give 2^-10, so the ends are
	// fixed here.
	if (t <= 0.0f || t >= 1.0f) {
		return t <= 0.0f ? 0.0f : 1.0f;
	}
	if (ease == Ease::InExpo) {
		return std::pow(2.0f, 10.0f * (t - 1.0f));
	}
	if (ease == Ease::OutExpo) {
		return 1.0f - std::pow(2.0f, -10.0f * t);
	}
	if (t < 0.5f) {
		return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
	}
	return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
}

// Needs t within [0, 1], which the caller's clamp ensures; beyond it the square roots would get
// negative arguments.
float Circ(Ease ease, float t) {
	if (ease == Ease::InCirc) {
		return 1.0f - std::sqrt(1.0f - t * t);
	}
	if (ease == Ease::OutCirc) {
		const float u = t - 1.0f;
		return std::sqrt(1.0f - u * u);
	}
	if (t < 0.5f) {
		return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
	}
	const float u = 2.0f * t - 2.0f;
	return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
}
} // namespace

float EvaluateEase(Ease ease, float t, const EaseParameters& parameters) {
	t = std::clamp(t, 0.0f, 1.0f);
	switch (ease) {
	case Ease::Linear: return t;
	case Ease::InSine: return 1.0f - std::cos(t * HALF_PI);
	case Ease::OutSine: return std::sin(t * HALF_PI);
	case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * PI));
	case Ease::InQuad: return PowerIn(t, 2);
	case Ease::OutQuad: return PowerOut(t, 2);
	case Ease::InOutQuad: return PowerInOut(t, 2);
	case Ease::InCubic: return PowerIn(t, 3);
	case Ease::OutCubic: return PowerOut(t, 3);
	case Ease::InOutCubic: return PowerInOut(t, 3);
	case Ease::InQuart: return PowerIn(t, 4);
	case Ease::OutQuart: return PowerOut(t, 4);
	case Ease::InOutQuart: return PowerInOut(t, 4);
	case Ease::InQuint: return PowerIn(t, 5);
	case Ease::OutQuint: return PowerOut(t, 5);
	case Ease::InOutQuint: return PowerInOut(t, 5);
	case Ease::InExpo:
	case Ease::OutExpo:
	case Ease::InOutExpo: return Expo(ease, t);
	case Ease::InCirc:
	case Ease::OutCirc:
	case Ease::InOutCirc: return Circ(ease, t);
	case Ease::InElastic:
	case Ease::OutElastic:
	case Ease::InOutElastic: return Elastic(ease, t, parameters);
	case Ease::InBack:
	case Ease::OutBack:
	case Ease::InOutBack: return Back(ease, t, parameters.Overshoot);
	case Ease::InBounce: return BounceIn(t);
	case Ease::OutBounce: return BounceOut(t);
	case Ease::InOutBounce: return t < 0.5f ? 0.5f * BounceIn(2.0f * t) : 0.5f * BounceOut(2.0f * t - 1.0f) + 0.5f;
	}
	// An ease value from outside the enumeration (a damaged authored asset) plays linearly.
	return t;
}
} // namespace Engine
