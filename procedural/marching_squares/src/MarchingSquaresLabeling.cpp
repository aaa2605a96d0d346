/*
 * Numbers the connected regions of matter in a grid. Initialize sizes the label map, and
 * UpdateGrid then scans the samples row by row and flood-fills from each inside sample that has no
 * label yet. Outside samples get 0 and regions count up from 1 in scan order, so a region's number
 * can change from one pass to the next.
 */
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
	// Both axes are tested because a bad x could still give a valid index: with a width of 5, (5,
	// 0) would read the label of (0, 1).
	if (x < 0 || y < 0 || x >= m_MapDimensions.x || y >= m_MapDimensions.y) {
		throw std::out_of_range("[Marching Squares] Label (" + std::to_string(x) + ", " + std::to_string(y) +
		                        ") is outside the lattice");
	}
	return static_cast<std::size_t>(x + y * m_MapDimensions.x);
}

int MarchingSquaresLabeling::GetLabel(const int x, const int y) const {
	return m_LabelMap[LabelIndex(x, y)];
}

// Returns null only for a label never used. One from an earlier pass with more regions still has
// its entry, emptied by UpdateGrid.
const LabelData* MarchingSquaresLabeling::GetLabelData(const int label) const {
	const auto found = m_LabelDataDictionary.find(label);
	return found == m_LabelDataDictionary.end() ? nullptr : &found->second;
}

std::string MarchingSquaresLabeling::GetDebugString(const int x, const int y) const {
	return "L" + std::to_string(GetLabel(x, y)) + "\n";
}

void MarchingSquaresLabeling::UpdateGrid() {
	MarchingSquaresGrid* grid = m_Grid.Get();
	if (grid == nullptr || m_LabelMap.empty()) {
		return;
	}
	// DEFAULT_LABEL means not reached yet, so the map must be reset before the scan.
	std::fill(m_LabelMap.begin(), m_LabelMap.end(), DEFAULT_LABEL);
	for (auto& [label, data] : m_LabelDataDictionary) {
		data.Clear();
	}
	const std::vector<float>& samples = grid->VertexMap();
	const int width = m_MapDimensions.x;
	const int height = m_MapDimensions.y;
	const auto inside = [&](const std::size_t index) {
		return Lattice::LatticeLayout::InsideTest(samples[index]) == 1;
	};
	int current = 1;
	m_Queue.clear();
	for (int y = 0; y < height; ++y) {
		for (int x = 0; x < width; ++x) {
			const auto index = static_cast<std::size_t>(x + y * width);
			if (!inside(index)) {
				m_LabelMap[index] = 0;
				continue;
			}
			if (m_LabelMap[index] != DEFAULT_LABEL) {
				continue;
			}
			auto found = m_LabelDataDictionary.find(current);
			if (found == m_LabelDataDictionary.end()) {
				// Entries are created once and reused by later passes.
				found = m_LabelDataDictionary.emplace(current, LabelData(*grid, current)).first;
			}
			LabelData& data = found->second;
			m_LabelMap[index] = current;
			data.AddVertex({x, y});
			// One first-in first-out queue serves the whole pass; head walks it instead of popping.
			std::size_t head = m_Queue.size();
			m_Queue.push_back({x, y});
			while (head < m_Queue.size()) {
				// Taken by value, because a push below may reallocate the queue.
				const Vector2Int p = m_Queue[head++];
				for (const Vector2Int& offset : FOUR_CONNECTIVITY) {
					const Vector2Int q = p + offset;
					if (q.x < 0 || q.x >= width || q.y < 0 || q.y >= height) {
						continue;
					}
					const auto neighbour = static_cast<std::size_t>(q.x + q.y * width);
					if (inside(neighbour) && m_LabelMap[neighbour] == DEFAULT_LABEL) {
						// Labelled when queued, not when taken out, so no sample enters the queue
						// twice.
						m_LabelMap[neighbour] = current;
						data.AddVertex(q);
						m_Queue.push_back(q);
					}
				}
			}
			// A row of samples 2, 0, 2 with nothing joining the ends gets the labels 1, 0, 2.
			++current;
		}
	}
}
} // namespace Tarvo::MarchingSquares
