#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

#include <limits>
#include <vector>

namespace Tarvo::MarchingSquares {
class MarchingSquaresGrid;

/// The samples of one island of a plate, in the order they were labelled, and their bounds.
class LabelData {
public:
	LabelData(MarchingSquaresGrid& grid, int label);

	[[nodiscard]] int Label() const { return m_Label; }
	[[nodiscard]] int Count() const { return static_cast<int>(m_Vertices.size()); }
	/// The i-th point; throws std::out_of_range when i is not in [0, Count).
	[[nodiscard]] Engine::Vector2 operator[](int i) const;
	/// Widens the bounds and appends the point.
	void AddVertex(const Engine::Vector2Int& point);
	/// Back to no points and the starting bounds.
	void Clear();
	/// In lattice units: one sample of margin below and left, two above and right, clipped to the plate.
	[[nodiscard]] Engine::Rect GetRect() const;

private:
	std::vector<Engine::Vector2Int> m_Vertices;
	float m_MinX = std::numeric_limits<float>::max();
	float m_MinY = std::numeric_limits<float>::max();
	float m_MaxX = -std::numeric_limits<float>::max();
	float m_MaxY = -std::numeric_limits<float>::max();
	int m_Label = 0;
	Engine::Handle<MarchingSquaresGrid> m_Parent;
};
} // namespace Tarvo::MarchingSquares
