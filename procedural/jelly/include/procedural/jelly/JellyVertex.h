#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Tarvo::JellyPhysics {
/// One mesh vertex as a damped spring around its rest position, in the mesh's local units; steps use the frame time.
class JellyVertex {
public:
	JellyVertex(int index, const Engine::Vector3& initialPosition, const Engine::Vector3& currentPosition,
	            const Engine::Vector3& velocity);

	/// Pulls the velocity back toward the rest position.
	void UpdateVelocity(float bounceSpeed);
	/// Damps the velocity by 1 - stiffness x frame time, never below a full stop.
	void Settle(float stiffness);
	/// Pushes the vertex away from positionObject (a world point) brought into transformObject's frame; a vertex
	/// on that very point has no direction and is left alone.
	void ApplyPressureToVertex(const Engine::Transform& transformObject, const Engine::Vector3& positionObject,
	                           float pressure);
	/// Moves by the velocity over the frame time.
	void Move();

	[[nodiscard]] Engine::Vector3 GetCurrentDisplacement() const {
		return currentVertexPosition - initialVertexPosition;
	}
	[[nodiscard]] const Engine::Vector3& GetCurrentVelocity() const { return currentVelocity; }
	[[nodiscard]] const Engine::Vector3& GetCurrentVertexPosition() const { return currentVertexPosition; }
	void SetCurrentVertexPosition(const Engine::Vector3& position) { currentVertexPosition = position; }
	[[nodiscard]] int GetVerticeIndex() const { return verticeIndex; }

private:
	int verticeIndex;
	Engine::Vector3 initialVertexPosition;
	Engine::Vector3 currentVertexPosition;
	Engine::Vector3 currentVelocity;
};
} // namespace Tarvo::JellyPhysics
