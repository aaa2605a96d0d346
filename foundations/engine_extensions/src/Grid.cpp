/*
 * Keeps a two-dimensional grid of floats in one flat vector, with the second index running
 * fastest. Both forms of at go through Index, which checks the bounds and throws
 * std::out_of_range.
 */
#include "foundations/engine_extensions/Grid.h"

#include <stdexcept>

namespace Tarvo::EngineExtensions {
Grid::Grid(const int length0, const int length1) : m_Length0(length0), m_Length1(length1) {
	if (length0 < 0 || length1 < 0) {
		throw std::out_of_range("Grid: negative length");
	}
	// Widened before multiplying, so the product isn't computed in int. New cells hold 0.
	m_Cells.assign(static_cast<std::size_t>(length0) * static_cast<std::size_t>(length1), 0.0f);
}

Grid::Grid(const std::initializer_list<std::initializer_list<float>> rows)
    : m_Length0(static_cast<int>(rows.size())),
      m_Length1(rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size())) {
	for (const std::initializer_list<float>& row : rows) {
		// The first row sets the length for the rest; no rows at all make a 0 by 0 grid.
		if (static_cast<int>(row.size()) != m_Length1) {
			throw std::out_of_range("Grid: rows of unequal length");
		}
		m_Cells.insert(m_Cells.end(), row);
	}
}

std::size_t Grid::Index(const int i, const int j) const {
	if (!Contains(i, j)) {
		throw std::out_of_range("Grid: index outside the grid");
	}
	// In a 2 by 3 grid, (1, 2) lands on 1 * 3 + 2 = 5, the last cell.
	return static_cast<std::size_t>(i) * static_cast<std::size_t>(m_Length1) + static_cast<std::size_t>(j);
}

float& Grid::at(const int i, const int j) {
	return m_Cells[Index(i, j)];
}

float Grid::at(const int i, const int j) const {
	return m_Cells[Index(i, j)];
}
} // namespace Tarvo::EngineExtensions
