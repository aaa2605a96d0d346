/*
 * Checks the two-by-two matrix both through its own functions and through a reference to the
 * general matrix type, which must give the same answers. Inverses come back as an optional that is
 * empty for a zero determinant, and eigenvalues as a list that is empty when they are complex.
 */
#include "foundations/math/Matrix2.h"

#include "MatrixExpectations.h"

#include <gtest/gtest.h>

#include <type_traits>

using Tarvo::Math::Matrix;
using Tarvo::Math::Matrix2;
using Tarvo::Math::Testing::ExpectElements;

static_assert(std::is_const_v<decltype(Matrix2::zero)> && std::is_const_v<decltype(Matrix2::identity)>,
              "the shared instances must not be changeable");

TEST(Matrix2Shared, ZeroAndIdentity) {
	ExpectElements(Matrix2::zero, 2, 2, {0, 0, 0, 0});
	ExpectElements(Matrix2::identity, 2, 2, {1, 0, 0, 1});
	// A copy is a matrix of its own.
	Matrix2 copy = Matrix2::identity;
	copy(0, 1) = 5.0f;
	EXPECT_EQ(Matrix2::identity(0, 1), 0.0f);
}

TEST(Matrix2Determinant, StaticAndThroughTheBase) {
	const Matrix2 matrix({3, 8, 4, 6});
	const Matrix& base = matrix;
	EXPECT_EQ(Matrix2::Determinant(matrix), -14.0f);
	EXPECT_EQ(base.Determinant(), -14.0f);
	// All four elements are 2, so 2 · 2 − 2 · 2 = 0.
	EXPECT_EQ(Matrix2(2.0f).Determinant(), 0.0f);
}

TEST(Matrix2EigenValues, RealRootsSmallerFirstAndNoneWhenComplex) {
	const struct Case {
		const char* Name;
		Matrix2 Value;
		std::vector<float> Expected;
	} cases[] = {
	    {"symmetric", Matrix2({1, 2, 2, 1}), {-1, 3}},
	    {"not symmetric", Matrix2({4, 1, 2, 3}), {2, 5}},
	    {"repeated root", Matrix2({2, 1, 0, 2}), {2}},
	    {"rotation by 90 degrees: complex pair", Matrix2({0, -1, 1, 0}), {}},
	    {"identity", Matrix2::identity, {1}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// The values are the roots of λ² − trace · λ + determinant. The symmetric case has trace 2
		// and determinant −3, which gives −1 and 3.
		EXPECT_EQ(Matrix2::EigenValues(c.Value), c.Expected);
		const Matrix& base = c.Value;
		EXPECT_EQ(base.EigenValues(), c.Expected);
	}
}

TEST(Matrix2Inverse, WorkedByHandAndNothingWhenSingular) {
	const std::optional<Matrix2> inverse = Matrix2({4, 7, 2, 6}).Inverse();
	ASSERT_TRUE(inverse.has_value());
	// The determinant is 24 − 14 = 10, so this is {6, −7, −2, 4} divided by 10.
	ExpectElements(*inverse, 2, 2, {0.6f, -0.7f, -0.2f, 0.4f});
	ExpectElements(*Matrix2::Inverse(Matrix2({2, 0, 0, -4})), 2, 2, {0.5f, 0, 0, -0.25f});
	EXPECT_FALSE(Matrix2({1, 2, 2, 4}).Inverse().has_value());
	EXPECT_FALSE(Matrix2::Inverse(Matrix2::zero).has_value());
}

TEST(Matrix2Vector, RowTimesColumn) {
	const Engine::Vector2 product = Matrix2({1, 2, 3, 4}) * Engine::Vector2(5, 6);
	EXPECT_EQ(product, Engine::Vector2(17, 39));
}
