#include "procedural/lattice/LatticeLayout.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Lattice {
int LatticeLayout::SampleCount(const float worldSize, const int resolution) {
	// Single precision on purpose: a product a hair above a whole number must still give that number of cells.
	float cells = worldSize * static_cast<float>(resolution);
	if (cells - std::floor(cells) < 0.0001f) {
		cells = std::floor(cells);
	}
	return static_cast<int>(std::ceil(cells)) + 1;
}

int LatticeLayout::ChunkCount(const int samples, const int maxChunkSize) {
	return static_cast<int>(std::ceil(static_cast<float>(samples - 1) / static_cast<float>(maxChunkSize)));
}

LatticeLayout::ChunkSpan LatticeLayout::ChunksHolding(const int sample, const int maxChunkSize, const int chunkCount) {
	ChunkSpan span;
	const int starting = std::clamp(sample / maxChunkSize, 0, chunkCount - 1);
	span.Chunks[span.Count++] = starting;
	// A layer two chunks share also ends the chunk before it.
	const int ending = sample / maxChunkSize - 1;
	if (sample % maxChunkSize == 0 && ending >= 0 && ending != starting && ending < chunkCount) {
		span.Chunks[span.Count++] = ending;
	}
	return span;
}
} // namespace Tarvo::Lattice
