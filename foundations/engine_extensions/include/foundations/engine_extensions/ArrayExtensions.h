#pragma once

#include "foundations/engine_extensions/Grid.h"

#include <cstdint>
#include <span>

namespace Tarvo::EngineExtensions {
/// Sums and norms of arrays, and element-wise maths, windows, kernel sums and transposition of grids. Windows and
/// kernels have odd sizes w × h and cover offsets -w/2 … +w/2 and -h/2 … +h/2 around their centre. Operations that
/// reach past a grid throw std::out_of_range and change nothing.
class ArrayExtensions {
public:
	enum class ConvolutionMethod { ZeroOutOfBounds = 0 };

	template <typename T> static void Fill(std::span<T> array, const T& value) {
		for (T& element : array) {
			element = value;
		}
	}
	template <typename T> static void Populate(std::span<T> array, const T& value) { Fill(array, value); }

	/// From 0, in index order, in the element type; integers wrap.
	[[nodiscard]] static float Sum(std::span<const float> array);
	[[nodiscard]] static double Sum(std::span<const double> array);
	[[nodiscard]] static std::int32_t Sum(std::span<const std::int32_t> array);
	/// The square root of the sum of squares, in index order.
	[[nodiscard]] static float Norm(std::span<const float> array);
	/// Divides each of the first a.size() elements of res by Norm(a), taken before any change, so a and res may be
	/// the same array. A zero norm gives infinities or not-a-number, as float division does.
	static void Normalize(std::span<const float> a, std::span<float> res);

	/// Cell by cell a1 × a2, in a1's shape.
	[[nodiscard]] static Grid HadamardProduct(const Grid& a1, const Grid& a2);
	/// Throws std::domain_error for f = 0.
	static void DivideInPlace(Grid& a, float f);
	static void MultiplyInPlace(Grid& a, float f);
	/// The windowWidth × windowHeight cells around (x, y), the centre at [w/2, h/2].
	[[nodiscard]] static Grid ComputeWindowCenteredAtPoint(const Grid& a, int windowWidth, int windowHeight, int x,
	                                                       int y);
	/// Writes window into a, its centre cell at (x, y).
	static void SetWindowValuesCenteredAtPoint(Grid& a, const Grid& window, int x, int y);
	/// Whether xDistance <= x < L0 - xDistance and yDistance <= y < L1 - yDistance.
	[[nodiscard]] static bool IsPointInsideEnough(const Grid& a, int x, int y, int xDistance, int yDistance);
	/// The kernel's weighted sum of the cells around (x, y), unmirrored: kernel[0, 0] weighs a[x - w/2, y - h/2].
	/// 0 where the kernel would leave the grid.
	[[nodiscard]] static float Convolute(const Grid& a, const Grid& kernel, ConvolutionMethod method, int x, int y);
	/// The kernel sum at every cell of a into res, which must be at least a's shape.
	static void Convolute(const Grid& a, const Grid& kernel, ConvolutionMethod method, Grid& res);
	[[nodiscard]] static bool IsSquare(const Grid& a) { return a.GetLength(0) == a.GetLength(1); }
	/// L1 × L0, [i, j] = a[j, i].
	[[nodiscard]] static Grid Transpose(const Grid& a);
};
} // namespace Tarvo::EngineExtensions
