#pragma once

#include "foundations/math/Matrix.h"

#include <optional>
#include <span>
#include <vector>

namespace Tarvo::Math {
/// Read access to the top-left size × size block of a matrix, checked once when it is made.
struct ElementView {
	std::span<const float> Values;
	int ColumnCount = 0;

	[[nodiscard]] float operator()(int i, int j) const { return Values[static_cast<std::size_t>(i * ColumnCount + j)]; }
};

/// Throws std::invalid_argument when the matrix has fewer than size rows or columns.
[[nodiscard]] ElementView ViewOf(const Matrix& matrix, int size);

[[nodiscard]] float Determinant2(const ElementView& m);
[[nodiscard]] float Determinant3(const ElementView& m);
/// The row-major inverse of the size × size block (2 or 3), each adjugate element divided by the determinant;
/// nothing when the determinant is exactly 0.
[[nodiscard]] std::optional<std::vector<float>> InverseElements(const ElementView& m, int size, float determinant);
} // namespace Tarvo::Math
