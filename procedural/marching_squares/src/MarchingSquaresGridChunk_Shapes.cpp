/*
 * Turns one lattice square into faces and walls. TriangulateSquare picks one of sixteen cases from
 * the four corner samples and hands the corners, in a fixed order, to AddTriangle, AddQuad or
 * AddTrapezoid. These cut the outline where the field crosses 1 and draw the front first, then, if
 * the chunk has depth, the walls and the optional back. Corner order carries the winding, so a new
 * or changed case must keep it clockwise seen from −z.
 */
#include "procedural/marching_squares/MarchingSquaresGridChunk.h"

#include "procedural/lattice/LatticeLayout.h"

namespace Tarvo::MarchingSquares {
using Engine::Vector2;
using Engine::Vector3;

namespace {
// Wall thresholds in double: in single precision 0.999999999 is 1.0 and the plate's right and top edges would
// never get their walls.
constexpr double UV_HIGH = 0.999999999;
// The plate's low edges work out at 0 only up to rounding, so a small bound replaces a test for
// equality.
constexpr double UV_LOW = 0.0000001;
} // namespace

void MarchingSquaresGridChunk::TriangulateSquare(const int i, const int j) {
	const auto corner = [&](const int x, const int y) {
		const Vector2 p = GetChunkLocalVertexPosition(x, y);
		return Vector3{p.x, p.y, 0.0f};
	};
	const Vector3 p0 = corner(i, j), p1 = corner(i + 1, j), p2 = corner(i, j + 1), p3 = corner(i + 1, j + 1);
	const float f0 = GetVertex(i, j), f1 = GetVertex(i + 1, j), f2 = GetVertex(i, j + 1), f3 = GetVertex(i + 1, j + 1);
	using Lattice::LatticeLayout;
	// Each corner is one bit. Samples of 2 at P0 and P3 with 0 at the other two give 1 + 8 = 9,
	// the diagonal case with two triangles.
	const int index = LatticeLayout::InsideTest(f0) * 1 + LatticeLayout::InsideTest(f1) * 2 +
	                  LatticeLayout::InsideTest(f2) * 4 + LatticeLayout::InsideTest(f3) * 8;
	// One-corner cases start at the inside corner, then its clockwise neighbour (P0 → P2 → P3 → P1), then the
	// other; diagonal cases are always two separate corners.
	switch (index) {
	case 0: break;
	case 1: AddTriangle(p0, p2, p1, f0, f2, f1); break;
	case 2: AddTriangle(p1, p0, p3, f1, f0, f3); break;
	// Quads list the two inside corners first, then the outside corner next to the second and the
	// one next to the first, because AddQuad cuts the edges 2–1 and 3–0.
	case 3: AddQuad({p1, p0, p2, p3}, {f1, f0, f2, f3}); break;
	case 4: AddTriangle(p2, p3, p0, f2, f3, f0); break;
	case 5: AddQuad({p0, p2, p3, p1}, {f0, f2, f3, f1}); break;
	case 6:
		AddTriangle(p1, p0, p3, f1, f0, f3);
		AddTriangle(p2, p3, p0, f2, f3, f0);
		break;
	// Trapezoids carry their single outside corner in third place, where AddTrapezoid expects it.
	case 7: AddTrapezoid({p0, p2, p3, p1}, {f0, f2, f3, f1}); break;
	case 8: AddTriangle(p3, p1, p2, f3, f1, f2); break;
	case 9:
		AddTriangle(p0, p2, p1, f0, f2, f1);
		AddTriangle(p3, p1, p2, f3, f1, f2);
		break;
	case 10: AddQuad({p3, p1, p0, p2}, {f3, f1, f0, f2}); break;
	case 11: AddTrapezoid({p1, p0, p2, p3}, {f1, f0, f2, f3}); break;
	case 12: AddQuad({p2, p3, p1, p0}, {f2, f3, f1, f0}); break;
	case 13: AddTrapezoid({p2, p3, p1, p0}, {f2, f3, f1, f0}); break;
	case 14: AddTrapezoid({p3, p1, p0, p2}, {f3, f1, f0, f2}); break;
	// These values are made up, not sampled: an outside value of 1 gives t = 0, so the crossings
	// land on the corners themselves and the whole square is filled. AddQuad also knows a full
	// square by them.
	default: AddQuad({p0, p2, p3, p1}, {0.0f, 0.0f, 1.0f, 1.0f}); break;
	}
}

void MarchingSquaresGridChunk::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const float fa,
                                           const float fb, const float fc) {
	// Read before anything is drawn; each draw call then moves n on. With walls and a back the
	// triangle takes 3 + 12 + 3 = 18 vertices.
	int n = static_cast<int>(m_Vertices.size());
	const Vector3 b1 = Crossing(b, a, fb, fa);
	const Vector3 c1 = Crossing(c, a, fc, fa);
	DrawTriangle(0, n, a, b1, c1, {GetUV(a), GetUV(b1), GetUV(c1)});
	if (!m_HasDepth) {
		return;
	}
	const Vector3& d = m_DepthVector;
	DrawQuad(1, n, {c1, b1, b1 + d, c1 + d});
	DrawQuad(1, n, {a + d, b1 + d, b1, a});
	DrawQuad(1, n, {a + d, a, c1, c1 + d});
	if (m_BackFaces) {
		// The back swaps its last two corners to face the other way, and the UVs swap with them.
		DrawTriangle(0, n, a + d, c1 + d, b1 + d, {GetUV(a), GetUV(c1), GetUV(b1)});
	}
}

