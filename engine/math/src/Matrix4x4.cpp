/*
 * Builds and applies 4x4 transforms, handing products, inverses and projections to GLM through a
 * pair of copying converters. Elements are stored column by column, so element (row, column) sits
 * at m[column * 4 + row], the layout GLM reads and writes. Vectors are columns on the right of the
 * matrix, which means that in a product the rightmost matrix acts first.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Scalar.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
const Matrix4x4 Matrix4x4::identity{};
// Spelled out because a default-constructed matrix is the identity, which Translate and Scale
// build upon.
const Matrix4x4 Matrix4x4::zero{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

namespace {
glm::mat4 ToGlm(const Matrix4x4& matrix) {
	return glm::make_mat4(matrix.m);
}
Matrix4x4 FromGlm(const glm::mat4& matrix) {
	Matrix4x4 result;
	std::copy_n(glm::value_ptr(matrix), 16, result.m);
	return result;
}
} // namespace

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
	// Scale acts first, then rotation, then translation. With scale 2, a 90 degree turn about Z
	// and position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), then (0, 2, 0), then (5, 2,
	// 0).
	return Translate(position) * Rotate(rotation) * Scale(scale);
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
	Matrix4x4 result;
	result.m[12] = offset.x;
	result.m[13] = offset.y;
	result.m[14] = offset.z;
	return result;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
	// The matrix formula assumes unit length; without this, the rotation would also distort sizes.
	// A zero quaternion becomes the identity.
	const Quaternion unit = Quaternion::Normalize(rotation);
	return FromGlm(glm::mat4_cast(glm::quat(unit.w, unit.x, unit.y, unit.z)));
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
	Matrix4x4 result;
	result.m[0] = scale.x;
	result.m[5] = scale.y;
	result.m[10] = scale.z;
	return result;
}

Matrix4x4 Matrix4x4::Perspective(const float fieldOfView, const float aspect, const float zNear, const float zFar) {
	// The angle is the vertical field of view, given in degrees and converted for GLM. Handedness
	// and depth range follow GLM's compile-time settings.
	return FromGlm(glm::perspective(fieldOfView * Scalar::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(const float left, const float right, const float bottom, const float top, const float zNear,
                           const float zFar) {
	return FromGlm(glm::ortho(left, right, bottom, top, zNear, zFar));
}

// The index must be 0 to 3 and is not checked. Column 3 of a Translate matrix is (x, y, z, 1).
Vector4 Matrix4x4::GetColumn(const int index) const {
	return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(const int index) const {
	return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetColumn(const int index, const Vector4& column) {
	m[index * 4] = column.x;
	m[index * 4 + 1] = column.y;
	m[index * 4 + 2] = column.z;
	m[index * 4 + 3] = column.w;
}

Matrix4x4 Matrix4x4::inverse() const {
	// Only an exactly zero determinant is caught, so a nearly singular matrix still yields an
	// inverse with very large entries. The zero matrix tells callers that no inverse exists.
	if (determinant() == 0.0f) {
		return zero;
	}
	return FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::transpose() const {
	return FromGlm(glm::transpose(ToGlm(*this)));
}
float Matrix4x4::determinant() const {
	return glm::determinant(ToGlm(*this));
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
	const Vector4 result = *this * Vector4{point.x, point.y, point.z, 1.0f};
	// With w = 0 the point has no finite image, so the undivided components are returned instead
	// of infinities.
	if (result.w == 0.0f) {
		return {result.x, result.y, result.z};
	}
	return {result.x / result.w, result.y / result.w, result.z / result.w};
}

// Skips the division by w, so it matches MultiplyPoint as long as the bottom row is (0, 0, 0, 1),
// as TRS produces; a perspective matrix needs MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
	const Vector4 result = *this * Vector4{point.x, point.y, point.z, 1.0f};
	return {result.x, result.y, result.z};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
	// A w of 0 cancels the translation. Scale still applies, so a unit direction may not stay
	// unit.
	const Vector4 result = *this * Vector4{vector.x, vector.y, vector.z, 0.0f};
	return {result.x, result.y, result.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
	return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
	const glm::vec4 result = ToGlm(a) * glm::vec4(v.x, v.y, v.z, v.w);
	return {result.x, result.y, result.z, result.w};
}
} // namespace Engine
