/*
 * Turns a held left button into a press by casting a ray from the main camera through the pointer.
 * Button, camera, hit and jelly are checked in that order, and the first one missing ends the
 * frame without a press.
 */
#include "procedural/jelly/JellyToucher.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "procedural/jelly/Jellyfier.h"

#include <limits>

namespace Tarvo::JellyPhysics {
void JellyToucher::Update() {
	if (!Engine::Input::Device().GetMouseButton(Engine::MouseButton::Left)) {
		return;
	}
	const Engine::Camera* camera = Engine::Camera::main();
	if (camera == nullptr) {
		return;
	}
	const Engine::Vector2 mouse = Engine::Input::Device().MousePosition();
	Engine::RaycastHit hit;
	if (!Engine::Physics::Raycast(camera->ScreenPointToRay({mouse.x, mouse.y, 0.0f}), hit,
	                              std::numeric_limits<float>::infinity())) {
		return;
	}
	// The Jellyfier has to sit on the same object as the collider that was hit.
	if (Jellyfier* jelly = hit.collider->sceneObject().GetComponent<Jellyfier>()) {
		jelly->ApplyPressureToPoint(hit.point, jelly->GetFallForce());
	}
}
} // namespace Tarvo::JellyPhysics
