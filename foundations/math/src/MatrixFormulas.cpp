/*
 * Holds the determinant and inverse formulas shared by the matrix types. Callers first obtain a
 * checked view, after which the formulas index it without further tests.
 */
#include "MatrixFormulas.h"

#include <stdexcept>
#include <string>

namespace Tarvo::Math {
ElementView ViewOf(const Matrix& matrix, int size) {
	if (matrix.RowCount() < size || matrix.ColumnCount() < size) {
		throw std::invalid_argument("[Matrix] Needs at least " + std::to_string(size) + " rows and columns, has " +
		                            std::to_string(matrix.RowCount()) + "x" + std::to_string(matrix.ColumnCount()));
	}
	// The view refers to the matrix's own elements and copies none, so it must not outlive the
	// matrix. The full column count is kept as the row stride, which lets a small block be read
	// from a wider matrix.
	return {matrix.GetArray(), matrix.ColumnCount()};
}

float Determinant2(const ElementView& m) {
	return m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
}

float Determinant3(const ElementView& m) {
	// Grouped exactly so, since the grouping decides the rounding of the result.
	return m(0, 2) * m(1, 0) * m(2, 1) + (m(0, 1) * m(1, 2) * m(2, 0) + m(0, 0) * m(1, 1) * m(2, 2)) -
	       m(0, 2) * m(1, 1) * m(2, 0) - m(0, 0) * (m(1, 2) * m(2, 1)) - m(1, 0) * (m(0, 1) * m(2, 2));
}

// The determinant must belong to the same block. For rows (4, 7) and (2, 6) it is 10, and the
// adjugate 6, -7, -2, 4 becomes 0.6, -0.7, -0.2, 0.4.
std::optional<std::vector<float>> InverseElements(const ElementView& m, int size, float determinant) {
	if (determinant == 0.0f) {
		return std::nullopt;
	}
	std::vector<float> adjugate;
	if (size == 2) {
		adjugate = {m(1, 1), -m(0, 1), -m(1, 0), m(0, 0)};
	} else {
		// Cofactors are listed already transposed, so the division below yields the inverse in
		// row-major order.
		adjugate = {
		    m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1), m(0, 2) * m(2, 1) - m(0, 1) * m(2, 2),
		    m(0, 1) * m(1, 2) - m(0, 2) * m(1, 1), m(1, 2) * m(2, 0) - m(1, 0) * m(2, 2),
		    m(0, 0) * m(2, 2) - m(0, 2) * m(2, 0), m(0, 2) * m(1, 0) - m(0, 0) * m(1, 2),
		    m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0), m(0, 1) * m(2, 0) - m(0, 0) * m(2, 1),
		    m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0),
		};
	}
	for (float& element : adjugate) {
		element /= determinant;
	}
	return adjugate;
}
} // namespace Tarvo::Math