void MarchingSquaresGridChunk::AddQuad(const Points& p, const std::array<float, 4>& f) {
	int n = static_cast<int>(m_Vertices.size());
	const Vector3& a = p[0];
	const Vector3& b = p[1];
	const Vector3 c1 = Crossing(p[2], b, f[2], f[1]);
	const Vector3 d1 = Crossing(p[3], a, f[3], f[0]);
	const std::array<Vector2, 4> uvs{GetUV(a), GetUV(b), GetUV(c1), GetUV(d1)};
	DrawQuad(0, n, {a, b, c1, d1}, uvs);
	if (!m_HasDepth) {
		return;
	}
	const Vector3& d = m_DepthVector;
	// For a full square, f is {0, 0, 1, 1} and the first two tests fail, so only a corner on the
	// plate's border brings walls. Inner full squares would otherwise fill the plate with hidden
	// walls.
	const bool walls = f[2] * f[3] != 1.0f || f[0] * f[1] != 0.0f || static_cast<double>(uvs[2].x) > UV_HIGH ||
	                   static_cast<double>(uvs[2].y) > UV_HIGH || static_cast<double>(uvs[0].x) < UV_LOW ||
	                   static_cast<double>(uvs[0].y) < UV_LOW;
	if (walls) {
		DrawQuad(1, n, {b, b + d, c1 + d, c1});
		DrawQuad(1, n, {d1, c1, c1 + d, d1 + d});
		DrawQuad(1, n, {a + d, b + d, b, a});
		DrawQuad(1, n, {a + d, a, d1, d1 + d});
	}
	if (m_BackFaces) {
		const std::array<Vector2, 4> backUvs{uvs[1], uvs[0], uvs[3], uvs[2]};
		DrawQuad(0, n, {b + d, a + d, d1 + d, c1 + d}, backUvs);
	}
}

void MarchingSquaresGridChunk::AddTrapezoid(const Points& p, const std::array<float, 4>& f) {
	int n = static_cast<int>(m_Vertices.size());
	const Vector3& a = p[0];
	const Vector3& b = p[1];
	const Vector3& c = p[2];
	const Vector3& dd = p[3];
	const Vector3 c1 = Crossing(c, b, f[2], f[1]);
	// Both cuts start from the one outside corner. With inside samples of 2 and 0 outside, they
	// take off a triangle of 0.125 and leave 0.875 of the square.
	const Vector3 d1 = Crossing(c, dd, f[2], f[3]);
	const std::array<Vector2, 5> uvs{GetUV(a), GetUV(b), GetUV(c1), GetUV(d1), GetUV(dd)};
	DrawTrapezoid(0, n, {a, b, c1, d1, dd}, uvs);
	if (!m_HasDepth) {
		return;
	}
	const Vector3& d = m_DepthVector;
	DrawQuad(1, n, {a + d, b + d, b, a});
	DrawQuad(1, n, {a + d, a, dd, dd + d});
	DrawQuad(1, n, {dd + d, dd, d1, d1 + d});
	DrawQuad(1, n, {c1, c1 + d, d1 + d, d1});
	DrawQuad(1, n, {b, b + d, c1 + d, c1});
	if (m_BackFaces) {
		DrawTrapezoid(0, n, {b + d, a + d, dd + d, d1 + d, c1 + d}, {uvs[1], uvs[0], uvs[4], uvs[3], uvs[2]});
	}
}
} // namespace Tarvo::MarchingSquares
