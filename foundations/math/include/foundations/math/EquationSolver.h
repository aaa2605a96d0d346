#pragma once

#include "foundations/math/Matrix.h"

#include <vector>

namespace Tarvo::Math {
/// Quadratic equations and linear systems.
class EquationSolver {
public:
	EquationSolver() = delete;

	/// The real roots of a·x² + b·x + c = 0: none, one, or two ((−b − √D) / 2a first). a = 0 is not special-cased:
	/// the division gives infinities or not-a-number.
	[[nodiscard]] static std::vector<float> SolveSecondDegree(float a, float b, float c);
	/// Solves the system whose augmented matrix [A | b] is given (last column the right-hand side) by Gauss-Jordan
	/// elimination. The solution has ColumnCount − 1 components, 0 where no pivot fixes one and all 0 when there is
	/// no solution. Without useCopy the given matrix itself is reduced. A matrix without columns has no solution.
	static void SolveLinearSystem(Matrix& matrix, bool& hasSolution, std::vector<float>& solution,
	                              bool useCopy = false);
};
} // namespace Tarvo::Math
