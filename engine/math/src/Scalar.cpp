/*
 * Collects the float helpers used by the other math types: wrapping, easing, tolerant comparison,
 * rounding and thin forwards to the standard library. Repeat is the base for the angle functions
 * and PingPong, and conversions to int pass through SaturatedInt. The functions keep no state;
 * SmoothDamp has its caller hold the velocity between calls.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
// Outside values (NaN, huge) would make the plain conversion undefined; they clamp instead, NaN giving 0.
int SaturatedInt(const float whole) {
	if (std::isnan(whole)) {
		return 0;
	}
	// The largest int has no exact float form and would round up to 2^31, so the test is against
	// 2^31 itself with >=. The lower bound is exactly representable, hence the strict comparison
	// there.
	if (whole >= 2147483648.0f) {
		return std::numeric_limits<int>::max();
	}
	if (whole < -2147483648.0f) {
		return std::numeric_limits<int>::min();
	}
	return static_cast<int>(whole);
}
} // namespace

float Scalar::LerpAngle(const float a, const float b, const float t) {
	float delta = Repeat(b - a, 360.0f);
	// Past half a turn the other way is shorter. From 350 to 10, delta is 20 and the result runs
	// up to 370 - 10 = 360; it is not wrapped back.
	if (delta > 180.0f) {
		delta -= 360.0f;
	}
	return a + delta * Clamp01(t);
}

float Scalar::InverseLerp(const float a, const float b, const float value) {
	if (a == b) {
		return 0.0f;
	}
	// Also works for a descending range: a = 10, b = 0 and value 7.5 give 0.25.
	return Clamp01((value - a) / (b - a));
}

float Scalar::MoveTowards(const float current, const float target, const float maxDelta) {
	// Landing exactly on the target stops the value from jittering around it. A negative maxDelta
	// fails this test and moves away.
	if (std::fabs(target - current) <= maxDelta) {
		return target;
	}
	return current + Sign(target - current) * maxDelta;
}

float Scalar::SmoothDamp(const float current, float target, float& currentVelocity, float smoothTime,
                         const float maxSpeed, const float deltaTime) {
	// The spring is solved with a Taylor approximation of exp(-omega dt), stable for any step.
	smoothTime = Max(0.0001f, smoothTime);
	const float omega = 2.0f / smoothTime;
	const float x = omega * deltaTime;
	// Approximates exp(-x): a smoothTime of 0.5 and deltaTime of 0.1 give x = 0.4 and a decay of
	// about 0.6703.
	const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
	// Kept because target is moved below when the distance is limited by maxSpeed, while the
	// overshoot test needs the real one.
	const float originalTarget = target;
	const float maxChange = maxSpeed * smoothTime;
	const float change = Clamp(current - target, -maxChange, maxChange);
	target = current - change;
	const float temp = (currentVelocity + omega * change) * deltaTime;
	currentVelocity = (currentVelocity - omega * temp) * decay;
	// Starting at rest from 0 towards 10 with those numbers, change is -10 and temp is -4, so the
	// output is about 0.616 and the velocity about 10.7.
	float output = target + (change + temp) * decay;
	// Never overshoot the target.
	if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
		output = originalTarget;
		// The output now equals the target, so the velocity becomes 0; the deltaTime check avoids
		// 0 / 0.
		currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
	}
	return output;
}

float Scalar::SmoothStep(const float from, const float to, float t) {
	t = Clamp01(t);
	t = -2.0f * t * t * t + 3.0f * t * t;
	return to * t + from * (1.0f - t);
}

float Scalar::Repeat(const float t, const float length) {
	// Flooring makes negatives wrap upwards: -30 in 360 gives 330. The clamp absorbs rounding
	// error, but it can let length itself through, so callers that need a half-open range must
	// handle that.
	return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Scalar::PingPong(float t, const float length) {
	t = Repeat(t, length * 2.0f);
	// For length 2 the input is folded into 0 to 4, and 3 comes back as 1.
	return length - std::fabs(t - length);
}

bool Scalar::Approximately(const float a, const float b) {
	// The tolerance grows with the larger magnitude, about 0.001 at 1000, and has a small fixed
	// floor so that values near zero can still match.
	return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Scalar::DeltaAngle(const float current, const float target) {
	float delta = Repeat(target - current, 360.0f);
	// Keeps the result in (-180, 180]: from 10 to 350 the raw 340 becomes -20.
	if (delta > 180.0f) {
		delta -= 360.0f;
	}
	return delta;
}

float Scalar::Sign(const float value) {
	// Zero counts as positive, so the result is never 0.
	return value >= 0.0f ? 1.0f : -1.0f;
}
float Scalar::Abs(const float value) {
	return std::fabs(value);
}
float Scalar::Min(const float a, const float b) {
	return a < b ? a : b;
}
float Scalar::Max(const float a, const float b) {
	return a > b ? a : b;
}
int Scalar::Min(const int a, const int b) {
	return std::min(a, b);
}
int Scalar::Max(const int a, const int b) {
	return std::max(a, b);
}
float Scalar::Sqrt(const float value) {
	return std::sqrt(value);
}
float Scalar::Pow(const float value, const float power) {
	return std::pow(value, power);
}
float Scalar::Sin(const float radians) {
	return std::sin(radians);
}
float Scalar::Cos(const float radians) {
	return std::cos(radians);
}
float Scalar::Tan(const float radians) {
	return std::tan(radians);
}
float Scalar::Asin(const float value) {
	return std::asin(value);
}
float Scalar::Acos(const float value) {
	return std::acos(value);
}
float Scalar::Atan(const float value) {
	return std::atan(value);
}
float Scalar::Atan2(const float y, const float x) {
	return std::atan2(y, x);
}
float Scalar::Exp(const float power) {
	return std::exp(power);
}
float Scalar::Log(const float value) {
	return std::log(value);
}
float Scalar::Log10(const float value) {
	return std::log10(value);
}
float Scalar::Floor(const float value) {
	return std::floor(value);
}
float Scalar::Ceil(const float value) {
	return std::ceil(value);
}
float Scalar::Round(const float value) {
	// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
	return std::nearbyint(value);
}
int Scalar::FloorToInt(const float value) {
	// Floors before converting, because a bare cast truncates towards zero: -0.5 gives -1 here,
	// not 0.
	return SaturatedInt(std::floor(value));
}
int Scalar::CeilToInt(const float value) {
	return SaturatedInt(std::ceil(value));
}
int Scalar::RoundToInt(const float value) {
	return SaturatedInt(std::nearbyint(value));
}
} // namespace Engine
