/*
 * Covers the three-by-three matrix in its roles as plain algebra, as a rotation built from Euler
 * angles, and as a homogeneous transform of 2D points. Angle triples are ordered theta, psi, phi,
 * which turn about y, x and z. A rotation can be read back as two equivalent triples, and the
 * MaxPitch functions choose one of them. Rotation results are compared within a tolerance, the
 * algebra within a few ulps or exactly.
 */
#include "foundations/math/Matrix3.h"

#include "MatrixExpectations.h"
#include "engine/testing/VectorExpectations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>

using Tarvo::Math::Matrix;
using Tarvo::Math::Matrix3;
using Tarvo::Math::Testing::ExpectElements;

static_assert(std::is_const_v<decltype(Matrix3::zero)> && std::is_const_v<decltype(Matrix3::identity)>,
              "the shared instances must not be changeable");

namespace {
constexpr float PI = 3.14159265f;
using Engine::Testing::ExpectNear;

// An absolute tolerance, because sines and cosines of rounded angles leave tiny remainders where 0
// is expected, and a comparison in ulps would reject those.
constexpr float ROUNDING = 1e-5f;
} // namespace

TEST(Matrix3Shared, ZeroAndIdentity) {
	ExpectElements(Matrix3::zero, 3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0});
	ExpectElements(Matrix3::identity, 3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
}

