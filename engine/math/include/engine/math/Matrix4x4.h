#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {
/// A 4x4 transform, stored column by column; points are columns multiplied on the right.
struct Matrix4x4 {
	/// Element (row, column) sits at m[column * 4 + row].
	float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

	static const Matrix4x4 identity;
	static const Matrix4x4 zero;

	/// Scales, then rotates, then translates.
	[[nodiscard]] static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
	[[nodiscard]] static Matrix4x4 Translate(const Vector3& offset);
	[[nodiscard]] static Matrix4x4 Rotate(const Quaternion& rotation);
	[[nodiscard]] static Matrix4x4 Scale(const Vector3& scale);
	/// A projection with a vertical field of view in degrees, clip depth in [-1, 1].
	[[nodiscard]] static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
	/// An orthographic projection of the box, clip depth in [-1, 1].
	[[nodiscard]] static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

	[[nodiscard]] float operator()(const int row, const int column) const { return m[column * 4 + row]; }
	[[nodiscard]] float& operator()(const int row, const int column) { return m[column * 4 + row]; }
	[[nodiscard]] Vector4 GetColumn(int index) const;
	[[nodiscard]] Vector4 GetRow(int index) const;
	void SetColumn(int index, const Vector4& column);
	/// The inverse; all zeros when the matrix cannot be inverted.
	[[nodiscard]] Matrix4x4 inverse() const;
	[[nodiscard]] Matrix4x4 transpose() const;
	[[nodiscard]] float determinant() const;
	/// A point through the full matrix, divided by the resulting w (for projections).
	[[nodiscard]] Vector3 MultiplyPoint(const Vector3& point) const;
	/// A point through an affine matrix (no projective divide).
	[[nodiscard]] Vector3 MultiplyPoint3x4(const Vector3& point) const;
	/// A direction: rotation and scale only.
	[[nodiscard]] Vector3 MultiplyVector(const Vector3& vector) const;
	[[nodiscard]] Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
};

[[nodiscard]] Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
[[nodiscard]] Vector4 operator*(const Matrix4x4& a, const Vector4& v);
} // namespace Engine
