/*
 * Turns a Bezier path into a mesh of parallel tubes, one for each entry in m_Offsets. ComputeMesh
 * samples the path into points and normals, sweeps a circle along them for each tube and uploads
 * the result as two submeshes. SharedMesh computes this once and reuses it for the mesh filter,
 * while the public-style BuildMesh without arguments computes a new mesh and places it in the
 * level under a holder. References are resolved from authored names on demand, so either route can
 * be called first.
 */
#include "game/brenk/RailMeshGenerator.h"

#include "game/brenk/Library.h"

#include "AuthoredFields.h"
#include "LevelParts.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace Mirrowick::Brenk {
namespace {
using Engine::Vector3;

// Single precision on purpose: ring vertices must match meshes stored by the authoring tools bit for bit.
constexpr float TWO_PI = 6.2831855f;

std::size_t Index(const int value) {
	return static_cast<std::size_t>(value);
}
} // namespace

void RailMeshGenerator::FromJson(const Engine::Json& json, RailMeshGenerator& generator) {
	using namespace AuthoredFields;
	ReadFloat(json, "m_SmallRadius", generator.m_SmallRadius);
	ReadFloat(json, "m_BigRadius", generator.m_BigRadius);
	ReadInt(json, "m_Resolution", generator.m_Resolution);
	ReadInt(json, "m_BezierPathResolution", generator.m_BezierPathResolution);
	ReadFloat(json, "m_BezierPointsSpacing", generator.m_BezierPointsSpacing);
	ReadVector3List(json, "m_Offsets", generator.m_Offsets);
	ReadString(json, "m_MeshName", generator.m_MeshName);
	ReadString(json, "m_BezierPath", generator.m_BezierPathName);
	ReadString(json, "m_MeshFilter", generator.m_MeshFilterName);
}

void RailMeshGenerator::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_BezierPath);
	map.Remap(m_MeshFilter);
	map.Remap(m_LineRenderer);
}

// Only empty handles are looked up, so this can be called repeatedly and leaves existing links
// alone. The line renderer has no authored name and is taken from the same object.
void RailMeshGenerator::ResolveAuthoredReferences() {
	if (!m_BezierPath) {
		m_BezierPath = AuthoredFields::FindComponent<Tarvo::Bezier::BezierPath>(*this, m_BezierPathName);
	}
	if (!m_MeshFilter) {
		m_MeshFilter = AuthoredFields::FindComponent<Engine::MeshFilter>(*this, m_MeshFilterName);
	}
	if (!m_LineRenderer) {
		m_LineRenderer = GetComponent<Engine::LineRenderer>();
	}
}

void RailMeshGenerator::Start() {
	ResolveAuthoredReferences();
	if (Engine::LineRenderer* const preview = m_LineRenderer.Get()) {
		preview->SetEnabled(false);
	}
	// Without a mesh filter nothing would show the mesh, so the cost of computing it is not paid
	// at start.
	if (m_MeshFilter) {
		static_cast<void>(SharedMesh());
	}
}

std::shared_ptr<Engine::Mesh> RailMeshGenerator::SharedMesh() {
	ResolveAuthoredReferences();
	// The slot is filled once; later calls only hand the same mesh to the filter. Changing radii,
	// offsets or the path afterwards does not affect it. An empty mesh made for want of a path is
	// kept as well.
	if (*m_SharedMesh == nullptr) {
		*m_SharedMesh = ComputeMesh();
	}
	if (Engine::MeshFilter* const filter = m_MeshFilter.Get()) {
		filter->SetSharedMesh(*m_SharedMesh);
	}
	return *m_SharedMesh;
}

void RailMeshGenerator::BuildMesh() {
	// Computed before the holder is looked for, so m_Mesh is renewed even when the mesh cannot be
	// placed.
	m_Mesh = ComputeMesh();
	Engine::Transform* const parent = LevelParts::PathMesh();
	const Library* const library = Library::Instance();
	if (parent == nullptr || library == nullptr || library->PathMesh.empty()) {
		Debug::LogWarning("[RailMeshGenerator] No level PathMesh or rail-mesh holder; the mesh is not placed");
		return;
	}
	Engine::SceneObject* const holder = Engine::Object::Instantiate(library->PathMesh, parent);
	if (holder == nullptr) {
		return;
	}
	// The mesh is in the path's curve coordinates: for a path in its object's frame the holder takes that frame.
	if (const Tarvo::Bezier::BezierPath* const path = m_BezierPath.Get(); path != nullptr && !path->UseWorldSpace()) {
		holder->transform().SetPositionAndRotation(path->transform().position(), path->transform().rotation());
	}
	if (auto* const filter = holder->GetComponent<Engine::MeshFilter>()) {
		filter->SetSharedMesh(m_Mesh);
	}
}

