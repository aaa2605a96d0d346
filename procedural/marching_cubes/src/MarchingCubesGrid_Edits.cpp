/*
 * Carves and fills spheres in the grid's sample field and counts the solid samples within a
 * sphere. A world-space centre is converted to lattice steps, then the samples in a clipped box
 * around it are visited. Edits write p = d² / r² or its mirror, so the surface value 1 falls on
 * the sphere itself. They also mark the chunks holding the visited samples, whose meshes change
 * when UpdateGrid runs.
 */
#include "procedural/marching_cubes/MarchingCubesGrid.h"

#include "engine/core/Transform.h"
#include "foundations/core/Debug.h"
#include "procedural/lattice/LatticeLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tarvo::MarchingCubes {
using Engine::Vector3;
using Lattice::LatticeLayout;

namespace {
// Taking the minimum means a dig can lower a sample but not raise it, so repeating the same dig
// changes nothing.
float NewValueDig(const float potentialNewValue, const float oldValue, const float /*refValue*/) {
	return std::min(potentialNewValue, oldValue);
}

// Mirrors the dig: with refValue 2, the centre gets 2 and a sample on the sphere gets 2 - 1 = 1,
// while the maximum keeps matter that is already denser.
float NewValueFill(const float potentialNewValue, const float oldValue, const float refValue) {
	return std::max(refValue - potentialNewValue, oldValue);
}

// Visit converts coordinates to int, which is undefined for NaN and infinity, so centres are
// tested first.
bool IsFinite(const Vector3& v) {
	return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float SquaredDistance(const Vector3& c, const int x, const int y, const int z) {
	const float dz = c.z - static_cast<float>(z);
	const float dy = c.y - static_cast<float>(y);
	const float dx = c.x - static_cast<float>(x);
	return dz * dz + dy * dy + dx * dx;
}

/// The lattice indices one axis visits: [max(0, floor(c − s)), min(samples, ceiling(c + s))).
struct AxisRange {
	int Begin;
	int End;
};
// End is exclusive: centre 5 and half width 2.4 over 11 samples give floor(2.6) = 2 and ceil(7.4)
// = 8, so 2 to 7 are visited. A sphere off the lattice leaves Begin at or above End, and the loops
// do not run.
AxisRange Visit(const float center, const float halfWidth, const int samples) {
	return {std::max(0, static_cast<int>(std::floor(center - halfWidth))),
	        std::min(samples, static_cast<int>(std::ceil(center + halfWidth)))};
}
} // namespace

bool MarchingCubesGrid::IsEditable(const Vector3& center, const float radius, const char* operation) const {
	if (!IsReady(operation)) {
		return false;
	}
	// A zero radius would put d² / 0 into the field.
	if (!(radius > 0.0f) || !std::isfinite(radius) || !IsFinite(center)) {
		Debug::LogWarning(std::string("[Marching Cubes] ") + operation + " on grid \"" + name() +
		                  "\" needs a finite centre and a radius above 0; nothing edited");
		return false;
	}
	return true;
}

Vector3 MarchingCubesGrid::LatticeCenter(const Vector3& center) const {
	// Only the world position enters: the object's rotation and scale are not applied.
	const Vector3 origin = transform().position() - m_WorldSize / 2.0f;
	// With world size 1, resolution 10 and the grid at the origin, the world point (0, 0, 0)
	// becomes lattice point (5, 5, 5).
	return (center - origin) * static_cast<float>(m_Resolution);
}

bool MarchingCubesGrid::Dig(const Vector3& center, const float radius) {
	if (IsEditable(center, radius, "Dig")) {
		EditSphere(center, radius, &NewValueDig);
	}
	// Also true after a refused edit, so the result does not tell whether the field changed.
	return true;
}

bool MarchingCubesGrid::Fill(const Vector3& center, const float radius) {
	if (IsEditable(center, radius, "Fill")) {
		EditSphere(center, radius, &NewValueFill);
	}
	return true;
}

void MarchingCubesGrid::EditSphere(const Vector3& center, const float radius, const NewValueGetter rule) {
	const Vector3 c = LatticeCenter(center);
	const float r = static_cast<float>(m_Resolution) * radius;
	// The box reaches past the radius because samples just outside the sphere need new values too:
	// they help set where the surface crosses the lattice edges.
	const float s = r * RADIUS_SEARCH_MULTIPLIER;
	const float r2 = r * r;
	const AxisRange xs = Visit(c.x, s, m_MapDimensions.x);
	const AxisRange ys = Visit(c.y, s, m_MapDimensions.y);
	const AxisRange zs = Visit(c.z, s, m_MapDimensions.z);
	for (int z = zs.Begin; z < zs.End; ++z) {
		for (int y = ys.Begin; y < ys.End; ++y) {
			for (int x = xs.Begin; x < xs.End; ++x) {
				const float p = SquaredDistance(c, x, y, z) / r2;
				SetVertex(x, y, z, rule(p, GetVertex(x, y, z), DEFAULT_VALUE));
				MarkChunksHolding(x, y, z);
			}
		}
	}
}

void MarchingCubesGrid::MarkChunksHolding(const int x, const int y, const int z) {
	// A sample on a layer two chunks share belongs to both meshes: marking one only would leave the seam open.
	const LatticeLayout::ChunkSpan xs = LatticeLayout::ChunksHolding(x, m_MaxChunkSize, m_ChunkArraySize.x);
	const LatticeLayout::ChunkSpan ys = LatticeLayout::ChunksHolding(y, m_MaxChunkSize, m_ChunkArraySize.y);
	const LatticeLayout::ChunkSpan zs = LatticeLayout::ChunksHolding(z, m_MaxChunkSize, m_ChunkArraySize.z);
	// With two chunks of size 5 an axis, sample (5, 5, 5) lies on a shared layer along each axis
	// and marks 2 × 2 × 2 = 8 chunks.
	for (int k = 0; k < zs.Count; ++k) {
		for (int j = 0; j < ys.Count; ++j) {
			for (int i = 0; i < xs.Count; ++i) {
				m_DirtyChunks.Add(ChunkSlot(xs.Chunks[i], ys.Chunks[j], zs.Chunks[k]));
			}
		}
	}
}

float MarchingCubesGrid::GetValueInsideSphere(const Vector3& center, const float radius) const {
	if (!IsReady("GetValueInsideSphere") || !(radius > 0.0f) || !IsFinite(center)) {
		return 0.0f;
	}
	const Vector3 c = LatticeCenter(center);
	const float r = static_cast<float>(m_Resolution) * radius;
	const float r2 = r * r;
	const AxisRange xs = Visit(c.x, r, m_MapDimensions.x);
	const AxisRange ys = Visit(c.y, r, m_MapDimensions.y);
	const AxisRange zs = Visit(c.z, r, m_MapDimensions.z);
	int count = 0;
	for (int z = zs.Begin; z < zs.End; ++z) {
		for (int y = ys.Begin; y < ys.End; ++y) {
			for (int x = xs.Begin; x < xs.End; ++x) {
				// The distance test is strict, so samples exactly on the sphere, which a dig
				// leaves at 1 and solid, are not counted.
				if (SquaredDistance(c, x, y, z) < r2 && GetVertexValue(GetVertex(x, y, z)) == 1) {
					++count;
				}
			}
		}
	}
	return static_cast<float>(count);
}

float MarchingCubesGrid::GetNormalizedValueInsideSphere(const Vector3& center, const float radius) const {
	if (!IsReady("GetNormalizedValueInsideSphere")) {
		return 0.0f;
	}
	// The divisor is the whole lattice, not the sphere's share: a solid sphere of 10 steps in 41³
	// samples gives about 4189 / 68921 = 0.061.
	const float samples = static_cast<float>(m_MapDimensions.x) * static_cast<float>(m_MapDimensions.y) *
	                      static_cast<float>(m_MapDimensions.z);
	return GetValueInsideSphere(center, radius) / samples;
}
} // namespace Tarvo::MarchingCubes
