#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tarvo::Math {
/// A dense single-precision matrix, stored row-major. i is the row and j the column, both from 0. Shape mismatches
/// and indices outside the matrix throw (std::invalid_argument, std::out_of_range) instead of reading past the storage.
class Matrix {
public:
	/// A rows × columns matrix of zeros; a negative count throws std::invalid_argument.
	Matrix(int rows, int columns);
	explicit Matrix(int size);
	/// A rows × columns matrix with every element set to value.
	Matrix(int rows, int columns, float value);
	Matrix(int size, float value);
	/// Takes the row-major elements as its storage (moved in, not copied); there must be rows × columns of them.
	Matrix(int rows, int columns, std::vector<float> values);
	Matrix(int size, std::vector<float> values);
	Matrix(const Matrix&) = default;
	Matrix(Matrix&&) = default;
	Matrix& operator=(const Matrix&) = default;
	Matrix& operator=(Matrix&&) = default;
	virtual ~Matrix() = default;

	[[nodiscard]] int RowCount() const { return m_RowCount; }
	[[nodiscard]] int ColumnCount() const { return m_ColumnCount; }
	[[nodiscard]] bool IsSquare() const { return m_RowCount == m_ColumnCount; }

	/// Element (i, j), read and write; throws std::out_of_range outside the matrix.
	[[nodiscard]] float& operator()(int i, int j);
	[[nodiscard]] float operator()(int i, int j) const;
	/// Element (i, j) when 1 <= i < ColumnCount, 1 <= j < RowCount and the element exists, else 0 (index 0 is outside).
	[[nodiscard]] float GetClampedValue(int i, int j) const;
	/// A copy of one row or column; throws std::out_of_range for a missing one.
	[[nodiscard]] std::vector<float> GetRow(int i) const;
	[[nodiscard]] std::vector<float> GetColumn(int j) const;
	/// The storage itself, row-major: writes through it change the matrix.
	[[nodiscard]] std::span<float> GetArray() { return m_MatrixValues; }
	[[nodiscard]] std::span<const float> GetArray() const { return m_MatrixValues; }

	void DivideInPlace(float f);
	void DivideRowInPlace(int row, float f);
	void SwapRowsInPlace(int row1, int row2);
	/// Row destination -= factor × row source, element by element.
	void SubstractRowInPlace(int destination, int source, float factor);

	/// Sum of the elements (i, i) below both counts.
	[[nodiscard]] float Trace() const;
	[[nodiscard]] Matrix Transpose() const;
	/// The 2 × 2 or 3 × 3 inverse, by row count, or nothing when the determinant is exactly 0. Other row counts
	/// throw std::logic_error.
	[[nodiscard]] std::optional<Matrix> Inverse() const;
	/// Reduces the matrix in place to reduced row-echelon form with partial pivoting; pivot k lies in row k, column
	/// pivotColumns[k], and pivotValues[k] is the element it was divided by. Both lists are cleared first.
	void ApplyGaussianElimination(std::vector<int>& pivotColumns, std::vector<float>& pivotValues);

	/// "Matrix(rows,columns)" and a line break, then each row as "(" + each element and "," + ")" and a line break.
	[[nodiscard]] virtual std::string ToString() const;
	/// By row count: 2 or 3 rows over the first as many columns; other row counts throw std::logic_error, fewer
	/// columns than rows std::invalid_argument.
	[[nodiscard]] virtual float Determinant() const;
	/// The real eigenvalues of a 2 × 2 matrix, smaller first; any other shape throws std::logic_error.
	[[nodiscard]] virtual std::vector<float> EigenValues() const;

private:
	[[nodiscard]] std::size_t Index(int i, int j) const;
	[[nodiscard]] float& At(int i, int j) { return m_MatrixValues[static_cast<std::size_t>(i * m_ColumnCount + j)]; }
	[[nodiscard]] float At(int i, int j) const {
		return m_MatrixValues[static_cast<std::size_t>(i * m_ColumnCount + j)];
	}
	void CheckRow(int row) const;

	std::vector<float> m_MatrixValues;
	int m_RowCount = 0;
	int m_ColumnCount = 0;
};

/// Element by element, in the first operand's shape; the shapes must match (else std::invalid_argument).
[[nodiscard]] Matrix operator+(const Matrix& left, const Matrix& right);
[[nodiscard]] Matrix operator-(const Matrix& left, const Matrix& right);
/// The matrix product, each element summed in order of k from 0; left's columns must equal right's rows.
[[nodiscard]] Matrix operator*(const Matrix& left, const Matrix& right);
[[nodiscard]] Matrix operator*(const Matrix& matrix, float f);
[[nodiscard]] Matrix operator/(const Matrix& matrix, float f);
} // namespace Tarvo::Math
