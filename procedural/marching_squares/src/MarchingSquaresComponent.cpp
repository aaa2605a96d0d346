#include "procedural/marching_squares/MarchingSquaresComponent.h"

#include "procedural/marching_squares/MarchingSquaresGrid.h"

namespace Tarvo::MarchingSquares {
void MarchingSquaresComponent::_Initialize(MarchingSquaresGrid& grid) {
	m_Grid = grid;
	m_MapDimensions = grid.MapDimensions();
	Initialize();
}
} // namespace Tarvo::MarchingSquares
