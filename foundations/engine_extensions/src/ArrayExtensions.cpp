/*
 * Adds up and measures flat arrays, and does cell-by-cell arithmetic, window copies and
 * convolution on Grid. Dimension 0 goes with x and width, dimension 1 with y and height. Windows
 * and kernels are centred on a cell, so the loops run from minus half the size to plus half, and
 * odd sizes are what makes that cover them exactly. The helpers in the unnamed namespace hold the
 * shape checks, which throw std::out_of_range.
 */
#include "foundations/engine_extensions/ArrayExtensions.h"

#include <cmath>
#include <stdexcept>

namespace Tarvo::EngineExtensions {
namespace {
// An odd size has a middle cell to centre on. A length of 0 fails here too, as 0 % 2 is 0.
bool HasOddSizes(const Grid& window) {
	return window.GetLength(0) % 2 == 1 && window.GetLength(1) % 2 == 1;
}

// Checked before any write, so a failing call leaves its grids as they were.
void RequireWindowInside(const Grid& a, const int halfWidth, const int halfHeight, const int x, const int y) {
	// Two opposite corners are enough, because the window is a rectangle. A window 3 wide centred
	// at x = 0 would start at -1 and throws.
	if (!a.Contains(x - halfWidth, y - halfHeight) || !a.Contains(x + halfWidth, y + halfHeight)) {
		throw std::out_of_range("ArrayExtensions: the window reaches past the grid");
	}
}

// A larger second grid is accepted; its cells beyond the shape of the first are neither read nor
// written.
void RequireAtLeastShapeOf(const Grid& other, const Grid& a) {
	if (other.GetLength(0) < a.GetLength(0) || other.GetLength(1) < a.GetLength(1)) {
		throw std::out_of_range("ArrayExtensions: the second grid is smaller than the first");
	}
}

// Adds from front to back in the type Sum, so a floating-point total can depend on the order of
// the elements. An empty span gives 0.
template <typename Sum, typename T> Sum SumInOrder(const std::span<const T> array) {
	Sum sum = 0;
	for (const T element : array) {
		sum += static_cast<Sum>(element);
	}
	return sum;
}
} // namespace

float ArrayExtensions::Sum(const std::span<const float> array) {
	return SumInOrder<float>(array);
}

double ArrayExtensions::Sum(const std::span<const double> array) {
	return SumInOrder<double>(array);
}

std::int32_t ArrayExtensions::Sum(const std::span<const std::int32_t> array) {
	// Unsigned so the wrap is defined; the conversion back is modular since C++20.
	return static_cast<std::int32_t>(SumInOrder<std::uint32_t>(array));
}

// The square root of the summed squares: {3, 4} gives 5, and an empty span gives 0.
float ArrayExtensions::Norm(const std::span<const float> array) {
	float sum = 0.0f;
	for (const float element : array) {
		sum += element * element;
	}
	return std::sqrt(sum);
}

void ArrayExtensions::Normalize(const std::span<const float> a, const std::span<float> res) {
	if (res.size() < a.size()) {
		throw std::out_of_range("ArrayExtensions: the result array is shorter than the normalised one");
	}
	const float norm = Norm(a);
	for (std::size_t i = 0; i < a.size(); ++i) {
		res[i] /= norm;
	}
}

Grid ArrayExtensions::HadamardProduct(const Grid& a1, const Grid& a2) {
	// The product takes the shape of a1, so a2 has to cover at least that.
	RequireAtLeastShapeOf(a2, a1);
	Grid product(a1.GetLength(0), a1.GetLength(1));
	for (int i = 0; i < a1.GetLength(0); ++i) {
		for (int j = 0; j < a1.GetLength(1); ++j) {
			product.at(i, j) = a1.at(i, j) * a2.at(i, j);
		}
	}
	return product;
}

void ArrayExtensions::DivideInPlace(Grid& a, const float f) {
	// Tested before the loop, so a refused call leaves the grid unchanged. Negative zero compares
	// equal and is refused as well.
	if (f == 0.0f) {
		throw std::domain_error("ArrayExtensions: division by zero");
	}
	for (int i = 0; i < a.GetLength(0); ++i) {
		for (int j = 0; j < a.GetLength(1); ++j) {
			a.at(i, j) /= f;
		}
	}
}

void ArrayExtensions::MultiplyInPlace(Grid& a, const float f) {
	for (int i = 0; i < a.GetLength(0); ++i) {
		for (int j = 0; j < a.GetLength(1); ++j) {
			a.at(i, j) *= f;
		}
	}
}

Grid ArrayExtensions::ComputeWindowCenteredAtPoint(const Grid& a, const int windowWidth, const int windowHeight,
                                                   const int x, const int y) {
	// Built first so that the size check can look at it; a negative size already throws in the
	// Grid constructor.
	Grid window(windowWidth, windowHeight);
	if (!HasOddSizes(window)) {
		throw std::out_of_range("ArrayExtensions: windows have odd sizes");
	}
	// Integer division: a width of 5 gives 2, so di runs from -2 to 2 and hw + di from 0 to 4.
	const int hw = windowWidth / 2;
	const int hh = windowHeight / 2;
	RequireWindowInside(a, hw, hh, x, y);
	for (int di = -hw; di <= hw; ++di) {
		for (int dj = -hh; dj <= hh; ++dj) {
			window.at(hw + di, hh + dj) = a.at(x + di, y + dj);
		}
	}
	return window;
}

// The counterpart of ComputeWindowCenteredAtPoint, with the same centring: a window taken at a
// point and put back there unaltered leaves the grid as it was.
void ArrayExtensions::SetWindowValuesCenteredAtPoint(Grid& a, const Grid& window, const int x, const int y) {
	if (!HasOddSizes(window)) {
		throw std::out_of_range("ArrayExtensions: windows have odd sizes");
	}
	const int hw = window.GetLength(0) / 2;
	const int hh = window.GetLength(1) / 2;
	RequireWindowInside(a, hw, hh, x, y);
	for (int di = -hw; di <= hw; ++di) {
		for (int dj = -hh; dj <= hh; ++dj) {
			a.at(x + di, y + dj) = window.at(hw + di, hh + dj);
		}
	}
}

bool ArrayExtensions::IsPointInsideEnough(const Grid& a, const int x, const int y, const int xDistance,
                                          const int yDistance) {
	// With a length of 5 and a distance of 1, x may be 1, 2 or 3. A distance of 0 just asks
	// whether the point is in the grid.
	return xDistance <= x && x < a.GetLength(0) - xDistance && yDistance <= y && y < a.GetLength(1) - yDistance;
}

float ArrayExtensions::Convolute(const Grid& a, const Grid& kernel, const ConvolutionMethod method, const int x,
                                 const int y) {
	const int hw = kernel.GetLength(0) / 2;
	const int hh = kernel.GetLength(1) / 2;
	// A cell whose kernel would overhang the edge gets 0 rather than a partial sum, and so does a
	// call with another method.
	if (method != ConvolutionMethod::ZeroOutOfBounds || !IsPointInsideEnough(a, x, y, hw, hh)) {
		return 0.0f;
	}
	float sum = 0.0f;
	for (int di = -hw; di <= hw; ++di) {
		for (int dj = -hh; dj <= hh; ++dj) {
			// The kernel is laid on the grid without being flipped: its cell (0, 0) weighs the
			// cell at (x - hw, y - hh). An even size of 4 has hw = 2, so hw + di reaches 4, one
			// past the last index, and at throws.
			const float product = a.at(x + di, y + dj) * kernel.at(hw + di, hh + dj);
			sum += product;
		}
	}
	return sum;
}

void ArrayExtensions::Convolute(const Grid& a, const Grid& kernel, const ConvolutionMethod method, Grid& res) {
	RequireAtLeastShapeOf(res, a);
	// An even kernel fails at the first inner cell; fail before res is half written.
	const bool hasInnerCell =
	    a.GetLength(0) > 2 * (kernel.GetLength(0) / 2) && a.GetLength(1) > 2 * (kernel.GetLength(1) / 2);
	// Without an inner cell the whole result is 0 and the kernel is never read, so its size
	// doesn't matter. A kernel 3 by 3 has an inner cell once both lengths of a are above 2.
	if (method == ConvolutionMethod::ZeroOutOfBounds && hasInnerCell && !HasOddSizes(kernel)) {
		throw std::out_of_range("ArrayExtensions: kernels have odd sizes");
	}
	for (int i = 0; i < a.GetLength(0); ++i) {
		for (int j = 0; j < a.GetLength(1); ++j) {
			// Later cells still read their earlier neighbours in a, so res has to be a different
			// grid from a.
			res.at(i, j) = Convolute(a, kernel, method, i, j);
		}
	}
}

Grid ArrayExtensions::Transpose(const Grid& a) {
	// The lengths are swapped, so a 2 by 3 grid becomes 3 by 2 and a.at(j, i) stays in range.
	Grid transposed(a.GetLength(1), a.GetLength(0));
	for (int i = 0; i < transposed.GetLength(0); ++i) {
		for (int j = 0; j < transposed.GetLength(1); ++j) {
			transposed.at(i, j) = a.at(j, i);
		}
	}
	return transposed;
}
} // namespace Tarvo::EngineExtensions
