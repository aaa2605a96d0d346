#pragma once

#include "engine/math/Vector3.h"

namespace Tarvo::Bezier {
/// Evaluators of quadratic and cubic Bezier curves in single precision.
class Bezier {
public:
	// Defined here so that the sampling loops inline them.
	/// Nested interpolation with t clamped to [0, 1] at every step.
	[[nodiscard]] static Engine::Vector3 EvaluateQuadratic(const Engine::Vector3& a, const Engine::Vector3& b,
	                                                       const Engine::Vector3& c, const float t) {
		return Engine::Vector3::Lerp(Engine::Vector3::Lerp(a, b, t), Engine::Vector3::Lerp(b, c, t), t);
	}
	/// a for t at or below 0, d for t at or above 1.
	[[nodiscard]] static Engine::Vector3 EvaluateCubic(const Engine::Vector3& a, const Engine::Vector3& b,
	                                                   const Engine::Vector3& c, const Engine::Vector3& d,
	                                                   const float t) {
		return Engine::Vector3::Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
	}
	/// The cubic's first derivative; t is not clamped.
	[[nodiscard]] static Engine::Vector3 EvaluateDerivative(const Engine::Vector3& a, const Engine::Vector3& b,
	                                                        const Engine::Vector3& c, const Engine::Vector3& d,
	                                                        float t);
	/// A unit vector perpendicular to the tangent at t, in the plane of the tangents at t and t + 0.01; zero where
	/// the curve is straight.
	[[nodiscard]] static Engine::Vector3 EvaluateNormal(const Engine::Vector3& a, const Engine::Vector3& b,
	                                                    const Engine::Vector3& c, const Engine::Vector3& d, float t);
};
} // namespace Tarvo::Bezier
