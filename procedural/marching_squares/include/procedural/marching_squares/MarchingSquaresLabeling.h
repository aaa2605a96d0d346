#pragma once

#include "engine/math/Vector2Int.h"
#include "procedural/marching_squares/LabelData.h"
#include "procedural/marching_squares/MarchingSquaresComponent.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Tarvo::MarchingSquares {
/// Splits a plate's solid samples into 4-connected islands at every grid update: empty samples read 0, islands are
/// numbered from 1 in the order of their first sample, row by row from the bottom.
class MarchingSquaresLabeling : public MarchingSquaresComponent {
public:
	static constexpr int DEFAULT_LABEL = -1;
	/// Up, left, down, right.
	static constexpr std::array<Engine::Vector2Int, 4> FOUR_CONNECTIVITY = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

	/// The label of a sample; throws std::out_of_range naming the index outside the lattice.
	[[nodiscard]] int GetLabel(int x, int y) const;
	/// The island's record, or null for a label never seen; records of vanished labels stay, emptied.
	[[nodiscard]] const LabelData* GetLabelData(int label) const;
	[[nodiscard]] int LabelDataCount() const { return static_cast<int>(m_LabelDataDictionary.size()); }

	void Initialize() override;
	void UpdateGrid() override;
	/// "L" + the label + a line break.
	[[nodiscard]] std::string GetDebugString(int x, int y) const override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	[[nodiscard]] std::size_t LabelIndex(int x, int y) const;

	std::vector<int> m_LabelMap;
	std::map<int, LabelData> m_LabelDataDictionary;
	std::vector<Engine::Vector2Int> m_Queue;
};
} // namespace Tarvo::MarchingSquares
