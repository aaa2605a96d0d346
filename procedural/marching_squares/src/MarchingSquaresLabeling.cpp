#include "procedural/marching_squares/MarchingSquaresLabeling.h"

#include "procedural/lattice/LatticeLayout.h"
#include "procedural/marching_squares/MarchingSquaresGrid.h"

#include <stdexcept>

namespace Tarvo::MarchingSquares {
using Engine::Vector2Int;

void MarchingSquaresLabeling::Initialize() {
	m_LabelMap.assign(static_cast<std::size_t>(m_MapDimensions.x) * static_cast<std::size_t>(m_MapDimensions.y),
	                  DEFAULT_LABEL);
}

std::size_t MarchingSquaresLabeling::LabelIndex(const int x, const int y) const {
	if (x < 0 || y < 0 || x >= m_MapDimensions.x || y >= m_MapDimensions.y) {
		throw std::out_of_range("[Marching Squares] Label (" + std::to_string(x) + ", " + std::to_string(y) +
		                        ") is outside the lattice");
	}
	return static_cast<std::size_t>(x + y * m_MapDimensions.x);
}

int MarchingSquaresLabeling::GetLabel(const int x, const int y) const {
	return m_LabelMap[LabelIndex(x, y)];
}

const LabelData* MarchingSquaresLabeling::GetLabelData(const int label) const {
	const auto found = m_LabelDataDictionary.find(label);
	return found == m_LabelDataDictionary.end() ? nullptr : &found->second;
}

std::string MarchingSquaresLabeling::GetDebugString(const int x, const int y) const {
	return "L" + std::to_string(GetLabel(x, y)) + "\n";
}

void MarchingSquaresLabeling::SetLabel(const int x, const int y, const int label, const bool addInDictionnary) {
	SetLabel(Vector2Int{x, y}, label, addInDictionnary);
}

void MarchingSquaresLabeling::SetLabel(const Vector2Int& point, const int label, const bool addInDictionnary) {
	m_LabelMap[LabelIndex(point.x, point.y)] = label;
	if (!addInDictionnary) {
		return;
	}
	auto found = m_LabelDataDictionary.find(label);
	if (found == m_LabelDataDictionary.end()) {
		found = m_LabelDataDictionary.emplace(label, LabelData(*m_Grid.Get(), label)).first;
	}
	found->second.AddVertex(point);
}

void MarchingSquaresLabeling::UpdateGrid() {
	const MarchingSquaresGrid* grid = m_Grid.Get();
	if (grid == nullptr || m_LabelMap.empty()) {
		return;
	}
	std::fill(m_LabelMap.begin(), m_LabelMap.end(), DEFAULT_LABEL);
	for (auto& [label, data] : m_LabelDataDictionary) {
		data.Clear();
	}
	const auto inside = [&](const int x, const int y) {
		return Lattice::LatticeLayout::InsideTest(grid->GetVertex(x, y)) == 1;
	};
	int current = 1;
	m_Queue.clear();
	for (int y = 0; y < m_MapDimensions.y; ++y) {
		for (int x = 0; x < m_MapDimensions.x; ++x) {
			if (!inside(x, y)) {
				SetLabel(x, y, 0, false);
				continue;
			}
			if (GetLabel(x, y) != DEFAULT_LABEL) {
				continue;
			}
			SetLabel(x, y, current, true);
			// One first-in first-out queue serves the whole pass; head walks it instead of popping.
			std::size_t head = m_Queue.size();
			m_Queue.push_back({x, y});
			while (head < m_Queue.size()) {
				const Vector2Int p = m_Queue[head++];
				for (const Vector2Int& offset : FOUR_CONNECTIVITY) {
					const Vector2Int q = p + offset;
					if (q.x >= 0 && q.x < m_MapDimensions.x && q.y >= 0 && q.y < m_MapDimensions.y &&
					    inside(q.x, q.y) && GetLabel(q.x, q.y) == DEFAULT_LABEL) {
						SetLabel(q, current, true);
						m_Queue.push_back(q);
					}
				}
			}
			++current;
		}
	}
}
} // namespace Tarvo::MarchingSquares
