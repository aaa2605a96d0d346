#include "procedural/marching_squares/LabelData.h"

#include "procedural/marching_squares/MarchingSquaresGrid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tarvo::MarchingSquares {
LabelData::LabelData(MarchingSquaresGrid& grid, const int label) : m_Label(label), m_Parent(grid) {}

Engine::Vector2 LabelData::operator[](const int i) const {
	if (i < 0 || i >= Count()) {
		throw std::out_of_range("[Marching Squares] Point " + std::to_string(i) + " of label " +
		                        std::to_string(m_Label) + " is out of range");
	}
	return m_Vertices[static_cast<std::size_t>(i)];
}

void LabelData::AddVertex(const Engine::Vector2Int& point) {
	m_MinX = std::min(m_MinX, static_cast<float>(point.x));
	m_MinY = std::min(m_MinY, static_cast<float>(point.y));
	m_MaxX = std::max(m_MaxX, static_cast<float>(point.x));
	m_MaxY = std::max(m_MaxY, static_cast<float>(point.y));
	m_Vertices.push_back(point);
}

void LabelData::Clear() {
	m_MinX = std::numeric_limits<float>::max();
	m_MinY = std::numeric_limits<float>::max();
	m_MaxX = -std::numeric_limits<float>::max();
	m_MaxY = -std::numeric_limits<float>::max();
	m_Vertices.clear();
}

Engine::Rect LabelData::GetRect() const {
	const MarchingSquaresGrid* grid = m_Parent.Get();
	const Engine::Vector2Int samples = grid != nullptr ? grid->MapDimensions() : Engine::Vector2Int{};
	// The width counts from m_MinX, not from the widened left edge, as callers have always read it.
	return {std::max(m_MinX - 1.0f, 0.0f), std::max(m_MinY - 1.0f, 0.0f),
	        std::min(m_MaxX + 2.0f, static_cast<float>(samples.x)) - m_MinX,
	        std::min(m_MaxY + 2.0f, static_cast<float>(samples.y)) - m_MinY};
}
} // namespace Tarvo::MarchingSquares
