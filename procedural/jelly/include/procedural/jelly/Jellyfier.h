#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "procedural/jelly/JellyVertex.h"

#include <memory>
#include <vector>

namespace Tarvo::JellyPhysics {
/// Makes its object's mesh wobble: each vertex springs back to its rest position, collisions and presses push
/// vertices away from the pressed point, and the deformed vertices are written to the object's own mesh every frame.
/// The four settings start as -1 placeholders; while the bounce speed or the stiffness is negative the mesh stays
/// at rest and the fault is reported once.
class Jellyfier : public Engine::Behaviour {
public:
	/// Presses at a world point with the given pressure; takes effect in the next frame's move.
	void ApplyPressureToPoint(const Engine::Vector3& point, float pressure);

	[[nodiscard]] float GetFallForce() const { return fallForce; }
	void SetFallForce(const float value) { fallForce = value; }
	[[nodiscard]] float GetStiffness() const { return stiffness; }
	void SetStiffness(const float value) { stiffness = value; }
	[[nodiscard]] float GetBounceSpeed() const { return bounceSpeed; }
	void SetBounceSpeed(const float value) { bounceSpeed = value; }
	[[nodiscard]] float GetFriction() const { return friction; }
	void SetFriction(const float value) { friction = value; }

	[[nodiscard]] const std::vector<JellyVertex>& JellyVertices() const { return jellyVertices; }

	void OnCollisionEnter(const Engine::Collision& collision) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void Start() override;
	void Update() override;

private:
	[[nodiscard]] bool SettingsUsable();

	float bounceSpeed = -1.0f;
	float fallForce = -1.0f;
	float stiffness = -1.0f;
	float friction = 0.1f;

	Engine::Handle<Engine::MeshFilter> meshFilter;
	std::shared_ptr<Engine::Mesh> mesh;
	std::vector<JellyVertex> jellyVertices;
	std::vector<Engine::Vector3> currentMeshVertices;
	bool m_ReportedSettings = false;
};
} // namespace Tarvo::JellyPhysics
