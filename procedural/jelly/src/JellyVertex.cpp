/*
 * Advances one damped spring by explicit steps scaled with the frame time. Per frame the owner
 * calls UpdateVelocity, Settle and Move in that order, so the position moves with the velocity
 * just pulled and damped; pressure only adds to the velocity.
 */
#include "procedural/jelly/JellyVertex.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Tarvo::JellyPhysics {
using Engine::Time;
using Engine::Vector3;

JellyVertex::JellyVertex(const int index, const Vector3& initialPosition, const Vector3& currentPosition,
                         const Vector3& velocity)
    : verticeIndex(index), initialVertexPosition(initialPosition), currentVertexPosition(currentPosition),
      currentVelocity(velocity) {}

void JellyVertex::UpdateVelocity(const float bounceSpeed) {
	currentVelocity = currentVelocity - GetCurrentDisplacement() * bounceSpeed * Time::DeltaTime();
}

void JellyVertex::Settle(const float stiffness) {
	// A long frame would turn the factor negative and make every frame swing wider; it stops the vertex instead.
	currentVelocity = currentVelocity * std::max(0.0f, 1.0f - stiffness * Time::DeltaTime());
}

void JellyVertex::ApplyPressureToVertex(const Engine::Transform& transformObject, const Vector3& positionObject,
                                        const float pressure) {
	const Vector3 distance = currentVertexPosition - transformObject.InverseTransformPoint(positionObject);
	// The zero check keeps a vertex on the pressed point from being normalised, which has no
	// defined direction.
	const Vector3 direction = distance.sqrMagnitude() > 0.0f ? distance.normalized() : Vector3::zero;
	// The push fades with the squared local distance: full pressure near 0, a fifth at distance 2.
	currentVelocity = currentVelocity + direction * (pressure / (1.0f + distance.sqrMagnitude())) * Time::DeltaTime();
}

void JellyVertex::Move() {
	currentVertexPosition = currentVertexPosition + currentVelocity * Time::DeltaTime();
}
} // namespace Tarvo::JellyPhysics
