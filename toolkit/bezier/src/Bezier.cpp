/*
 * Computes the tangent and the bend direction of a cubic from its four points, without keeping any
 * state.
 */
#include "toolkit/bezier/Bezier.h"

namespace Tarvo::Bezier {
using Engine::Vector3;

Vector3 Bezier::EvaluateDerivative(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                                   const float t) {
	const float u = 1.0f - t;
	return 3.0f * u * u * (b - a) + 6.0f * u * t * (c - b) + 3.0f * t * t * (d - c);
}

Vector3 Bezier::EvaluateNormal(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const float t) {
	const Vector3 tangent = EvaluateDerivative(a, b, c, d, t).normalized();
	const Vector3 nextTangent = EvaluateDerivative(a, b, c, d, t + 0.01f).normalized();
	// The double cross product points away from the bend: a tangent along +x turning towards +y
	// gives (0, -1, 0).
	const Vector3 binormal = Vector3::Cross(nextTangent, tangent).normalized();
	return Vector3::Cross(binormal, tangent).normalized();
}
} // namespace Tarvo::Bezier
