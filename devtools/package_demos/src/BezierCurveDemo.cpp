/*
 * Samples the path component on its own object once and creates a sphere object for each point
 * that comes back. The markers share one mesh and one material, and they do not follow the path if
 * it changes later.
 */
#include "devtools/package_demos/BezierCurveDemo.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Shader.h"

namespace Tarvo::Bezier::Demo {
void BezierCurveDemo::Start() {
	BezierPath* const path = sceneObject().GetComponent<BezierPath>();
	if (path == nullptr) {
		return;
	}
	const std::shared_ptr<BezierPath::PointsData> points = path->CalculateEvenlySpacedPoints(m_Spacing, m_Resolution);
	const std::shared_ptr<Engine::Mesh> sphere = Engine::PrimitiveMesh::Sphere();
	const auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
	for (const Engine::Vector3& point : points->Points) {
		Engine::SceneObject& marker = Engine::SceneObject::Create("Sphere");
		marker.transform().SetPosition(point);
		// The size follows the spacing so that neighbours stay distinct: a spacing of 0.4 gives a
		// scale of 0.2.
		marker.transform().SetLocalScale(Engine::Vector3::one * (m_Spacing * 0.5f));
		marker.AddComponent<Engine::MeshFilter>().SetMesh(sphere);
		marker.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(material);
	}
}
} // namespace Tarvo::Bezier::Demo
