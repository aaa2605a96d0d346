/*
 * Stores a matrix of any shape as one row-major list of floats and implements its arithmetic, row
 * operations and elimination on it. Constructors keep the list length equal to rows times columns,
 * which the index calculation relies on. Public element and row access checks its bounds and
 * throws. Determinants and inverses are passed to shared formulas for two and three rows, and
 * eigenvalues to the 2x2 type.
 */
#include "foundations/math/Matrix.h"

#include "FloatText.h"
#include "MatrixFormulas.h"
#include "foundations/math/Matrix2.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Tarvo::Math {
namespace {
// Rejects negative shapes before the conversion to an unsigned size, where they would become huge
// counts. A zero row or column count is allowed and gives no elements.
std::size_t ElementCount(int rows, int columns) {
	if (rows < 0 || columns < 0) {
		throw std::invalid_argument("[Matrix] Negative shape " + std::to_string(rows) + "x" + std::to_string(columns));
	}
	return static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
}

std::string ShapeText(const Matrix& matrix) {
	return std::to_string(matrix.RowCount()) + "x" + std::to_string(matrix.ColumnCount());
}

void RequireSameShape(const Matrix& left, const Matrix& right) {
	if (left.RowCount() != right.RowCount() || left.ColumnCount() != right.ColumnCount()) {
		throw std::invalid_argument("[Matrix] Shapes differ: " + ShapeText(left) + " and " + ShapeText(right));
	}
}

// Works on a copy of the left operand, so neither input changes. The shape check comes first
// because both lists are walked with one index.
template <typename Combine> Matrix ElementWise(const Matrix& left, const Matrix& right, Combine combine) {
	RequireSameShape(left, right);
	Matrix result(left);
	const std::span<float> values = result.GetArray();
	const std::span<const float> others = right.GetArray();
	for (std::size_t k = 0; k < values.size(); ++k) {
		values[k] = combine(values[k], others[k]);
	}
	return result;
}
} // namespace

Matrix::Matrix(int rows, int columns) : Matrix(rows, columns, 0.0f) {}

Matrix::Matrix(int size) : Matrix(size, size, 0.0f) {}

Matrix::Matrix(int rows, int columns, float value)
    : m_MatrixValues(ElementCount(rows, columns), value), m_RowCount(rows), m_ColumnCount(columns) {}

Matrix::Matrix(int size, float value) : Matrix(size, size, value) {}

Matrix::Matrix(int rows, int columns, std::vector<float> values)
    : m_MatrixValues(std::move(values)), m_RowCount(rows), m_ColumnCount(columns) {
	// The list has already been moved into the member here, so the check reads the member; the
	// parameter no longer holds the elements.
	if (m_MatrixValues.size() != ElementCount(rows, columns)) {
		throw std::invalid_argument("[Matrix] " + std::to_string(m_MatrixValues.size()) + " elements for a " +
		                            ShapeText(*this) + " matrix");
	}
}

Matrix::Matrix(int size, std::vector<float> values) : Matrix(size, size, std::move(values)) {}

// Both indices are checked separately, since a column past the end could otherwise land on a valid
// element of the next row.
std::size_t Matrix::Index(int i, int j) const {
	if (i < 0 || i >= m_RowCount || j < 0 || j >= m_ColumnCount) {
		throw std::out_of_range("[Matrix] Element (" + std::to_string(i) + ", " + std::to_string(j) +
		                        ") is outside a " + ShapeText(*this) + " matrix");
	}
	return static_cast<std::size_t>(i * m_ColumnCount + j);
}

void Matrix::CheckRow(int row) const {
	if (row < 0 || row >= m_RowCount) {
		throw std::out_of_range("[Matrix] Row " + std::to_string(row) + " is outside a " + ShapeText(*this) +
		                        " matrix");
	}
}

float& Matrix::operator()(int i, int j) {
	return m_MatrixValues[Index(i, j)];
}

float Matrix::operator()(int i, int j) const {
	return m_MatrixValues[Index(i, j)];
}

