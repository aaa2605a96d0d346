/*
 * Specialises the general matrix to 3x3 and adds rotations from and to Euler angles, homogeneous
 * point transforms and text output. Angles travel as theta, psi, phi, stored in the x, y and z of
 * a vector. Building a rotation and reading its angles back are inverse operations tied to one
 * element layout, so the two must change together. Arithmetic runs in the general matrix operators
 * and is wrapped back into this type.
 */
#include "foundations/math/Matrix3.h"

#include "FloatText.h"
#include "MatrixFormulas.h"
#include "engine/math/Scalar.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Tarvo::Math {
namespace {
constexpr float PI = Engine::Scalar::PI;
constexpr float HALF_PI = PI / 2.0f;
// The single-precision factor the angle conversions are defined with: one step of a float above 180 / PI.
constexpr float RADIANS_TO_DEGREES = 57.29578f;

// Lets a larger matrix be cut down to its top-left 3x3 block; a smaller one throws in ViewOf.
std::vector<float> TopLeftElements(const Matrix& matrix) {
	const ElementView m = ViewOf(matrix, 3);
	return {m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2), m(2, 0), m(2, 1), m(2, 2)};
}

/// (theta, psi, phi) for a given theta, with c its cosine.
Engine::Vector3 AnglesForTheta(const ElementView& m, float theta, float c) {
	// Each element used here carries the cosine of theta as a factor. Dividing it out matters for
	// its sign: with a negative cosine, atan2 would otherwise land in the opposite quadrant.
	return {theta, std::atan2(m(2, 1) / c, m(2, 2) / c), std::atan2(m(1, 0) / c, m(0, 0) / c)};
}

/// Joins the nine elements, each with at most maxDecimals decimals, between the given pieces of text.
std::string JoinElements(const Matrix3& matrix, int maxDecimals, const char* const (&pieces)[10]) {
	const ElementView m = ViewOf(matrix, 3);
	std::string text = pieces[0];
	for (int k = 0; k < 9; ++k) {
		// k walks the elements row by row: k = 5 is row 1, column 2. Ten pieces surround nine
		// elements, so piece k + 1 follows element k.
		text += DecimalFloatText(m(k / 3, k % 3), maxDecimals) + pieces[k + 1];
	}
	return text;
}
} // namespace

const Matrix3 Matrix3::zero;
const Matrix3 Matrix3::identity(std::vector<float>{1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f});

Matrix3::Matrix3() : Matrix(3) {}

Matrix3::Matrix3(float value) : Matrix(3, value) {}

Matrix3::Matrix3(std::vector<float> values) : Matrix(3, std::move(values)) {}

Matrix3::Matrix3(const Matrix& matrix) : Matrix(3, TopLeftElements(matrix)) {}

float Matrix3::Determinant(const Matrix3& matrix) {
	return Determinant3(ViewOf(matrix, 3));
}

std::optional<Matrix3> Matrix3::Inverse(const Matrix3& matrix) {
	std::optional<std::vector<float>> elements = InverseElements(ViewOf(matrix, 3), 3, matrix.Determinant());
	if (!elements) {
		return std::nullopt;
	}
	return Matrix3(std::move(*elements));
}

// The product of a turn by phi about z, theta about y and psi about x. Applied to a column vector,
// the psi turn acts first and the phi turn last.
Matrix3 Matrix3::CreateFromEulerAnglesRad(float theta, float psi, float phi) {
	const float cTheta = std::cos(theta), sTheta = std::sin(theta);
	const float cPsi = std::cos(psi), sPsi = std::sin(psi);
	const float cPhi = std::cos(phi), sPhi = std::sin(phi);
	return Matrix3(std::vector<float>{
	    cTheta * cPhi,
	    cPhi * sTheta * sPsi - cPsi * sPhi,
	    cPhi * cPsi * sTheta + sPhi * sPsi,
	    cTheta * sPhi,
	    cPhi * cPsi + sPhi * sTheta * sPsi,
	    cPsi * sTheta * sPhi - cPhi * sPsi,
	    -sTheta,
	    cTheta * sPsi,
	    cTheta * cPsi,
	});
}

Matrix3 Matrix3::CreateFromEulerAnglesDeg(float theta, float psi, float phi) {
	return CreateFromEulerAnglesRad(theta * Engine::Scalar::Deg2Rad, psi * Engine::Scalar::Deg2Rad,
	                                phi * Engine::Scalar::Deg2Rad);
}

