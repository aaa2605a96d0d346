/*
 * Pins down two solvers: the quadratic one, whose roots are compared exactly and in order, and the
 * linear one, which row-reduces an augmented matrix whose last column is the right-hand side. The
 * linear solver reports through two output arguments, a flag and a solution vector. Its matrix
 * argument is working storage unless the caller asks for a copy, so the tests here hand it fresh
 * matrices.
 */
#include "foundations/math/EquationSolver.h"

#include "MatrixExpectations.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using Tarvo::Math::EquationSolver;
using Tarvo::Math::Matrix;
using Tarvo::Math::Testing::ExpectElements;

TEST(EquationSolverSecondDegree, TwoOneOrNoRealRoots) {
	const struct Case {
		const char* Name;
		float A, B, C;
		std::vector<float> Expected;
	} cases[] = {
	    {"two roots", 1, -3, 2, {1, 2}},
	    {"two roots of a scaled equation", 2, 2, -12, {-3, 2}},
	    {"a negative leading factor swaps the order", -1, 3, -2, {2, 1}},
	    {"one root", 1, 2, 1, {-1}},
	    {"no real root", 1, 0, 1, {}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Order matters: the root with −√D comes first. For −x² + 3x − 2, D = 1 gives (−3 − 1) /
		// −2 = 2, then (−3 + 1) / −2 = 1.
		EXPECT_EQ(EquationSolver::SolveSecondDegree(c.A, c.B, c.C), c.Expected);
	}
}

TEST(EquationSolverSecondDegree, ALinearEquationDividesByZero) {
	// b·x + c = 0 is not special-cased: 0 · x² with D = b² > 0 gives (−2b) / 0 and 0 / 0.
	const std::vector<float> roots = EquationSolver::SolveSecondDegree(0, 2, -4);
	ASSERT_EQ(roots.size(), 2u);
	EXPECT_TRUE(std::isinf(roots[0]) && roots[0] < 0);
	EXPECT_TRUE(std::isnan(roots[1]));
	// A NaN discriminant compares false with everything, and the expected outcome is the two-root
	// result, not an empty one.
	const std::vector<float> nanRoots = EquationSolver::SolveSecondDegree(1, NAN, 1);
	ASSERT_EQ(nanRoots.size(), 2u);
	EXPECT_TRUE(std::isnan(nanRoots[0]) && std::isnan(nanRoots[1]));
}

TEST(EquationSolverLinearSystem, SolvesSystemsAndReportsInconsistentOnes) {
	const struct Case {
		const char* Name;
		Matrix Augmented;
		bool HasSolution;
		std::vector<float> Solution;
	} cases[] = {
	    {"unique solution", Matrix(2, 3, {2, 1, 5, 1, -1, 1}), true, {2, 1}},
	    {"needs a row swap: the larger pivot is negative", Matrix(2, 3, {1, 2, 5, -3, 1, -1}), true, {1, 2}},
	    {"zero on top of the first column", Matrix(3, {0, 1, 2, 2, 4, 6, 1, 1, 1}), true, {-1, 2}},
	    {"inconsistent", Matrix(2, 3, {1, 1, 1, 1, 1, 2}), false, {0, 0}},
	    {"free component stays zero", Matrix(2, 3, {1, 1, 2, 2, 2, 4}), true, {2, 0}},
	    {"singular three by three", Matrix(3, 4, {1, 2, 3, 1, 2, 4, 6, 2, 1, 1, 1, 5}), true, {9, -4, 0}},
	    {"overdetermined and inconsistent", Matrix(3, 2, {1, 1, 1, 2, 2, 1}), false, {0}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Matrix augmented = c.Augmented;
		// Starts as the opposite of the expected flag, so a solver that never writes it fails.
		bool hasSolution = !c.HasSolution;
		// Four stale values check that the vector is resized to one entry per unknown and
		// overwritten, including the zeros of inconsistent systems.
		std::vector<float> solution{42, 42, 42, 42};
		EquationSolver::SolveLinearSystem(augmented, hasSolution, solution);
		EXPECT_EQ(hasSolution, c.HasSolution);
		ASSERT_EQ(solution.size(), c.Solution.size());
		for (std::size_t k = 0; k < solution.size(); ++k) {
			EXPECT_NEAR(solution[k], c.Solution[k], 1e-5f) << "component " << k;
		}
	}
}

TEST(EquationSolverLinearSystem, ReducesTheGivenMatrixUnlessToldToCopy) {
	const Matrix original(2, 3, {2, 1, 5, 1, -1, 1});
	bool hasSolution = false;
	std::vector<float> solution;

	Matrix kept = original;
	EquationSolver::SolveLinearSystem(kept, hasSolution, solution, true);
	EXPECT_TRUE(hasSolution);
	ExpectElements(kept, 2, 3, {2, 1, 5, 1, -1, 1});

	Matrix reduced = original;
	// Without the last argument the caller's matrix ends up reduced: identity on the left, the
	// solution 2, 1 in the last column.
	EquationSolver::SolveLinearSystem(reduced, hasSolution, solution);
	ExpectElements(reduced, 2, 3, {1, 0, 2, 0, 1, 1});
}

TEST(EquationSolverLinearSystem, AMatrixWithoutColumnsHasNoSolution) {
	Engine::Testing::LogCapture capture;
	Matrix empty(2, 0);
	bool hasSolution = true;
	std::vector<float> solution{1, 2};
	EquationSolver::SolveLinearSystem(empty, hasSolution, solution);
	EXPECT_FALSE(hasSolution);
	EXPECT_TRUE(solution.empty());
	EXPECT_EQ(capture.CountContaining(Engine::LogType::Warning, "[EquationSolver]"), 1);
}
