#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2Int.h"

#include <string>

namespace Tarvo::MarchingSquares {
class MarchingSquaresGrid;

/// An add-on on a plate's object, initialised and updated by the plate.
class MarchingSquaresComponent : public Engine::Behaviour {
public:
	/// Stores the grid and its sample counts, then calls Initialize.
	void _Initialize(MarchingSquaresGrid& grid);

	/// Called once, while the grid initialises, before its first reset.
	virtual void Initialize() = 0;
	/// Called by every UpdateGrid of the grid, before the chunks are re-meshed.
	virtual void UpdateGrid() = 0;
	/// A debug text for one sample.
	[[nodiscard]] virtual std::string GetDebugString(int x, int y) const = 0;

protected:
	Engine::Handle<MarchingSquaresGrid> m_Grid;
	Engine::Vector2Int m_MapDimensions;
};
} // namespace Tarvo::MarchingSquares
