/*
 * Checks the span and grid helpers against values worked out by hand: sums and norms, cell-by-cell
 * arithmetic, windows cut around a point, and kernel sums at one cell or over a grid. The first
 * index of a grid picks the row, the second the column. Several tests follow a throwing call with
 * a look at its target, so a helper must check its arguments before it writes. The tests share no
 * state, only the ramp builder.
 */
#include "foundations/engine_extensions/ArrayExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace Tarvo::EngineExtensions {
namespace {
using Method = ArrayExtensions::ConvolutionMethod;

// a[i, j] = 5i + j: linear, so the hand values below follow from a few cells.
Grid Ramp5x5() {
	Grid a(5, 5);
	for (int i = 0; i < 5; ++i) {
		for (int j = 0; j < 5; ++j) {
			a.at(i, j) = static_cast<float>(5 * i + j);
		}
	}
	return a;
}

TEST(ArrayExtensions, SumsAndNormsGoInIndexOrderInTheElementType) {
	// 2147483647 + 1 wraps to the lowest 32-bit value, so the sum must not be widened. That value
	// is spelled -2147483647 - 1 because 2147483648 does not fit an int literal.
	const std::array<std::int32_t, 2> wrapping{2147483647, 1};
	EXPECT_EQ(ArrayExtensions::Sum(std::span<const std::int32_t>(wrapping)), -2147483647 - 1);
	// In single precision 1e8 + 1 is 1e8 again; in double the 1 survives.
	const std::array<float, 3> floats{1e8f, 1.0f, -1e8f};
	const std::array<double, 3> doubles{1e8, 1.0, -1e8};
	EXPECT_EQ(ArrayExtensions::Sum(std::span<const float>(floats)), 0.0f);
	EXPECT_EQ(ArrayExtensions::Sum(std::span<const double>(doubles)), 1.0);
	const std::array<float, 2> v{3.0f, 4.0f};
	EXPECT_FLOAT_EQ(ArrayExtensions::Norm(v), 5.0f);
	EXPECT_EQ(ArrayExtensions::Norm(std::span<const float>()), 0.0f);

	std::vector<float> filled(3, 1.0f);
	ArrayExtensions::Populate(std::span<float>(filled), 7.0f);
	EXPECT_EQ(filled, (std::vector<float>{7, 7, 7}));
}

TEST(ArrayExtensions, NormalizeDividesTheResultByTheNormOfTheFirstArray) {
	std::vector<float> a{3.0f, 4.0f};
	std::vector<float> b{1.0f, 1.0f, 9.0f};
	// The norm of a is 5, so the first two elements of b become 1 / 5 = 0.2.
	ArrayExtensions::Normalize(a, b);
	EXPECT_FLOAT_EQ(b[0], 0.2f);
	EXPECT_FLOAT_EQ(b[1], 0.2f);
	EXPECT_FLOAT_EQ(b[2], 9.0f) << "only the first length-of-a elements";
	// With one array in both roles the norm has to be taken before the first write: 3 / 5 = 0.6,
	// then 4 / 5 = 0.8 with the same 5.
	ArrayExtensions::Normalize(a, a);
	EXPECT_FLOAT_EQ(a[0], 0.6f);
	EXPECT_FLOAT_EQ(a[1], 0.8f);
	std::vector<float> shorter{1.0f};
	EXPECT_THROW(ArrayExtensions::Normalize(a, shorter), std::out_of_range);
	EXPECT_EQ(shorter[0], 1.0f);
}

TEST(ArrayExtensions, CellByCellMaths) {
	Grid a{{1, 2}, {3, 4}};
	// The second factor may be larger: the result takes the 2 x 2 shape of a, and the column of
	// fives is ignored.
	EXPECT_EQ(ArrayExtensions::HadamardProduct(a, Grid{{2, 0, 5}, {-1, 0.5f, 5}}), (Grid{{2, 0}, {-3, 2}}));
	EXPECT_THROW((void)ArrayExtensions::HadamardProduct(a, Grid{{1, 1}}), std::out_of_range);
	// A zero divisor is refused before any cell changes.
	EXPECT_THROW(ArrayExtensions::DivideInPlace(a, 0.0f), std::domain_error);
	EXPECT_EQ(a, (Grid{{1, 2}, {3, 4}}));
	ArrayExtensions::DivideInPlace(a, 2.0f);
	EXPECT_EQ(a, (Grid{{0.5f, 1}, {1.5f, 2}}));
	ArrayExtensions::MultiplyInPlace(a, -4.0f);
	EXPECT_EQ(a, (Grid{{-2, -4}, {-6, -8}}));
	EXPECT_FALSE(ArrayExtensions::IsSquare(Grid(2, 3)));
	EXPECT_TRUE(ArrayExtensions::IsSquare(a));
}

TEST(ArrayExtensions, TransposeSwapsTheDimensions) {
	const Grid a{{1, 2, 3}, {4, 5, 6}};
	const Grid t = ArrayExtensions::Transpose(a);
	EXPECT_EQ(t, (Grid{{1, 4}, {2, 5}, {3, 6}}));
	EXPECT_EQ(t.at(2, 1), a.at(1, 2));
}

TEST(ArrayExtensions, PointsInsideEnough) {
	const Grid a(3, 3);
	const struct Case {
		int X, Y;
		bool Expected;
	} cases[] = {{1, 1, true}, {0, 1, false}, {2, 1, false}, {1, 0, false}, {1, 2, false}};
	// With a reach of 1 each way, only (1, 1) of a 3 x 3 grid has neighbours on all sides; with a
	// reach of 0 even the corner (0, 2) passes.
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
		EXPECT_EQ(ArrayExtensions::IsPointInsideEnough(a, c.X, c.Y, 1, 1), c.Expected);
	}
	EXPECT_TRUE(ArrayExtensions::IsPointInsideEnough(a, 0, 2, 0, 0));
}