// Row 0 and column 0 also read as 0. Taken together, the bounds let both indices run from 1 to one
// below the smaller dimension: in a 3x5 matrix that is 1 to 2 for each.
float Matrix::GetClampedValue(int i, int j) const {
	// Rows and columns are crossed in the first two bounds: callers rely on this exact window.
	const bool inside = i >= 1 && i < m_ColumnCount && j >= 1 && j < m_RowCount && i < m_RowCount && j < m_ColumnCount;
	return inside ? At(i, j) : 0.0f;
}

// Returns a copy, so changing the result leaves the matrix as it was.
std::vector<float> Matrix::GetRow(int i) const {
	CheckRow(i);
	const auto begin = m_MatrixValues.begin() + static_cast<std::ptrdiff_t>(i) * m_ColumnCount;
	return {begin, begin + m_ColumnCount};
}

std::vector<float> Matrix::GetColumn(int j) const {
	if (j < 0 || j >= m_ColumnCount) {
		throw std::out_of_range("[Matrix] Column " + std::to_string(j) + " is outside a " + ShapeText(*this) +
		                        " matrix");
	}
	std::vector<float> column;
	column.reserve(static_cast<std::size_t>(m_RowCount));
	for (int i = 0; i < m_RowCount; ++i) {
		column.push_back(At(i, j));
	}
	return column;
}

void Matrix::DivideInPlace(float f) {
	for (float& element : m_MatrixValues) {
		element /= f;
	}
}

// The divisor is taken by value, so a row can be divided by one of its own elements without the
// divisor changing midway.
void Matrix::DivideRowInPlace(int row, float f) {
	CheckRow(row);
	for (int j = 0; j < m_ColumnCount; ++j) {
		At(row, j) /= f;
	}
}

void Matrix::SwapRowsInPlace(int row1, int row2) {
	CheckRow(row1);
	CheckRow(row2);
	for (int j = 0; j < m_ColumnCount; ++j) {
		std::swap(At(row1, j), At(row2, j));
	}
}

void Matrix::SubstractRowInPlace(int destination, int source, float factor) {
	CheckRow(destination);
	CheckRow(source);
	for (int j = 0; j < m_ColumnCount; ++j) {
		At(destination, j) -= factor * At(source, j);
	}
}

// A matrix that is not square sums the diagonal up to its shorter side.
float Matrix::Trace() const {
	float trace = 0.0f;
	for (int i = 0; i < m_RowCount && i < m_ColumnCount; ++i) {
		trace += At(i, i);
	}
	return trace;
}

Matrix Matrix::Transpose() const {
	Matrix transposed(m_ColumnCount, m_RowCount);
	for (int i = 0; i < m_RowCount; ++i) {
		for (int j = 0; j < m_ColumnCount; ++j) {
			transposed.At(j, i) = At(i, j);
		}
	}
	return transposed;
}

// Only the row count selects the formula. Extra columns are ignored, so a 2x4 matrix yields the
// 2x2 inverse of its left block; too few columns make ViewOf throw. A determinant of exactly 0
// gives nothing.
std::optional<Matrix> Matrix::Inverse() const {
	if (m_RowCount != 2 && m_RowCount != 3) {
		throw std::logic_error("[Matrix] Inverse is implemented for 2 and 3 rows only, not " + ShapeText(*this));
	}
	const ElementView view = ViewOf(*this, m_RowCount);
	std::optional<std::vector<float>> elements = InverseElements(view, m_RowCount, Determinant());
	if (!elements) {
		return std::nullopt;
	}
	return Matrix(m_RowCount, m_RowCount, std::move(*elements));
}

