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
#include <type_traits>
#include <utility>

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
	if (m_MeshFilter) {
		static_cast<void>(SharedMesh());
	}
}

std::shared_ptr<Engine::Mesh> RailMeshGenerator::SharedMesh() {
	ResolveAuthoredReferences();
	if (*m_SharedMesh == nullptr) {
		*m_SharedMesh = ComputeMesh();
	}
	if (Engine::MeshFilter* const filter = m_MeshFilter.Get()) {
		filter->SetSharedMesh(*m_SharedMesh);
	}
	return *m_SharedMesh;
}

void RailMeshGenerator::BuildMesh() {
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
	if (!points.empty() && points.back() == point) {
		return false;
	}
	points.push_back(point);
	normals.push_back(normal);
	return true;
}

std::vector<Vector3> RailMeshGenerator::BuildCircle(const Vector3& center, const Vector3& right, const Vector3& up,
                                                    const float radius) const {
	const RingAngles angles = MakeRingAngles(m_Resolution);
	std::vector<Vector3> points(angles.Cosines.size());
	FillCircle(points.data(), angles, center, right, up, radius);
	return points;
}

RailMeshGenerator::RingAngles RailMeshGenerator::MakeRingAngles(const int resolution) {
	RingAngles angles;
	for (int k = 0; k < resolution; ++k) {
		const float angle = TWO_PI / static_cast<float>(resolution) * static_cast<float>(k);
		angles.Cosines.push_back(std::cos(angle));
		angles.Sines.push_back(std::sin(angle));
	}
	return angles;
}

void RailMeshGenerator::FillCircle(Vector3* const points, const RingAngles& angles, const Vector3& center,
                                   const Vector3& right, const Vector3& up, const float radius) {
	for (std::size_t k = 0; k < angles.Cosines.size(); ++k) {
		points[k] = center + right * angles.Cosines[k] * radius + up * angles.Sines[k] * radius;
	}
}

void RailMeshGenerator::BuildMesh(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals) {
	const int n = static_cast<int>(std::min(positions.size(), normals.size()));
	const int r = std::max(m_Resolution, 0);
	const int t = static_cast<int>(m_Offsets.size());
	const int ringStride = n * r;
	const int tubeIndexCount = std::max(6 * n - 6, 0) * r;
	m_Positions.assign(Index(t * ringStride), Vector3::zero);
	m_Normals.assign(Index(t * ringStride), Vector3::zero);
	m_Triangles1.assign(Index(tubeIndexCount), 0);
	m_Triangles2.assign(Index(std::max(t - 1, 0) * tubeIndexCount), 0);
	if (n < 2 || r == 0) {
		return;
	}
	const RingAngles angles = MakeRingAngles(r);
	// Each tube's ring at the previous sample and at the current one, r points a tube, swapped after each segment.
	std::vector<Vector3> previousRings(Index(t * r));
	std::vector<Vector3> rings(Index(t * r));
	const Vector3 up0 = normals[0].normalized();
	// The first ring is framed by world forward, not by the first segment.
	const Vector3 right0 = Vector3::Cross(up0, Vector3::forward).normalized();
	for (int v = 0; v < t; ++v) {
		const Vector3& offset = m_Offsets[Index(v)];
		FillCircle(&previousRings[Index(v * r)], angles,
		           positions[0] + right0 * offset.x + up0 * offset.y + Vector3::forward * offset.z, right0, up0,
		           v == 0 ? m_BigRadius : m_SmallRadius);
	}
	for (int h = 1; h < n; ++h) {
		const int s = h - 1;
		const Vector3 direction = (positions[Index(h)] - positions[Index(s)]).normalized();
		const Vector3 up = normals[Index(h)].normalized();
		const Vector3 right = Vector3::Cross(up, direction).normalized();
		for (int v = 0; v < t; ++v) {
			const Vector3& offset = m_Offsets[Index(v)];
			const Vector3* const previous = &previousRings[Index(v * r)];
			Vector3* const ring = &rings[Index(v * r)];
			FillCircle(ring, angles, positions[Index(h)] + right * offset.x + up * offset.y + direction * offset.z,
			           right, up, v == 0 ? m_BigRadius : m_SmallRadius);
			const int a = v * ringStride + s * r;
			const int b = v * ringStride + h * r;
			int32_t* const triangles =
			    v == 0 ? &m_Triangles1[Index(s * r * 6)] : &m_Triangles2[Index((v - 1) * tubeIndexCount + s * r * 6)];
			for (int k = 0; k < r; ++k) {
				const int next = k + 1 < r ? k + 1 : 0;
				const Vector3& corner = previous[k];
				const Vector3 normal = Vector3::Cross((ring[k] - corner).normalized(),
				                                      (previous[k > 0 ? k - 1 : r - 1] - corner).normalized())
				                           .normalized();
				m_Positions[Index(a + k)] = corner;
				m_Normals[Index(a + k)] = normal;
				if (h == n - 1) {
					m_Positions[Index(b + k)] = ring[k];
					m_Normals[Index(b + k)] = normal;
				}
				int32_t* const six = triangles + k * 6;
				six[0] = a + k;
				six[1] = a + next;
				six[2] = b + next;
				six[3] = a + k;
				six[4] = b + next;
				six[5] = b + k;
			}
		}
		previousRings.swap(rings);
	}
}

void RailMeshGenerator::AssignMesh() {
	if (m_Mesh == nullptr) {
		m_Mesh = std::make_shared<Engine::Mesh>();
		m_Mesh->SetName(m_MeshName);
	}
	m_Mesh->Clear();
	// The arrays move into the mesh: a rail mesh runs to megabytes and is read from the mesh from then on.
	m_Mesh->SetVertices(std::move(m_Positions));
	m_Mesh->SetNormals(std::move(m_Normals));
	m_Mesh->SetSubMeshCount(2);
	static_assert(std::is_same_v<int32_t, int>, "the mesh takes the index arrays as they are");
	m_Mesh->SetTriangles(std::move(m_Triangles1), 0, false);
	m_Mesh->SetTriangles(std::move(m_Triangles2), 1, false);
	m_Positions.clear();
	m_Normals.clear();
	m_Triangles1.clear();
	m_Triangles2.clear();
	m_Mesh->RecalculateBounds();
}
} // namespace Mirrowick::Brenk
