/*
 * Specialises the general matrix to 2x2, reading elements through a view whose size is checked
 * once and leaving determinant and inverse to the shared formulas.
 */
#include "foundations/math/Matrix2.h"

#include "MatrixFormulas.h"
#include "foundations/math/EquationSolver.h"

#include <utility>

namespace Tarvo::Math {
const Matrix2 Matrix2::zero;
const Matrix2 Matrix2::identity(std::vector<float>{1.0f, 0.0f, 0.0f, 1.0f});

Matrix2::Matrix2() : Matrix(2) {}

Matrix2::Matrix2(float value) : Matrix(2, value) {}

// The base constructor throws unless the list holds exactly four elements, in row-major order.
Matrix2::Matrix2(std::vector<float> values) : Matrix(2, std::move(values)) {}

float Matrix2::Determinant(const Matrix2& matrix) {
	return Determinant2(ViewOf(matrix, 2));
}

std::vector<float> Matrix2::EigenValues(const Matrix2& matrix) {
	const ElementView m = ViewOf(matrix, 2);
	// Solves λ² - trace·λ + determinant = 0: the diagonal matrix of 2 and 3 passes the
	// coefficients 1, -5 and 6.
	return EquationSolver::SolveSecondDegree(1.0f, -m(0, 0) - m(1, 1), m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0));
}

std::optional<Matrix2> Matrix2::Inverse(const Matrix2& matrix) {
	std::optional<std::vector<float>> elements = InverseElements(ViewOf(matrix, 2), 2, matrix.Determinant());
	if (!elements) {
		return std::nullopt;
	}
	return Matrix2(std::move(*elements));
}

Engine::Vector2 operator*(const Matrix2& matrix, Engine::Vector2 vector) {
	const ElementView m = ViewOf(matrix, 2);
	return {m(0, 0) * vector.x + m(0, 1) * vector.y, m(1, 0) * vector.x + m(1, 1) * vector.y};
}
} // namespace Tarvo::Math
