#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Tarvo::EngineExtensions {
/// A two-dimensional grid of single floats indexed [i, j]: dimension 0 is the width (x), dimension 1 the height (y).
class Grid {
public:
	Grid() = default;
	/// A length0 × length1 grid of zeros; throws std::out_of_range for a negative length.
	Grid(int length0, int length1);
	/// Rows of dimension 0: {{a[0,0], a[0,1]}, {a[1,0], a[1,1]}}; throws std::out_of_range for rows of unequal length.
	Grid(std::initializer_list<std::initializer_list<float>> rows);

	/// The length of dimension 0 or 1.
	[[nodiscard]] int GetLength(int dimension) const { return dimension == 0 ? m_Length0 : m_Length1; }
	/// The cell; throws std::out_of_range outside the grid.
	[[nodiscard]] float& at(int i, int j);
	[[nodiscard]] float at(int i, int j) const;
	[[nodiscard]] bool Contains(int i, int j) const { return i >= 0 && i < m_Length0 && j >= 0 && j < m_Length1; }

	friend bool operator==(const Grid&, const Grid&) = default;

private:
	[[nodiscard]] std::size_t Index(int i, int j) const;

	int m_Length0 = 0;
	int m_Length1 = 0;
	std::vector<float> m_Cells;
};
} // namespace Tarvo::EngineExtensions
