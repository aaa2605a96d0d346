#pragma once

#include <array>

namespace Tarvo::Lattice {
/// How the sampled grids lay out their samples and chunks, shared by the cube grid and the plate.
class LatticeLayout {
public:
	/// The value of a full sample.
	static constexpr float DEFAULT_VALUE = 2.0f;

	/// Samples along one axis: the cells are ceiling(worldSize × resolution), taken down to the whole number when
	/// the product lies less than 0.0001 above it, plus one.
	[[nodiscard]] static int SampleCount(float worldSize, int resolution);
	/// Chunks along one axis of samples split into chunks of maxChunkSize cells.
	[[nodiscard]] static int ChunkCount(int samples, int maxChunkSize);
	/// The inside test: floor(value) clamped to [0, 1], so 1 from 1.0 up and 0 below (negative values too); a value
	/// that is not a number is outside. Inline: every mesh and labelling pass asks it for every sample.
	[[nodiscard]] static constexpr int InsideTest(const float value) { return value >= 1.0f ? 1 : 0; }

	/// The chunks along one axis that hold sample: one, or two on a layer two neighbours share.
	struct ChunkSpan {
		std::array<int, 2> Chunks{};
		int Count = 0;
	};
	[[nodiscard]] static ChunkSpan ChunksHolding(int sample, int maxChunkSize, int chunkCount);
};
} // namespace Tarvo::Lattice
