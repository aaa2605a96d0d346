/*
 * Provides length, normalization, indexing and clamped interpolation for four-component vectors.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Scalar.h"

#include <cmath>

namespace Engine {
const Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
const Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

float Vector4::magnitude() const {
	return std::sqrt(sqrMagnitude());
}
Vector4 Vector4::normalized() const {
	const float length = magnitude();
	// Lengths up to 1e-5 yield zero instead of a division by almost nothing.
	return length > 1e-5f ? *this / length : zero;
}
float& Vector4::operator[](const int index) {
	// Every index other than 0, 1 and 2 selects w.
	return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
}
float Vector4::operator[](const int index) const {
	return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
}
Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, const float t) {
	// Clamping t keeps the result between a and b.
	return a + (b - a) * Scalar::Clamp01(t);
}
} // namespace Engine