// Element (2, 0) holds -sin(theta), so theta is either -a or a + PI, and each choice yields its
// own psi and phi. For theta 0.5, a is -0.5 and the two candidates are 0.5 and about 2.64.
std::array<Engine::Vector3, 2> Matrix3::GetEulerAnglesRad() const {
	const ElementView m = ViewOf(*this, 3);
	const float a = std::asin(m(2, 0));
	const float cosA = std::cos(a);
	// AnglesForTheta divides by this cosine, so an exact 0 is refused.
	if (cosA == 0.0f) {
		throw std::logic_error("Nope");
	}
	return {AnglesForTheta(m, -a, cosA), AnglesForTheta(m, a + PI, std::cos(a + PI))};
}

std::array<Engine::Vector3, 2> Matrix3::GetEulerAnglesDeg() const {
	const std::array<Engine::Vector3, 2> radians = GetEulerAnglesRad();
	return {radians[0] * RADIANS_TO_DEGREES, radians[1] * RADIANS_TO_DEGREES};
}

// y holds psi, which decides the choice: the first triple is taken while psi stays within a
// quarter turn either way, otherwise the second.
Engine::Vector3 Matrix3::GetEulerAnglesRadMaxPitch() const {
	const std::array<Engine::Vector3, 2> triples = GetEulerAnglesRad();
	return std::fabs(triples[0].y) <= HALF_PI ? triples[0] : triples[1];
}

Engine::Vector3 Matrix3::GetEulerAnglesDegMaxPitch() const {
	const std::array<Engine::Vector3, 2> triples = GetEulerAnglesDeg();
	// The same limit as in the radian version, in degrees because the triples are already
	// converted.
	return std::fabs(triples[0].y) <= 90.0f ? triples[0] : triples[1];
}

// Treats the point as homogeneous and divides by the resulting third component. With the identity
// and z = 2, the point (4, 6) becomes (2, 3).
Engine::Vector2 Matrix3::TransformPoint(Engine::Vector2 point, float z) const {
	const Engine::Vector3 v = *this * Engine::Vector3(point.x, point.y, z);
	return {v.x / v.z, v.y / v.z};
}

std::vector<Engine::Vector2> Matrix3::TransformPoints(const std::vector<Engine::Vector2>& points, float z) const {
	std::vector<Engine::Vector2> transformed;
	transformed.reserve(points.size());
	for (const Engine::Vector2 point : points) {
		transformed.push_back(TransformPoint(point, z));
	}
	return transformed;
}

std::string Matrix3::ToString() const {
	return JoinElements(*this, 2, {"", ",", ",", "\n", ",", ",", "\n", ",", ",", ""});
}

// Writes the matrix as a source-code expression. Seven decimals at most are kept, so smaller
// digits are rounded away.
std::string Matrix3::GetInstanciationString() const {
	return JoinElements(
	    *this, 7,
	    {"new Matrix3(new float[,] { { ", "f, ", "f, ", "f }, { ", "f, ", "f, ", "f }, { ", "f, ", "f, ", "f } })"});
}

Engine::Vector3 operator*(const Matrix3& matrix, Engine::Vector3 vector) {
	const ElementView m = ViewOf(matrix, 3);
	return {m(0, 0) * vector.x + m(0, 1) * vector.y + m(0, 2) * vector.z,
	        m(1, 0) * vector.x + m(1, 1) * vector.y + m(1, 2) * vector.z,
	        m(2, 0) * vector.x + m(2, 1) * vector.y + m(2, 2) * vector.z};
}

Matrix3 operator+(const Matrix3& left, const Matrix3& right) {
	// The cast selects the general operator; adding two Matrix3 operands directly would call this
	// function again without end.
	return Matrix3(static_cast<const Matrix&>(left) + right);
}

Matrix3 operator-(const Matrix3& left, const Matrix3& right) {
	return Matrix3(static_cast<const Matrix&>(left) - right);
}

Matrix3 operator*(const Matrix3& left, const Matrix3& right) {
	return Matrix3(static_cast<const Matrix&>(left) * static_cast<const Matrix&>(right));
}

Matrix3 operator*(const Matrix3& matrix, float f) {
	return Matrix3(static_cast<const Matrix&>(matrix) * f);
}

Matrix3 operator/(const Matrix3& matrix, float f) {
	return Matrix3(static_cast<const Matrix&>(matrix) / f);
}
} // namespace Tarvo::Math