// Brings the matrix to reduced row echelon form in place and reports each pivot's column and its
// value before scaling. Rows (0, 2) and (4, 8) give pivot columns 0 and 1 with values 4 and 2, and
// leave the identity. Row swaps are not reported.
void Matrix::ApplyGaussianElimination(std::vector<int>& pivotColumns, std::vector<float>& pivotValues) {
	pivotColumns.clear();
	pivotValues.clear();
	// Rows up to this one already hold a pivot; the search for the next one starts just below.
	int lastPivotRow = -1;
	for (int i = 0; i < m_ColumnCount && lastPivotRow < m_RowCount - 1; ++i) {
		int found = lastPivotRow + 1;
		for (int k = found + 1; k < m_RowCount; ++k) {
			// Taking the largest magnitude in the column keeps the divisor as far from 0 as
			// possible, which limits rounding errors.
			if (std::fabs(At(k, i)) > std::fabs(At(found, i))) {
				found = k;
			}
		}
		const float value = At(found, i);
		// A column without a pivot uses up no row: the next column searches the same rows again.
		if (value == 0.0f) {
			continue;
		}
		pivotColumns.push_back(i);
		pivotValues.push_back(value);
		// The row is scaled where it was found and swapped afterwards, so the index found must
		// still refer to its old place here.
		DivideRowInPlace(found, value);
		++lastPivotRow;
		if (found != lastPivotRow) {
			SwapRowsInPlace(found, lastPivotRow);
		}
		// Clears the column above the pivot as well as below it, which makes a later back
		// substitution unnecessary. The factor is passed by value, so it survives the moment its
		// own element becomes 0.
		for (int k = 0; k < m_RowCount; ++k) {
			if (k != lastPivotRow) {
				SubstractRowInPlace(k, lastPivotRow, At(k, i));
			}
		}
	}
}

// Each element is followed by a comma, the last one too: a row of 1 and 2 reads (1,2,).
std::string Matrix::ToString() const {
	std::string text = "Matrix(" + std::to_string(m_RowCount) + "," + std::to_string(m_ColumnCount) + ")\n";
	for (int i = 0; i < m_RowCount; ++i) {
		text += "(";
		for (int j = 0; j < m_ColumnCount; ++j) {
			text += ShortestFloatText(At(i, j)) + ",";
		}
		text += ")\n";
	}
	return text;
}

// Chosen by row count alone; with more columns than rows this is the determinant of the leftmost
// square block.
float Matrix::Determinant() const {
	switch (m_RowCount) {
	case 3: return Determinant3(ViewOf(*this, 3));
	case 2: return Determinant2(ViewOf(*this, 2));
	default:
		throw std::logic_error("[Matrix] Determinant is implemented for 2 and 3 rows only, not " + ShapeText(*this));
	}
}

// Unlike the determinant, this insists on the exact shape, because the list is handed over whole
// and must hold four elements.
std::vector<float> Matrix::EigenValues() const {
	if (m_RowCount != 2 || m_ColumnCount != 2) {
		throw std::logic_error("[Matrix] Eigenvalues are implemented for 2x2 only, not " + ShapeText(*this));
	}
	return Matrix2::EigenValues(Matrix2(m_MatrixValues));
}

Matrix operator+(const Matrix& left, const Matrix& right) {
	return ElementWise(left, right, [](float a, float b) { return a + b; });
}

Matrix operator-(const Matrix& left, const Matrix& right) {
	return ElementWise(left, right, [](float a, float b) { return a - b; });
}

Matrix operator*(const Matrix& left, const Matrix& right) {
	if (left.ColumnCount() != right.RowCount()) {
		throw std::invalid_argument("[Matrix] Cannot multiply " + ShapeText(left) + " by " + ShapeText(right));
	}
	// The product takes its rows from the left and its columns from the right: 2x3 times 3x4 gives
	// 2x4.
	Matrix product(left.RowCount(), right.ColumnCount());
	for (int i = 0; i < left.RowCount(); ++i) {
		for (int j = 0; j < right.ColumnCount(); ++j) {
			float sum = 0.0f;
			for (int k = 0; k < left.ColumnCount(); ++k) {
				sum += left(i, k) * right(k, j);
			}
			product(i, j) = sum;
		}
	}
	return product;
}

Matrix operator*(const Matrix& matrix, float f) {
	Matrix result(matrix);
	for (float& element : result.GetArray()) {
		element *= f;
	}
	return result;
}

Matrix operator/(const Matrix& matrix, float f) {
	Matrix result(matrix);
	result.DivideInPlace(f);
	return result;
}
} // namespace Tarvo::Math
