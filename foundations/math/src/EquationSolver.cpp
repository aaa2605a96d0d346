/*
 * Solves quadratics from the sign of the discriminant, and linear systems by reducing an augmented
 * matrix and reading the unknowns from its last column. Both linear paths share one helper, which
 * changes the matrix it is handed.
 */
#include "foundations/math/EquationSolver.h"

#include "foundations/core/Debug.h"

#include <cmath>

namespace Tarvo::Math {
namespace {
void SolveReduced(Matrix& augmented, bool& hasSolution, std::vector<float>& solution) {
	std::vector<int> pivotColumns;
	std::vector<float> pivotValues;
	augmented.ApplyGaussianElimination(pivotColumns, pivotValues);
	const int lastColumn = augmented.ColumnCount() - 1;
	solution.assign(static_cast<std::size_t>(lastColumn), 0.0f);
	// A pivot in the right-hand side column reads 0 = 1: the system is inconsistent.
	hasSolution = pivotColumns.empty() || pivotColumns.back() != lastColumn;
	if (!hasSolution) {
		return;
	}
	// With pivots in columns 0 and 2 of three unknowns, rows 0 and 1 supply those two and unknown
	// 1 stays 0.
	for (std::size_t k = 0; k < pivotColumns.size(); ++k) {
		solution[static_cast<std::size_t>(pivotColumns[k])] = augmented(static_cast<int>(k), lastColumn);
	}
}
} // namespace

std::vector<float> EquationSolver::SolveSecondDegree(float a, float b, float c) {
	const float discriminant = b * b + (a * -4.0f) * c;
	if (discriminant < 0.0f) {
		return {};
	}
	if (discriminant == 0.0f) {
		return {b / (a * -2.0f)};
	}
	// A not-a-number discriminant lands here too and gives two not-a-number roots.
	const float root = std::sqrt(discriminant);
	// For x² − 3x + 2 the discriminant is 1, giving 1 then 2. A negative a puts the larger root
	// first.
	return {(-b - root) / (a + a), (root - b) / (a + a)};
}

void EquationSolver::SolveLinearSystem(Matrix& matrix, bool& hasSolution, std::vector<float>& solution, bool useCopy) {
	// Without this check lastColumn would be −1 and become a huge size in assign.
	if (matrix.ColumnCount() < 1) {
		Debug::LogWarning("[EquationSolver] An augmented matrix needs a right-hand side column, this one has none");
		hasSolution = false;
		solution.clear();
		return;
	}
	if (useCopy) {
		Matrix copy(matrix);
		SolveReduced(copy, hasSolution, solution);
	} else {
		SolveReduced(matrix, hasSolution, solution);
	}
}
} // namespace Tarvo::Math