std::shared_ptr<Engine::Mesh> RailMeshGenerator::ComputeMesh() {
	ResolveAuthoredReferences();
	// A new object each time, so the Clear in AssignMesh does not wipe a mesh that an earlier call
	// handed out.
	m_Mesh = std::make_shared<Engine::Mesh>();
	m_Mesh->SetName(m_MeshName);
	std::vector<Vector3> positions;
	std::vector<Vector3> normals;
	if (const Tarvo::Bezier::BezierPath* const path = m_BezierPath.Get()) {
		// Curve coordinates, not world ones: a path in its object's frame gives a mesh for that frame, which every
		// placed copy of the brick can share.
		const Tarvo::Bezier::BezierCurve& curve = path->Curve();
		positions = curve.CalculateEvenlySpacedPoints(m_BezierPointsSpacing, normals,
		                                              static_cast<float>(m_BezierPathResolution));
		if (!curve.Points().empty() && !curve.Normals().empty()) {
			// Even spacing may stop short of the path's end, so the last curve point is added to
			// close the gap.
			static_cast<void>(TryAddVector(positions, normals, curve.Points().back(), curve.Normals().back()));
		}
	} else {
		Debug::LogWarningCat("[RailMeshGenerator] No path on ", sceneObject().name(), "; the mesh is empty");
	}
	BuildMesh(positions, normals);
	AssignMesh();
	return m_Mesh;
}

bool RailMeshGenerator::TryAddVector(std::vector<Vector3>& points, std::vector<Vector3>& normals, const Vector3& point,
                                     const Vector3& normal) {
	// Only the last point is compared. A repeated point would make a segment of zero length, which
	// has no direction to orient a ring.
	if (!points.empty() && points.back() == point) {
		return false;
	}
	points.push_back(point);
	normals.push_back(normal);
	return true;
}

// Points run from right towards up: with a resolution of 4 they lie at right, up, minus right and
// minus up. The first point is not repeated at the end; the triangles wrap round instead. A
// resolution of zero or less gives no points.
std::vector<Vector3> RailMeshGenerator::BuildCircle(const Vector3& center, const Vector3& right, const Vector3& up,
                                                    const float radius) const {
	std::vector<Vector3> points(Index(std::max(m_Resolution, 0)));
	for (int k = 0; k < m_Resolution; ++k) {
		const float angle = TWO_PI / static_cast<float>(m_Resolution) * static_cast<float>(k);
		points[Index(k)] = center + right * std::cos(angle) * radius + up * std::sin(angle) * radius;
	}
	return points;
}

