#pragma once

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
/// Turns one Bezier rail path into parallel tubes: the first (thick) tube is sub-mesh 0, the side tubes sub-mesh 1.
/// The mesh is built in the path's curve coordinates, which are the path object's own frame for a path authored
/// in it, so every copy of a brick model can share the one mesh its model gets on first use.
class RailMeshGenerator : public Engine::Behaviour {
public:
	/// Reads the authored fields; "m_BezierPath" and "m_MeshFilter" name objects under this one ("" for itself).
	static void FromJson(const Engine::Json& json, RailMeshGenerator& generator);

	/// Computes the mesh and places a copy of the library's rail-mesh holder with it under the current level's
	/// PathMesh transform; without a level or holder the mesh stays in m_Mesh only, with a warning.
	void BuildMesh();
	/// Samples the path, appends its last curve point when the samples stop short of it, builds and assigns.
	[[nodiscard]] std::shared_ptr<Engine::Mesh> ComputeMesh();
	/// Appends point with normal unless the list already ends there; true when it appended.
	static bool TryAddVector(std::vector<Engine::Vector3>& points, std::vector<Engine::Vector3>& normals,
	                         const Engine::Vector3& point, const Engine::Vector3& normal);
	/// Fills the vertex, normal and both index arrays from the samples and their up directions; fewer than two
	/// samples leave the arrays zero-filled.
	void BuildMesh(const std::vector<Engine::Vector3>& positions, const std::vector<Engine::Vector3>& normals);
	/// m_Resolution points of a circle of radius round center in the plane of right and up.
	[[nodiscard]] std::vector<Engine::Vector3> BuildCircle(const Engine::Vector3& center, const Engine::Vector3& right,
	                                                       const Engine::Vector3& up, float radius) const;
	/// Hands the arrays over to m_Mesh (they are empty afterwards): two sub-meshes, bounds recomputed.
	void AssignMesh();
	/// The mesh shared by this generator and every copy of it, computed by the first that asks, in the path's own
	/// frame; given to m_MeshFilter too.
	[[nodiscard]] std::shared_ptr<Engine::Mesh> SharedMesh();

	[[nodiscard]] const std::string& MeshName() const { return m_MeshName; }
	[[nodiscard]] Engine::MeshFilter* MeshFilter() const { return m_MeshFilter.Get(); }
	[[nodiscard]] const std::vector<Engine::Vector3>& Positions() const { return m_Positions; }
	[[nodiscard]] const std::vector<Engine::Vector3>& Normals() const { return m_Normals; }
	[[nodiscard]] const std::vector<int32_t>& Triangles1() const { return m_Triangles1; }
	[[nodiscard]] const std::vector<int32_t>& Triangles2() const { return m_Triangles2; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	float m_SmallRadius = 0.5f;
	float m_BigRadius = 1.0f;
	int32_t m_Resolution = 5;
	int32_t m_BezierPathResolution = 20;
	float m_BezierPointsSpacing = 0.01f;
	Engine::Handle<Tarvo::Bezier::BezierPath> m_BezierPath;
	Engine::Handle<Engine::MeshFilter> m_MeshFilter;
	Engine::Handle<Engine::LineRenderer> m_LineRenderer;
	std::vector<Engine::Vector3> m_Offsets{Engine::Vector3{0.0f, 0.0f, 0.0f}, Engine::Vector3{4.0f, 0.0f, 0.0f}};
	std::string m_MeshName = "Mesh";

protected:
	void Start() override;

private:
	struct RingAngles {
		std::vector<float> Cosines;
		std::vector<float> Sines;
	};
	[[nodiscard]] static RingAngles MakeRingAngles(int resolution);
	static void FillCircle(Engine::Vector3* points, const RingAngles& angles, const Engine::Vector3& center,
	                       const Engine::Vector3& right, const Engine::Vector3& up, float radius);
	void ResolveAuthoredReferences();

	std::shared_ptr<Engine::Mesh> m_Mesh;
	std::vector<Engine::Vector3> m_Positions;
	std::vector<Engine::Vector3> m_Normals;
	std::vector<int32_t> m_Triangles1;
	std::vector<int32_t> m_Triangles2;
	// One slot for a generator and its copies (a copied brick model shares it): the model's mesh is built once.
	std::shared_ptr<std::shared_ptr<Engine::Mesh>> m_SharedMesh = std::make_shared<std::shared_ptr<Engine::Mesh>>();
	std::string m_BezierPathName;
	std::string m_MeshFilterName;
};
} // namespace Mirrowick::Brenk