TEST(Matrix3Construction, CopiesTheTopLeftOfALargerMatrix) {
	// The values from 90 up lie outside the top-left block, so any of them in the result reveals a
	// wrong row stride.
	const Matrix larger(4, 5, {1, 2, 3, 90, 91, 4, 5, 6, 92, 93, 7, 8, 9, 94, 95, 96, 97, 98, 99, 100});
	ExpectElements(Matrix3(larger), 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
	EXPECT_THROW(Matrix3(Matrix(3, 2)), std::invalid_argument);
	EXPECT_THROW(Matrix3(std::vector<float>{1, 2, 3, 4}), std::invalid_argument);
}

TEST(Matrix3Determinant, RuleOfSarrusWorkedByHand) {
	const Matrix3 matrix({2, -3, 1, 2, 0, -1, 1, 4, 5});
	const Matrix& base = matrix;
	// Falling diagonals give 0 + 3 + 8 = 11, rising ones 0 − 30 − 8 = −38, and 11 − (−38) = 49.
	EXPECT_EQ(Matrix3::Determinant(matrix), 49.0f);
	EXPECT_EQ(base.Determinant(), 49.0f);
	EXPECT_EQ(Matrix3({1, 2, 3, 4, 5, 6, 7, 8, 9}).Determinant(), 0.0f);
}

TEST(Matrix3Inverse, AdjugateOverDeterminant) {
	const std::optional<Matrix3> inverse = Matrix3::Inverse(Matrix3({1, 2, 3, 0, 1, 4, 5, 6, 0}));
	ASSERT_TRUE(inverse.has_value());
	// The determinant is −24 + 40 − 15 = 1, so the inverse equals the adjugate and its elements
	// are whole numbers.
	ExpectElements(*inverse, 3, 3, {-24, 18, 5, 20, -15, -4, -5, 4, 1});
	// Determinant 8: every element of the inverse is exact.
	const std::optional<Matrix3> diagonal = Matrix3({2, 0, 0, 0, -4, 0, 0, 0, 1}).Inverse();
	ASSERT_TRUE(diagonal.has_value());
	ExpectElements(*diagonal, 3, 3, {0.5f, 0, 0, 0, -0.25f, 0, 0, 0, 1});
	EXPECT_FALSE(Matrix3({1, 2, 3, 4, 5, 6, 7, 8, 9}).Inverse().has_value());
}

TEST(Matrix3Arithmetic, ResultsStayThreeByThree) {
	const Matrix3 a({1, 2, 0, 0, 1, 0, 0, 0, 2});
	const Matrix3 b({1, 0, 0, 3, 1, 0, 0, 0, 1});
	// The factors do not commute: the first element is 1 · 1 + 2 · 3 = 7 here, but would be 1 for
	// b * a.
	ExpectElements(a * b, 3, 3, {7, 2, 0, 3, 1, 0, 0, 0, 2});
	ExpectElements(a + b, 3, 3, {2, 2, 0, 3, 2, 0, 0, 0, 3});
	ExpectElements(a - b, 3, 3, {0, 2, 0, -3, 0, 0, 0, 0, 1});
	ExpectElements(a * 3.0f, 3, 3, {3, 6, 0, 0, 3, 0, 0, 0, 6});
	const Matrix3 halved = a / 2.0f;
	ExpectElements(halved, 3, 3, {0.5f, 1, 0, 0, 0.5f, 0, 0, 0, 1});
	EXPECT_EQ(a * Engine::Vector3(1, 2, 3), Engine::Vector3(5, 2, 6));
}

TEST(Matrix3EulerAngles, RotationsMapTheAxesAsExpected) {
	const Engine::Vector3 turnedX = Matrix3::CreateFromEulerAnglesDeg(0, 0, 90) * Engine::Vector3(1, 0, 0);
	ExpectNear(turnedX, {0, 1, 0}, ROUNDING);
	const Engine::Vector3 turnedY = Matrix3::CreateFromEulerAnglesDeg(0, 90, 0) * Engine::Vector3(0, 1, 0);
	ExpectNear(turnedY, {0, 0, 1}, ROUNDING);
	// theta turns about y: x goes to -z.
	const Engine::Vector3 turnedByTheta = Matrix3::CreateFromEulerAnglesRad(PI / 2, 0, 0) * Engine::Vector3(1, 0, 0);
	ExpectNear(turnedByTheta, {0, 0, -1}, ROUNDING);
}

TEST(Matrix3EulerAngles, BothTriplesComeBackFromTheRotation) {
	const Matrix3 rotation = Matrix3::CreateFromEulerAnglesRad(0.3f, 0.2f, 0.1f);
	const std::array<Engine::Vector3, 2> triples = rotation.GetEulerAnglesRad();
	ExpectNear(triples[0], {0.3f, 0.2f, 0.1f}, ROUNDING);
	// The same rotation with theta past a half turn: psi and phi each a half turn back.
	ExpectNear(triples[1], {PI - 0.3f, 0.2f - PI, 0.1f - PI}, ROUNDING);

	const std::array<Engine::Vector3, 2> degrees = rotation.GetEulerAnglesDeg();
	// The tolerance is wider than for radians because the same rounding error grows by about 57
	// when converted to degrees.
	ExpectNear(degrees[0], {17.188733f, 11.459156f, 5.729578f}, 1e-3f);
	ExpectNear(degrees[1], {162.811267f, -168.540844f, -174.270422f}, 1e-3f);
}

TEST(Matrix3EulerAngles, MaxPitchPicksTheTripleWithPsiWithinAQuarterTurn) {
	const Matrix3 gentle = Matrix3::CreateFromEulerAnglesRad(0.3f, 0.2f, 0.1f);
	ExpectNear(gentle.GetEulerAnglesRadMaxPitch(), {0.3f, 0.2f, 0.1f}, ROUNDING);
	ExpectNear(gentle.GetEulerAnglesDegMaxPitch(), {17.188733f, 11.459156f, 5.729578f}, 1e-3f);

	// A psi of 2.0 is past a quarter turn (about 1.57), so the angles put in are not the ones
	// returned: the equivalent triple has psi = 2.0 − π, about −1.14.
	const Matrix3 steep = Matrix3::CreateFromEulerAnglesRad(0.3f, 2.0f, 0.1f);
	ExpectNear(steep.GetEulerAnglesRadMaxPitch(), {PI - 0.3f, 2.0f - PI, 0.1f - PI}, ROUNDING);
	ExpectNear(steep.GetEulerAnglesDegMaxPitch(), {162.811267f, -65.40845f, -174.270422f}, 1e-3f);
}

TEST(Matrix3EulerAngles, ThetaAtAQuarterTurnStillGivesFiniteAngles) {
	// arcsin(±1) in single precision is never exactly a quarter turn, so its cosine is tiny but not 0.
	const std::array<Engine::Vector3, 2> triples = Matrix3::CreateFromEulerAnglesDeg(90, 0, 0).GetEulerAnglesRad();
	EXPECT_NEAR(triples[0].x, PI / 2, ROUNDING);
	// With theta at a quarter turn the x and z turns act about the same line, so psi and phi are
	// not determined separately; only their being finite can be checked.
	EXPECT_TRUE(std::isfinite(triples[0].y) && std::isfinite(triples[0].z));
}

TEST(Matrix3Points, HomogeneousTransformDividesByZ) {
	const Matrix3 translate({1, 0, 3, 0, 1, 4, 0, 0, 1});
	EXPECT_EQ(translate.TransformPoint({1, 2}), Engine::Vector2(4, 6));
	// The second argument is the point's z: (1 + 3 · 2) / 2 = 3.5 and (2 + 4 · 2) / 2 = 5. Left
	// out, it acts as 1.
	EXPECT_EQ(translate.TransformPoint({1, 2}, 2.0f), Engine::Vector2(3.5f, 5));
	const Matrix3 projective({2, 0, 0, 0, 2, 0, 0, 0, 4});
	EXPECT_EQ(projective.TransformPoint({1, 2}), Engine::Vector2(0.5f, 1));
	// A z of 0 drops the translation and leaves (1, 2) to be divided by 0.
	const Engine::Vector2 atInfinity = translate.TransformPoint({1, 2}, 0.0f);
	EXPECT_TRUE(std::isinf(atInfinity.x) && std::isinf(atInfinity.y));

	const std::vector<Engine::Vector2> points = translate.TransformPoints({{0, 0}, {-3, -4}, {1, 1}});
	EXPECT_EQ(points, (std::vector<Engine::Vector2>{{3, 4}, {0, 0}, {4, 5}}));
}

TEST(Matrix3Text, ElementsWithTheirDecimalsCut) {
	const struct Case {
		const char* Name;
		Matrix3 Value;
		const char* Plain;
		const char* Source;
	} cases[] = {
	    {"identity", Matrix3::identity, "1,0,0\n0,1,0\n0,0,1",
	     "new Matrix3(new float[,] { { 1f, 0f, 0f }, { 0f, 1f, 0f }, { 0f, 0f, 1f } })"},
	    {"fractions", Matrix3({0.5f, -0.125f, 2.345678f, 1.0f / 3.0f, -0.001f, 99.999f, 12, -7, 0.0000001f}),
	     "0.5,-0.13,2.35\n0.33,0,100\n12,-7,0",
	     "new Matrix3(new float[,] { { 0.5f, -0.125f, 2.345678f }, { 0.3333333f, -0.001f, 99.999f }, "
	     "{ 12f, -7f, 0.0000001f } })"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// The plain form rounds to at most two decimals: −0.125 becomes −0.13, 99.999 becomes 100,
		// and −0.001 becomes 0 without a minus sign.
		EXPECT_EQ(c.Value.ToString(), c.Plain);
		// The source form keeps up to seven decimals here and writes 0.0000001 out in full rather
		// than with an exponent.
		EXPECT_EQ(c.Value.GetInstanciationString(), c.Source);
	}
}