void RailMeshGenerator::BuildMesh(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals) {
	const int n = static_cast<int>(std::min(positions.size(), normals.size()));
	const int r = std::max(m_Resolution, 0);
	const int t = static_cast<int>(m_Offsets.size());
	// Vertices in one whole tube: n rings of r points. Tube v therefore starts at vertex v *
	// ringStride.
	const int ringStride = n * r;
	// Each of the n - 1 segments has r quads of 6 indices. With n = 3 and r = 4 that is 12 * 4 =
	// 48; the max keeps it from going negative when n is 0.
	const int tubeIndexCount = std::max(6 * n - 6, 0) * r;
	m_Positions.assign(Index(t * ringStride), Vector3::zero);
	m_Normals.assign(Index(t * ringStride), Vector3::zero);
	m_Triangles1.assign(Index(tubeIndexCount), 0);
	// The first tube has its own index list and the others share this one, so three tubes of 48
	// indices need 48 there and 96 here.
	m_Triangles2.assign(Index(std::max(t - 1, 0) * tubeIndexCount), 0);
	// One point has no segment to follow. The arrays were resized first, so data from an earlier
	// build is gone by now.
	if (n < 2 || r == 0) {
		return;
	}
	// Holds the last ring of each tube, so that each segment starts from the ring where the one
	// before it ended and no gap opens at bends.
	std::vector<std::vector<Vector3>> previousRings(Index(t));
	for (int h = 1; h < n; ++h) {
		const int s = h - 1;
		const Vector3 direction = (positions[Index(h)] - positions[Index(s)]).normalized();
		const Vector3 up = normals[Index(h)].normalized();
		// The frame comes from the path normal and the segment that ends at this point. Tube
		// offsets are applied in it, so the tubes turn with the path.
		const Vector3 right = Vector3::Cross(up, direction).normalized();
		for (int v = 0; v < t; ++v) {
			const Vector3& offset = m_Offsets[Index(v)];
			const float radius = v == 0 ? m_BigRadius : m_SmallRadius;
			if (h == 1) {
				// The first ring is framed by world forward, not by the first segment.
				const Vector3 up0 = normals[0].normalized();
				const Vector3 right0 = Vector3::Cross(up0, Vector3::forward).normalized();
				previousRings[Index(v)] =
				    BuildCircle(positions[0] + right0 * offset.x + up0 * offset.y + Vector3::forward * offset.z, right0,
				                up0, radius);
			}
			std::vector<Vector3> ring = BuildCircle(
			    positions[Index(h)] + right * offset.x + up * offset.y + direction * offset.z, right, up, radius);
			const std::vector<Vector3>& previous = previousRings[Index(v)];
			// First vertices of the segment's start and end rings. For v = 1, s = 1, n = 3 and r =
			// 4 they are 12 + 4 = 16 and 12 + 8 = 20.
			const int a = v * ringStride + s * r;
			const int b = v * ringStride + h * r;
			std::vector<int32_t>& triangles = v == 0 ? m_Triangles1 : m_Triangles2;
			const int triangleBase = v == 0 ? 0 : (v - 1) * tubeIndexCount;
			for (int k = 0; k < r; ++k) {
				// Wraps the last column to the first: with r = 4, k = 3 joins column 0 and closes
				// the tube.
				const int next = (k + 1) % r;
				const Vector3& corner = previous[Index(k)];
				// Cross product of the edge along the tube and the edge to the preceding corner of
				// the ring. Adding r before the modulo keeps that index from being negative at k =
				// 0.
				const Vector3 normal = Vector3::Cross((ring[Index(k)] - corner).normalized(),
				                                      (previous[Index((k - 1 + r) % r)] - corner).normalized())
				                           .normalized();
				m_Positions[Index(a + k)] = corner;
				m_Normals[Index(a + k)] = normal;
				// Each segment writes only its start ring, so the last one must also write the end
				// ring. That ring has no segment of its own and borrows the last normal.
				if (h == n - 1) {
					m_Positions[Index(b + k)] = ring[Index(k)];
					m_Normals[Index(b + k)] = normal;
				}
				// Triangle positions count from the start of the tube's list, while the vertex
				// numbers stored there count over all tubes. The two triangles share the diagonal
				// from a + k to b + next.
				int32_t* const six = &triangles[Index(triangleBase + (s * r + k) * 6)];
				six[0] = a + k;
				six[1] = a + next;
				six[2] = b + next;
				six[3] = a + k;
				six[4] = b + next;
				six[5] = b + k;
			}
			previousRings[Index(v)] = std::move(ring);
		}
	}
}

// Uploads the arrays filled by BuildMesh. Vertices go in before the triangles that refer to them,
// and the submesh count is set before submesh 1 is written. Submesh 0 is the first tube, submesh 1
// all the others.
void RailMeshGenerator::AssignMesh() {
	if (m_Mesh == nullptr) {
		m_Mesh = std::make_shared<Engine::Mesh>();
		m_Mesh->SetName(m_MeshName);
	}
	m_Mesh->Clear();
	m_Mesh->SetVertices(m_Positions);
	m_Mesh->SetNormals(m_Normals);
	m_Mesh->SetSubMeshCount(2);
	m_Mesh->SetTriangles(std::vector<int>(m_Triangles1.begin(), m_Triangles1.end()), 0, false);
	m_Mesh->SetTriangles(std::vector<int>(m_Triangles2.begin(), m_Triangles2.end()), 1, false);
	m_Mesh->RecalculateBounds();
}
} // namespace Mirrowick::Brenk
