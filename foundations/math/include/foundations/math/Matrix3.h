#pragma once

#include "foundations/math/Matrix.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo::Math {
/// A 3 × 3 matrix: rotations from Euler angles (theta about y, psi about x, phi about z, in radians unless the name
/// says degrees) and homogeneous 2D point transforms.
class Matrix3 : public Matrix {
public:
	/// Shared read-only instances.
	static const Matrix3 zero;
	static const Matrix3 identity;

	Matrix3();
	explicit Matrix3(float value);
	/// Takes the nine row-major elements as its storage (moved in, not copied).
	explicit Matrix3(std::vector<float> values);
	/// Copies the top-left 3 × 3 elements; a smaller matrix throws std::invalid_argument.
	explicit Matrix3(const Matrix& matrix);

	/// The rule of Sarrus.
	[[nodiscard]] static float Determinant(const Matrix3& matrix);
	/// The adjugate over the determinant; nothing when the determinant is exactly 0.
	[[nodiscard]] static std::optional<Matrix3> Inverse(const Matrix3& matrix);
	[[nodiscard]] std::optional<Matrix3> Inverse() const { return Inverse(*this); }

	/// The rotation Rz(phi)·Ry(theta)·Rx(psi).
	[[nodiscard]] static Matrix3 CreateFromEulerAnglesRad(float theta, float psi, float phi);
	[[nodiscard]] static Matrix3 CreateFromEulerAnglesDeg(float theta, float psi, float phi);
	/// The two (theta, psi, phi) triples that give this rotation, as (x, y, z). Throws std::logic_error "Nope" when
	/// the cosine of arcsin(m20) is exactly 0.
	[[nodiscard]] std::array<Engine::Vector3, 2> GetEulerAnglesRad() const;
	[[nodiscard]] std::array<Engine::Vector3, 2> GetEulerAnglesDeg() const;
	/// The triple whose psi lies within ±90°: the first one when it does, else the second.
	[[nodiscard]] Engine::Vector3 GetEulerAnglesRadMaxPitch() const;
	[[nodiscard]] Engine::Vector3 GetEulerAnglesDegMaxPitch() const;

	/// (v.x / v.z, v.y / v.z) with v = M × (point, z); a zero v.z gives infinities or not-a-number.
	[[nodiscard]] Engine::Vector2 TransformPoint(Engine::Vector2 point, float z = 1.0f) const;
	[[nodiscard]] std::vector<Engine::Vector2> TransformPoints(const std::vector<Engine::Vector2>& points,
	                                                           float z = 1.0f) const;

	/// The nine elements in three lines of three, with at most two decimals.
	[[nodiscard]] std::string ToString() const override;
	/// Source text that builds this matrix again, elements with at most seven decimals.
	[[nodiscard]] std::string GetInstanciationString() const;
	[[nodiscard]] float Determinant() const override { return Determinant(*this); }
};

[[nodiscard]] Engine::Vector3 operator*(const Matrix3& matrix, Engine::Vector3 vector);
/// As for Matrix, the result copied into a new Matrix3.
[[nodiscard]] Matrix3 operator+(const Matrix3& left, const Matrix3& right);
[[nodiscard]] Matrix3 operator-(const Matrix3& left, const Matrix3& right);
[[nodiscard]] Matrix3 operator*(const Matrix3& left, const Matrix3& right);
[[nodiscard]] Matrix3 operator*(const Matrix3& matrix, float f);
[[nodiscard]] Matrix3 operator/(const Matrix3& matrix, float f);
} // namespace Tarvo::Math
