#pragma once

#include <limits>

namespace Engine {
/// Scalar helpers in single precision; angles in degrees unless a name says radians.
class Scalar {
public:
	static constexpr float PI = 3.14159265358979f;
	static constexpr float Deg2Rad = PI / 180.0f;
	static constexpr float Rad2Deg = 180.0f / PI;
	static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
	static constexpr float Infinity = std::numeric_limits<float>::infinity();
	static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

	// The small helpers live here so that hot loops (path sampling, tweens) inline them.
	[[nodiscard]] static float Clamp(const float value, const float min, const float max) {
		return value < min ? min : (value > max ? max : value);
	}
	[[nodiscard]] static int Clamp(const int value, const int min, const int max) {
		return value < min ? min : (value > max ? max : value);
	}
	[[nodiscard]] static float Clamp01(const float value) { return Clamp(value, 0.0f, 1.0f); }
	/// Interpolates with t clamped to [0, 1].
	[[nodiscard]] static float Lerp(const float a, const float b, const float t) { return a + (b - a) * Clamp01(t); }
	[[nodiscard]] static float LerpUnclamped(const float a, const float b, const float t) { return a + (b - a) * t; }
	/// Interpolates angles the short way round, t clamped to [0, 1].
	[[nodiscard]] static float LerpAngle(float a, float b, float t);
	/// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
	[[nodiscard]] static float InverseLerp(float a, float b, float value);
	/// Moves current towards target by at most maxDelta, never past it.
	[[nodiscard]] static float MoveTowards(float current, float target, float maxDelta);
	/// A critically damped spring towards target; keeps its speed in currentVelocity between calls.
	[[nodiscard]] static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
	                                      float maxSpeed, float deltaTime);
	[[nodiscard]] static float SmoothStep(float from, float to, float t);
	/// Wraps t into [0, length).
	[[nodiscard]] static float Repeat(float t, float length);
	/// Bounces t back and forth in [0, length].
	[[nodiscard]] static float PingPong(float t, float length);
	/// True when a and b differ by less than a few float steps at their magnitude.
	[[nodiscard]] static bool Approximately(float a, float b);
	/// The shortest signed difference between two angles, in (-180, 180].
	[[nodiscard]] static float DeltaAngle(float current, float target);
	/// 1 for zero and positive values, -1 for negative ones.
	[[nodiscard]] static float Sign(float value);
	[[nodiscard]] static float Abs(float value);
	[[nodiscard]] static float Min(float a, float b);
	[[nodiscard]] static float Max(float a, float b);
	[[nodiscard]] static int Min(int a, int b);
	[[nodiscard]] static int Max(int a, int b);
	[[nodiscard]] static float Sqrt(float value);
	[[nodiscard]] static float Pow(float value, float power);
	[[nodiscard]] static float Sin(float radians);
	[[nodiscard]] static float Cos(float radians);
	[[nodiscard]] static float Tan(float radians);
	[[nodiscard]] static float Asin(float value);
	[[nodiscard]] static float Acos(float value);
	[[nodiscard]] static float Atan(float value);
	[[nodiscard]] static float Atan2(float y, float x);
	[[nodiscard]] static float Exp(float power);
	[[nodiscard]] static float Log(float value);
	[[nodiscard]] static float Log10(float value);
	[[nodiscard]] static float Floor(float value);
	[[nodiscard]] static float Ceil(float value);
	/// Rounds half-way values to the even neighbour.
	[[nodiscard]] static float Round(float value);
	[[nodiscard]] static int FloorToInt(float value);
	[[nodiscard]] static int CeilToInt(float value);
	/// Rounds half-way values to the even neighbour.
	[[nodiscard]] static int RoundToInt(float value);
};
} // namespace Engine
