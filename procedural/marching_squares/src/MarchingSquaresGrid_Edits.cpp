/*
 * Carves holes into the sample field and measures what is left. World centres are first turned
 * into lattice coordinates, then the samples around them are visited and lowered through Carve,
 * which also marks the chunks that use them. Digging rebuilds no mesh itself; it only collects
 * dirty chunks, so several digs can share one later grid update. Both Dig overloads return the
 * change in the field, which is zero or negative, and add it to the running total.
 */
#include "procedural/marching_squares/MarchingSquaresGrid.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "foundations/core/Debug.h"
#include "foundations/engine_extensions/ValueExtensions.h"
#include "procedural/lattice/LatticeLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tarvo::MarchingSquares {
using Engine::Vector2;
using Engine::Vector3;
using Lattice::LatticeLayout;

namespace {
bool IsFinite(const Vector3& v) {
	return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Visits the disk of radius reach about c row by row (rows outer), clipped to the lattice.
template <typename Visitor>
void VisitDisk(const Vector2& c, const float reach, const Engine::Vector2Int& samples, Visitor&& visit) {
	// Ceil and floor keep only whole rows inside the reach: a centre of 2.5 with reach 1.2 gives
	// rows 2 to 3. A disk wholly off the lattice leaves begin above end, and nothing is visited.
	const int rowBegin = std::max(static_cast<int>(std::ceil(c.y - reach)), 0);
	const int rowEnd = std::min(static_cast<int>(std::floor(c.y + reach)), samples.y - 1);
	for (int y = rowBegin; y <= rowEnd; ++y) {
		const float dy = static_cast<float>(y) - c.y;
		// Half the disk's width on this row. The lower bound of 0 keeps rounding at the outermost
		// rows from putting a negative number under the root.
		const float w = std::sqrt(std::max(reach * reach - dy * dy, 0.0f));
		const int columnBegin = std::max(static_cast<int>(std::ceil(c.x - w)), 0);
		const int columnEnd = std::min(static_cast<int>(std::floor(c.x + w)), samples.x - 1);
		for (int x = columnBegin; x <= columnEnd; ++x) {
			const float dx = static_cast<float>(x) - c.x;
			visit(x, y, dy * dy + dx * dx);
		}
	}
}
} // namespace

bool MarchingSquaresGrid::IsEditable(const Vector3& center, const float size, const char* operation) const {
	if (!IsReady(operation)) {
		return false;
	}
	// A zero size would put d² / 0 into the field.
	if (!(size > 0.0f) || !std::isfinite(size) || !IsFinite(center)) {
		Debug::LogWarning(std::string("[Marching Squares] ") + operation + " on grid \"" + name() +
		                  "\" needs a finite centre and sizes above 0; nothing dug");
		return false;
	}
	return true;
}

Vector2 MarchingSquaresGrid::PlateCoordinates(const Vector3& center) const {
	// Rotation is undone, scale is not applied.
	const Vector3 local = Engine::Quaternion::Inverse(transform().rotation()) * (center - transform().position());
	// The lattice starts at the plate's low corner while local space starts at its centre. On a
	// plate 0.5 wide at resolution 8, local x = 0 becomes 0.25 * 8 = 2. The result may be
	// fractional or off the lattice, and the depth along local z is dropped.
	return {(local.x + m_WorldSize.x / 2.0f) * static_cast<float>(m_Resolution),
	        (local.y + m_WorldSize.y / 2.0f) * static_cast<float>(m_Resolution)};
}

float MarchingSquaresGrid::Carve(const int x, const int y, const float value) {
	float& sample = m_VertexMap[static_cast<std::size_t>(x + y * m_MapDimensions.x)];
	const float old = sample;
	sample = std::min(value, old);
	MarkChunksHolding(x, y);
	return sample - old;
}

void MarchingSquaresGrid::MarkChunksHolding(const int x, const int y) {
	// A sample on a layer two chunks share belongs to both meshes: marking one only would leave the seam open.
	const LatticeLayout::ChunkSpan xs = LatticeLayout::ChunksHolding(x, m_MaxChunkSize, m_ChunkArraySize.x);
	const LatticeLayout::ChunkSpan ys = LatticeLayout::ChunksHolding(y, m_MaxChunkSize, m_ChunkArraySize.y);
	for (int j = 0; j < ys.Count; ++j) {
		for (int i = 0; i < xs.Count; ++i) {
			// Chunks are numbered row by row. Where shared layers cross in both directions, one
			// sample marks 2 * 2 = 4 chunks.
			m_DirtyChunks.Add(xs.Chunks[static_cast<std::size_t>(i)] +
			                  ys.Chunks[static_cast<std::size_t>(j)] * m_ChunkArraySize.x);
		}
	}
}

float MarchingSquaresGrid::Dig(const Vector3& center, const float radius) {
	if (!IsEditable(center, radius, "Dig")) {
		return 0.0f;
	}
	const Vector2 c = PlateCoordinates(center);
	const float r = static_cast<float>(m_Resolution) * radius;
	const float r2 = r * r;
	float change = 0.0f;
	// The carved value d² / r² is 1 at the radius, exactly where Crossing puts the edge. With r =
	// 2, samples 1, 2 and 3 steps away get 0.25, 1 and 2.25. Going out to 2r gives the field a
	// slope beyond the edge, so that the cut falls between samples instead of snapping to them.
	VisitDisk(c, 2.0f * r, m_MapDimensions,
	          [&](const int x, const int y, const float d2) { change += Carve(x, y, d2 / r2); });
	m_TotalValue += change;
	return change;
}

float MarchingSquaresGrid::Dig(const Vector3& center, const Vector2& worldSize, const float angle) {
	// Testing the smaller side covers a zero or negative value on either. A non-finite angle is
	// refused without a warning.
	if (!IsEditable(center, std::min(worldSize.x, worldSize.y), "Dig") || !std::isfinite(angle)) {
		return 0.0f;
	}
	const Vector2 c = PlateCoordinates(center);
	const float resolution = static_cast<float>(m_Resolution);
	const float sx = worldSize.x * resolution * 2.0f;
	const float sy = worldSize.y * resolution * 2.0f;
	const float lastX = static_cast<float>(m_MapDimensions.x - 1);
	const float lastY = static_cast<float>(m_MapDimensions.y - 1);
	// The far edges stay clamped to the plate, as the carve has always measured them.
	const float ex = std::min(c.x + worldSize.x * resolution / 2.0f, lastX);
	const float ey = std::min(c.y + worldSize.y * resolution / 2.0f, lastY);
	const int columnBegin = std::max(static_cast<int>(std::ceil(c.x - sx)), 0);
	const int columnEnd = std::min(static_cast<int>(std::floor(c.x + sx)), m_MapDimensions.x - 1);
	const int rowBegin = std::max(static_cast<int>(std::ceil(c.y - sy)), 0);
	const int rowEnd = std::min(static_cast<int>(std::floor(c.y + sy)), m_MapDimensions.y - 1);
	float change = 0.0f;
	for (int y = rowBegin; y <= rowEnd; ++y) {
		for (int x = columnBegin; x <= columnEnd; ++x) {
			const Vector2 q = EngineExtensions::VectorExtensions::Rotate(
			    {static_cast<float>(x) - c.x, static_cast<float>(y) - c.y}, angle);
			// Away from the clamped edges this is how many steps the turned sample lies past the
			// half size, and 0 within it. With a half size of 1.2, samples 2 and 3 steps out get
			// 0.8 and 1.8.
			const float value = std::max({c.x - ex + std::abs(q.x), c.y - ey + std::abs(q.y), 0.0f});
			change += Carve(x, y, value);
		}
	}
	m_TotalValue += change;
	return change;
}

float MarchingSquaresGrid::GetMatterInsideDisk(const Vector3& center, const float radius, const float threshold) const {
	if (!IsReady("GetMatterInsideDisk") || !(radius > 0.0f) || !IsFinite(center)) {
		return 0.0f;
	}
	const Vector2 c = PlateCoordinates(center);
	const float r = static_cast<float>(m_Resolution) * radius;
	const float r2 = r * r;
	float matter = 0.0f;
	VisitDisk(c, 2.0f * r, m_MapDimensions, [&](const int x, const int y, const float d2) {
		const float value = m_VertexMap[static_cast<std::size_t>(x + y * m_MapDimensions.x)];
		// The visit reaches to 2r, so this test narrows it back to the radius itself. Only the
		// excess counts: with a threshold of 1, samples of 2, 1.5 and 0.8 add 1 + 0.5 + 0.
		if (value >= threshold && d2 / r2 <= 1.0f) {
			matter += value - threshold;
		}
	});
	return matter;
}
} // namespace Tarvo::MarchingSquares
