/*
 * Exercises the general matrix, whose elements sit in one row-major array: construction, checked
 * indexing, arithmetic, row operations and the elimination built on such steps. Arithmetic returns
 * new matrices, while the functions named InPlace and the Gaussian elimination change the matrix
 * they are called on. Determinant, inverse and eigenvalues exist for small shapes only, and
 * unsupported ones throw. A singular matrix is not an error; its inverse is simply absent.
 */
#include "foundations/math/Matrix.h"

#include "MatrixExpectations.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using Tarvo::Math::Matrix;
using Tarvo::Math::Testing::ExpectElements;

namespace {
// [[1, 2, 3], [4, 5, 6]]
Matrix TwoByThree() {
	return Matrix(2, 3, {1, 2, 3, 4, 5, 6});
}
} // namespace

TEST(MatrixConstruction, FillsOrTakesTheGivenElements) {
	ExpectElements(Matrix(2, 3), 2, 3, {0, 0, 0, 0, 0, 0});
	ExpectElements(Matrix(2), 2, 2, {0, 0, 0, 0});
	ExpectElements(Matrix(1, 2, 7.5f), 1, 2, {7.5f, 7.5f});
	// The type of the second argument decides its meaning: a float is a fill value for a square
	// matrix, an int would be a column count.
	ExpectElements(Matrix(2, -1.0f), 2, 2, {-1, -1, -1, -1});
	ExpectElements(TwoByThree(), 2, 3, {1, 2, 3, 4, 5, 6});
}

TEST(MatrixConstruction, RejectsNegativeCountsAndElementsOfAnotherShape) {
	EXPECT_THROW(Matrix(-1, 2), std::invalid_argument);
	EXPECT_THROW(Matrix(2, -3, 1.0f), std::invalid_argument);
	EXPECT_THROW(Matrix(2, 3, {1, 2, 3, 4, 5}), std::invalid_argument);
	EXPECT_THROW(Matrix(2, {1, 2, 3}), std::invalid_argument);
}

TEST(MatrixStorage, GetArrayIsTheRowMajorStorageItself) {
	Matrix matrix = TwoByThree();
	// Element (1, 2) of a matrix with three columns sits at 1 · 3 + 2 = 5.
	matrix.GetArray()[5] = 60.0f;
	EXPECT_EQ(matrix(1, 2), 60.0f);
	matrix(0, 1) = 20.0f;
	EXPECT_EQ(matrix.GetArray()[1], 20.0f);
}

TEST(MatrixStorage, CopiesDoNotShareElements) {
	const Matrix original = TwoByThree();
	Matrix copy(original);
	copy(0, 0) = 100.0f;
	EXPECT_EQ(original(0, 0), 1.0f);
}

TEST(MatrixIndexing, OutsideTheMatrixThrowsInsteadOfReadingPastIt) {
	Matrix matrix = TwoByThree();
	// The const reference selects the read-only call operator, which needs its own bounds check.
	const Matrix& readOnly = matrix;
	// Row and column must be checked separately: (0, 3) would map to flat index 3, which exists
	// but belongs to element (1, 0).
	const struct Case { int I, J; } outside[] = {{2, 0}, {0, 3}, {-1, 0}, {0, -1}, {1, 3}};
	for (const Case& c : outside) {
		SCOPED_TRACE(testing::Message() << "(" << c.I << ", " << c.J << ")");
		EXPECT_THROW((void)matrix(c.I, c.J), std::out_of_range);
		EXPECT_THROW((void)readOnly(c.I, c.J), std::out_of_range);
	}
	EXPECT_THROW((void)matrix.GetRow(2), std::out_of_range);
	EXPECT_THROW((void)matrix.GetColumn(-1), std::out_of_range);
	EXPECT_THROW(matrix.SwapRowsInPlace(0, 2), std::out_of_range);
	EXPECT_THROW(matrix.DivideRowInPlace(-1, 2.0f), std::out_of_range);
	EXPECT_THROW(matrix.SubstractRowInPlace(0, 5, 1.0f), std::out_of_range);
	// The rejected row operations must have thrown before touching any element.
	ExpectElements(matrix, 2, 3, {1, 2, 3, 4, 5, 6});
}

