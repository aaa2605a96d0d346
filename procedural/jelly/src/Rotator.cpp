/*
 * Turns its object in proportion to the frame time: a 0.02 s frame gives 1 degree.
 */
#include "procedural/jelly/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tarvo::JellyPhysics::Demo {
void Rotator::Update() {
	transform().Rotate(Engine::Vector3::up, DEGREES_PER_SECOND * Engine::Time::DeltaTime(), Engine::Space::World);
}
} // namespace Tarvo::JellyPhysics::Demo