TEST(ArrayExtensions, WindowsAreCutAndWrittenAroundTheirCentre) {
	const Grid small{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
	EXPECT_EQ(ArrayExtensions::ComputeWindowCenteredAtPoint(small, 3, 3, 1, 1), small);
	const Grid a = Ramp5x5();
	// Three rows by one column around (2, 4) are rows 1 to 3 of column 4: 5 + 4 = 9, then 14 and
	// 19. A width of 1 lets the centre lie on the last column.
	EXPECT_EQ(ArrayExtensions::ComputeWindowCenteredAtPoint(a, 3, 1, 2, 4), (Grid{{9}, {14}, {19}}));
	EXPECT_THROW((void)ArrayExtensions::ComputeWindowCenteredAtPoint(a, 3, 3, 0, 2), std::out_of_range);
	// A window with an even side has no centre cell, so it is refused even where it would fit.
	EXPECT_THROW((void)ArrayExtensions::ComputeWindowCenteredAtPoint(a, 2, 3, 2, 2), std::out_of_range);

	Grid target(5, 5);
	// Centred at (3, 1), small[0, 0] lands on (2, 0) and small[2, 2] on (4, 2).
	ArrayExtensions::SetWindowValuesCenteredAtPoint(target, small, 3, 1);
	EXPECT_EQ(target.at(2, 0), 1.0f);
	EXPECT_EQ(target.at(3, 1), 5.0f);
	EXPECT_EQ(target.at(4, 2), 9.0f);
	float total = 0.0f;
	for (int i = 0; i < 5; ++i) {
		for (int j = 0; j < 5; ++j) {
			total += target.at(i, j);
		}
	}
	EXPECT_EQ(total, 45.0f) << "nothing else written";
	const Grid before = target;
	EXPECT_THROW(ArrayExtensions::SetWindowValuesCenteredAtPoint(target, small, 4, 4), std::out_of_range);
	EXPECT_THROW(ArrayExtensions::SetWindowValuesCenteredAtPoint(target, Grid(2, 2), 2, 2), std::out_of_range);
	EXPECT_EQ(target, before);
}

TEST(ArrayExtensions, KernelSumsAtAPoint) {
	const Grid a = Ramp5x5();
	const Grid corner{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}};
	// Unmirrored: kernel [0, 0] weighs a[x - 1, y - 1] = a[1, 1] = 6.
	EXPECT_EQ(ArrayExtensions::Convolute(a, corner, Method::ZeroOutOfBounds, 2, 2), 6.0f);
	// Along j the ramp climbs 1 a cell; the Sobel mask weighs that climb 1 + 2 + 1 times over 2 cells: 8.
	const Grid sobel{{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}};
	EXPECT_EQ(ArrayExtensions::Convolute(a, sobel, Method::ZeroOutOfBounds, 2, 3), 8.0f);
	// The mask leaves the grid at row 0, and the whole sum becomes 0. Merely dropping the missing
	// row would give 2 * (2 + 1) = 6.
	EXPECT_EQ(ArrayExtensions::Convolute(a, sobel, Method::ZeroOutOfBounds, 0, 3), 0.0f);
	// ZeroOutOfBounds would give 8 here; this other method value yields 0.
	EXPECT_EQ(ArrayExtensions::Convolute(a, sobel, static_cast<Method>(1), 2, 2), 0.0f);
	const Grid even(2, 2);
	EXPECT_THROW((void)ArrayExtensions::Convolute(a, even, Method::ZeroOutOfBounds, 2, 2), std::out_of_range);
	// The border answer comes before the check of the kernel's shape, so an even kernel does not
	// throw here.
	EXPECT_EQ(ArrayExtensions::Convolute(a, even, Method::ZeroOutOfBounds, 0, 0), 0.0f) << "leaves the grid";
}

TEST(ArrayExtensions, KernelSumsOverAGridAreZeroOnTheBorder) {
	const Grid a = Ramp5x5();
	const Grid ones{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
	// The result may be larger than the source; the extra row must keep its 42.
	Grid res(6, 5);
	res.at(5, 0) = 42.0f;
	ArrayExtensions::Convolute(a, ones, Method::ZeroOutOfBounds, res);
	for (int i = 0; i < 5; ++i) {
		for (int j = 0; j < 5; ++j) {
			SCOPED_TRACE(testing::Message() << i << ", " << j);
			const bool border = i == 0 || j == 0 || i == 4 || j == 4;
			// The mean of a linear ramp over a 3 x 3 block is its centre: the sum is 9 times the centre.
			EXPECT_EQ(res.at(i, j), border ? 0.0f : 9.0f * static_cast<float>(5 * i + j));
		}
	}
	EXPECT_EQ(res.at(5, 0), 42.0f);

	Grid small(5, 4);
	EXPECT_THROW(ArrayExtensions::Convolute(a, ones, Method::ZeroOutOfBounds, small), std::out_of_range);
	Grid untouched(5, 5);
	untouched.at(0, 0) = 1.0f;
	// The even kernel is refused before the border is zeroed, or the 1 at (0, 0) would be lost.
	EXPECT_THROW(ArrayExtensions::Convolute(a, Grid(2, 3), Method::ZeroOutOfBounds, untouched), std::out_of_range);
	EXPECT_EQ(untouched.at(0, 0), 1.0f);
}
} // namespace
} // namespace Tarvo::EngineExtensions