TEST(MatrixIndexing, ClampedValueReadsOnlyInsideItsWindow) {
	// On a 2 × 3 matrix the window is 1 <= i < 3 and 1 <= j < 2, cut down to existing elements: only (1, 1).
	const Matrix matrix = TwoByThree();
	const struct Case {
		int I, J;
		float Expected;
	} cases[] = {
	    {1, 1, 5.0f}, {0, 0, 0.0f}, {0, 1, 0.0f}, {1, 0, 0.0f}, {1, 2, 0.0f}, {2, 1, 0.0f}, {-1, 1, 0.0f}, {5, 5, 0.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "(" << c.I << ", " << c.J << ")");
		// Outside the window the answer is 0 even where an element exists: (1, 2) holds 6 and
		// still reads as 0.
		EXPECT_EQ(matrix.GetClampedValue(c.I, c.J), c.Expected);
	}
	// On a 3 × 3 matrix the window is rows and columns 1 and 2.
	const Matrix square(3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
	EXPECT_EQ(square.GetClampedValue(2, 2), 9.0f);
	EXPECT_EQ(square.GetClampedValue(2, 1), 8.0f);
	EXPECT_EQ(square.GetClampedValue(0, 2), 0.0f);
}

TEST(MatrixIndexing, RowsAndColumnsAreCopies) {
	Matrix matrix = TwoByThree();
	std::vector<float> row = matrix.GetRow(1);
	EXPECT_EQ(row, (std::vector<float>{4, 5, 6}));
	EXPECT_EQ(matrix.GetColumn(2), (std::vector<float>{3, 6}));
	row[0] = 40.0f;
	EXPECT_EQ(matrix(1, 0), 4.0f);
}

TEST(MatrixArithmetic, ElementWiseAndScalarResults) {
	const Matrix a = TwoByThree();
	const Matrix b(2, 3, {6, 5, 4, 3, 2, 1});
	ExpectElements(a + b, 2, 3, {7, 7, 7, 7, 7, 7});
	ExpectElements(a - b, 2, 3, {-5, -3, -1, 1, 3, 5});
	ExpectElements(a * 2.0f, 2, 3, {2, 4, 6, 8, 10, 12});
	ExpectElements(a / 4.0f, 2, 3, {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f});
	ExpectElements(a, 2, 3, {1, 2, 3, 4, 5, 6});
}

TEST(MatrixArithmetic, ProductOfCompatibleShapes) {
	// [[1, 2, 3], [4, 5, 6]] × [[7, 8], [9, 10], [11, 12]], worked by hand.
	const Matrix product = TwoByThree() * Matrix(3, 2, {7, 8, 9, 10, 11, 12});
	// The first element is 1 · 7 + 2 · 9 + 3 · 11 = 58.
	ExpectElements(product, 2, 2, {58, 64, 139, 154});
}

TEST(MatrixArithmetic, MismatchedShapesThrow) {
	const Matrix a = TwoByThree();
	const Matrix square(2);
	EXPECT_THROW((void)(a + square), std::invalid_argument);
	EXPECT_THROW((void)(a - Matrix(3, 2)), std::invalid_argument);
	EXPECT_THROW((void)(a * a), std::invalid_argument);
	// A product only needs the left column count to match the right row count: 2 × 2 times 2 × 3
	// works, while 2 × 3 times itself does not.
	EXPECT_NO_THROW((void)(square * a));
}

TEST(MatrixRowOperations, ChangeOnlyTheNamedRows) {
	Matrix matrix(3, 2, {2, 4, 1, 3, 5, 7});
	// Each step works on the result of the one before, so the order of these calls is part of the
	// expected numbers.
	matrix.DivideRowInPlace(0, 2.0f);
	ExpectElements(matrix, 3, 2, {1, 2, 1, 3, 5, 7});
	matrix.SwapRowsInPlace(0, 2);
	ExpectElements(matrix, 3, 2, {5, 7, 1, 3, 1, 2});
	// Arguments are target row, source row and factor: (5, 7) − 3 · (1, 2) = (2, 1).
	matrix.SubstractRowInPlace(0, 2, 3.0f);
	ExpectElements(matrix, 3, 2, {2, 1, 1, 3, 1, 2});
	matrix.DivideInPlace(-2.0f);
	ExpectElements(matrix, 3, 2, {-1, -0.5f, -0.5f, -1.5f, -0.5f, -1});
}

TEST(MatrixTrace, SumsTheDiagonalBelowBothCounts) {
	const struct Case {
		const char* Name;
		Matrix Value;
		float Expected;
	} cases[] = {
	    {"2 x 2", Matrix(2, {1, 2, 3, 4}), 5.0f},
	    {"2 x 3", TwoByThree(), 6.0f},
	    {"3 x 1", Matrix(3, 1, {8, 9, 10}), 8.0f},
	    {"empty", Matrix(0), 0.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// The sum runs up to the smaller of the two counts: 1 + 5 = 6 for the 2 × 3 matrix, just 8
		// for the single column, and 0 when there is nothing to add.
		EXPECT_EQ(c.Value.Trace(), c.Expected);
	}
}

TEST(MatrixTranspose, SwapsRowsAndColumns) {
	ExpectElements(TwoByThree().Transpose(), 3, 2, {1, 4, 2, 5, 3, 6});
	EXPECT_FALSE(TwoByThree().IsSquare());
	EXPECT_TRUE(Matrix(3).IsSquare());
}

TEST(MatrixDeterminant, TwoAndThreeRowsOverTheirFirstColumns) {
	const struct Case {
		const char* Name;
		Matrix Value;
		float Expected;
	} cases[] = {
	    {"2 x 2", Matrix(2, {3, 8, 4, 6}), -14.0f},
	    {"3 x 3", Matrix(3, {2, -3, 1, 2, 0, -1, 1, 4, 5}), 49.0f},
	    {"3 x 3 with a zero row", Matrix(3, {1, 2, 3, 0, 0, 0, 7, 8, 9}), 0.0f},
	    {"2 x 3 uses the first two columns", TwoByThree(), -3.0f},
	    {"3 x 4 uses the first three columns", Matrix(3, 4, {2, -3, 1, 99, 2, 0, -1, 99, 1, 4, 5, 99}), 49.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Surplus columns are ignored: the 2 × 3 matrix gives 1 · 5 − 2 · 4 = −3, and the 99s in
		// the last column of the 3 × 4 one must not show up.
		EXPECT_FLOAT_EQ(c.Value.Determinant(), c.Expected);
	}
}

TEST(MatrixDeterminant, OtherShapesThrow) {
	EXPECT_THROW((void)Matrix(1).Determinant(), std::logic_error);
	EXPECT_THROW((void)Matrix(4).Determinant(), std::logic_error);
	// Three rows are a supported count, but two columns are too few for them, hence a different
	// type. As invalid_argument derives from logic_error, the two checks above would accept it as
	// well.
	EXPECT_THROW((void)Matrix(3, 2).Determinant(), std::invalid_argument);
}

TEST(MatrixInverse, TwoAndThreeRowsWorkedByHand) {
	const std::optional<Matrix> inverse2 = Matrix(2, {4, 7, 2, 6}).Inverse();
	// Same numbers as the tests of the fixed-size matrices, so the general code path has to agree
	// with theirs.
	ASSERT_TRUE(inverse2.has_value());
	ExpectElements(*inverse2, 2, 2, {0.6f, -0.7f, -0.2f, 0.4f});

	const std::optional<Matrix> inverse3 = Matrix(3, {1, 2, 3, 0, 1, 4, 5, 6, 0}).Inverse();
	ASSERT_TRUE(inverse3.has_value());
	ExpectElements(*inverse3, 3, 3, {-24, 18, 5, 20, -15, -4, -5, 4, 1});
}

TEST(MatrixInverse, SingularGivesNothingAndOtherRowCountsThrow) {
	EXPECT_FALSE(Matrix(2, {1, 2, 2, 4}).Inverse().has_value());
	EXPECT_FALSE(Matrix(3, {1, 2, 3, 4, 5, 6, 7, 8, 9}).Inverse().has_value());
	EXPECT_THROW((void)Matrix(4).Inverse(), std::logic_error);
	// The vector type is spelled out because a bare {5} could also initialise the float fill value
	// and pick the other constructor.
	EXPECT_THROW((void)Matrix(1, 1, std::vector<float>{5}).Inverse(), std::logic_error);
}

TEST(MatrixEigenValues, OnlyTheTwoByTwoShape) {
	EXPECT_EQ(Matrix(2, {1, 2, 2, 1}).EigenValues(), (std::vector<float>{-1, 3}));
	EXPECT_THROW((void)Matrix(3).EigenValues(), std::logic_error);
	EXPECT_THROW((void)TwoByThree().EigenValues(), std::logic_error);
}

TEST(MatrixGaussianElimination, PivotsOnTheLargestValueAndTheFirstOfEqualOnes) {
	// Column 0 needs the swap (0 on top, 2 the largest); in column 1 the tie between 1 and -1 goes to the first row.
	Matrix matrix(3, {0, 1, 2, 2, 4, 6, 1, 1, 1});
	// Both lists start with a leftover 9 to show that the elimination replaces their content
	// instead of appending to it.
	std::vector<int> pivotColumns{9};
	std::vector<float> pivotValues{9.0f};
	matrix.ApplyGaussianElimination(pivotColumns, pivotValues);
	// After the swap, row 0 becomes (1, 2, 3) and the last row (0, −1, −2). Clearing column 1 with
	// (0, 1, 2) then gives (1, 0, −1) on top and zeros at the bottom, so column 2 gets no pivot.
	ExpectElements(matrix, 3, 3, {1, 0, -1, 0, 1, 2, 0, 0, 0});
	EXPECT_EQ(pivotColumns, (std::vector<int>{0, 1}));
	// Pivots are recorded as they were before their row was divided by them, so the first is 2 and
	// not 1.
	EXPECT_EQ(pivotValues, (std::vector<float>{2, 1}));
}

TEST(MatrixGaussianElimination, EmptyShapesStopAtOnce) {
	std::vector<int> pivotColumns;
	std::vector<float> pivotValues;
	// Zero columns and zero rows are separate ways to have no pivot candidate, and both must
	// return without reading an element.
	Matrix noColumns(2, 0);
	noColumns.ApplyGaussianElimination(pivotColumns, pivotValues);
	Matrix noRows(0, 3);
	noRows.ApplyGaussianElimination(pivotColumns, pivotValues);
	EXPECT_TRUE(pivotColumns.empty());
	EXPECT_TRUE(pivotValues.empty());
}

TEST(MatrixToString, RowsOfElementsEachFollowedByAComma) {
	const struct Case {
		const char* Name;
		Matrix Value;
		const char* Expected;
	} cases[] = {
	    {"zeros", Matrix(2), "Matrix(2,2)\n(0,0,)\n(0,0,)\n"},
	    {"fractions and large values", Matrix(2, {1.5f, -2, 0.1f, 100000}), "Matrix(2,2)\n(1.5,-2,)\n(0.1,100000,)\n"},
	    {"exponent form", Matrix(1, 2, {1e20f, -2.5e-7f}), "Matrix(1,2)\n(1E+20,-2.5E-07,)\n"},
	    {"no rows", Matrix(0, 3), "Matrix(0,3)\n"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// The comma follows the last element of a row too, and every row ends in a line break.
		// Very large or small values switch to an exponent with a sign and at least two digits, as
		// in 2.5E-07, while 100000 stays plain.
		EXPECT_EQ(c.Value.ToString(), c.Expected);
	}
}
