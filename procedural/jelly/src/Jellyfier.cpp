/*
 * Keeps one spring per mesh vertex and writes the moved positions back to the mesh every frame.
 * Awake finds the mesh, Start records its vertices as the rest shape, and Update steps the
 * springs; collisions and outside presses only change velocities, which the next Update turns into
 * movement.
 */
#include "procedural/jelly/Jellyfier.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <cstddef>
#include <string>

namespace Tarvo::JellyPhysics {
using Engine::Vector3;

void Jellyfier::Awake() {
	meshFilter = sceneObject().GetComponent<Engine::MeshFilter>();
	if (Engine::MeshFilter* filter = meshFilter.Get()) {
		mesh = filter->mesh();
	}
}

void Jellyfier::Start() {
	// Both lists are refilled together because Update uses one index for the two and relies on
	// equal lengths.
	jellyVertices.clear();
	currentMeshVertices.clear();
	if (mesh == nullptr) {
		return;
	}
	const std::vector<Vector3>& vertices = mesh->vertices();
	jellyVertices.reserve(vertices.size());
	for (std::size_t i = 0; i < vertices.size(); ++i) {
		jellyVertices.emplace_back(static_cast<int>(i), vertices[i], vertices[i], Vector3::zero);
	}
	currentMeshVertices = vertices;
}

bool Jellyfier::SettingsUsable() {
	// Zero is accepted and merely switches the spring or the damping off.
	if (bounceSpeed >= 0.0f && stiffness >= 0.0f) {
		return true;
	}
	if (!m_ReportedSettings) {
		m_ReportedSettings = true;
		Engine::Log::Write(Engine::LogType::Error, "[Jellyfier] " + sceneObject().name() +
		                                               " keeps its mesh at rest: bounceSpeed " +
		                                               std::to_string(bounceSpeed) + " and stiffness " +
		                                               std::to_string(stiffness) + " must not be negative");
	}
	return false;
}

void Jellyfier::Update() {
	// The mesh is tested first, so an object without one does not report its settings.
	if (mesh == nullptr || !SettingsUsable()) {
		return;
	}
	for (std::size_t i = 0; i < jellyVertices.size(); ++i) {
		JellyVertex& vertex = jellyVertices[i];
		vertex.UpdateVelocity(bounceSpeed);
		vertex.Settle(stiffness);
		vertex.Move();
		currentMeshVertices[i] = vertex.GetCurrentVertexPosition();
	}
	mesh->SetVertices(currentMeshVertices);
	// Bounds and normals depend on the vertex positions and would be stale after the write above.
	mesh->RecalculateBounds();
	mesh->RecalculateNormals();
	// Tangents come from uv0; a mesh without it would warn every frame for nothing.
	if (mesh->uv().size() == currentMeshVertices.size() && !currentMeshVertices.empty()) {
		mesh->RecalculateTangents();
	}
}

void Jellyfier::ApplyPressureToPoint(const Vector3& point, const float pressure) {
	for (JellyVertex& vertex : jellyVertices) {
		vertex.ApplyPressureToVertex(transform(), point, pressure);
	}
}

void Jellyfier::OnCollisionEnter(const Engine::Collision& collision) {
	const Engine::Rigidbody* body = sceneObject().GetComponent<Engine::Rigidbody>();
	const float speedSquared = body != nullptr ? body->velocity().sqrMagnitude() : 0.0f;
	for (const Engine::ContactPoint& contact : collision.contacts()) {
		// The pressure grows with the square of the speed: fall force 10 at speed 3 gives 10 x (1
		// + 9) = 100.
		const float pressure = fallForce * (1.0f + speedSquared);
		ApplyPressureToPoint(contact.point + contact.point * friction, pressure);
	}
}
} // namespace Tarvo::JellyPhysics
