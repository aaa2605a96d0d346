/*
 * Shared element check for the matrix tests; a wrong shape ends the helper before any element is
 * read, though the calling test itself carries on.
 */
#pragma once

#include "foundations/math/Matrix.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo::Math::Testing {
/// Checks the shape and every row-major element, within 4 ulps.
inline void ExpectElements(const Matrix& matrix, int rows, int columns, const std::vector<float>& expected) {
	ASSERT_EQ(matrix.RowCount(), rows);
	ASSERT_EQ(matrix.ColumnCount(), columns);
	// Guards the flat index i * columns + j used on the expected list below.
	ASSERT_EQ(expected.size(), static_cast<std::size_t>(rows * columns));
	for (int i = 0; i < rows; ++i) {
		for (int j = 0; j < columns; ++j) {
			EXPECT_FLOAT_EQ(matrix(i, j), expected[static_cast<std::size_t>(i * columns + j)])
			    << "element (" << i << ", " << j << ")";
		}
	}
}
} // namespace Tarvo::Math::Testing
