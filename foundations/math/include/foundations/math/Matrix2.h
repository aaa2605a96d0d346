#pragma once

#include "foundations/math/Matrix.h"

#include "engine/math/Vector2.h"

#include <optional>
#include <vector>

namespace Tarvo::Math {
/// A 2 × 2 matrix.
class Matrix2 : public Matrix {
public:
	/// Shared read-only instances.
	static const Matrix2 zero;
	static const Matrix2 identity;

	Matrix2();
	explicit Matrix2(float value);
	/// Takes the four row-major elements as its storage (moved in, not copied).
	explicit Matrix2(std::vector<float> values);

	/// m00·m11 − m01·m10.
	[[nodiscard]] static float Determinant(const Matrix2& matrix);
	/// The real roots of the characteristic polynomial: none, one, or two with the smaller first.
	[[nodiscard]] static std::vector<float> EigenValues(const Matrix2& matrix);
	/// Nothing when the determinant is exactly 0.
	[[nodiscard]] static std::optional<Matrix2> Inverse(const Matrix2& matrix);
	[[nodiscard]] std::optional<Matrix2> Inverse() const { return Inverse(*this); }

	[[nodiscard]] float Determinant() const override { return Determinant(*this); }
	[[nodiscard]] std::vector<float> EigenValues() const override { return EigenValues(*this); }
};

/// (m00·x + m01·y, m10·x + m11·y).
[[nodiscard]] Engine::Vector2 operator*(const Matrix2& matrix, Engine::Vector2 vector);
} // namespace Tarvo::Math
