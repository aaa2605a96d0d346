/*
 * Turns the held pointer into an injection point for the fluid and then steps it, with the
 * injection first so that the same frame's step picks it up.
 */
#include "procedural/fluids/NSFluidsControls.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"

#include <limits>
#include <optional>

namespace Tarvo::NavierStokesFluids {
namespace {
// The left mouse button wins over touches; of several touches only the first counts.
std::optional<Engine::Vector2> HeldPointer() {
	const Engine::InputDevice& device = Engine::Input::Device();
	if (device.GetMouseButton(Engine::MouseButton::Left)) {
		return device.MousePosition();
	}
	if (device.TouchCount() > 0) {
		return device.Touches().front().position;
	}
	return std::nullopt;
}
} // namespace

void NSFluidsControls::Update() {
	NSFluids* fluids = m_NsFluids.Get();
	if (fluids == nullptr) {
		return;
	}
	const Engine::Camera* camera = m_Camera.Get();
	const std::optional<Engine::Vector2> pointer = HeldPointer();
	Engine::RaycastHit hit;
	if (pointer && camera != nullptr &&
	    Engine::Physics::Raycast(camera->ScreenPointToRay({pointer->x, pointer->y, 0.0f}), hit,
	                             std::numeric_limits<float>::infinity(), m_HitMask)) {
		const Engine::Bounds bounds = hit.collider->bounds();
		const Engine::Vector3 size = bounds.size();
		// Measured from the centre in units of the bounds' size: x 3 with centre 2 and size 4
		// gives 0.25.
		fluids->InjectDyeAt({(hit.point.x - bounds.center.x) / size.x, (hit.point.z - bounds.center.z) / size.z});
	}
	fluids->ManualUpdate();
}
} // namespace Tarvo::NavierStokesFluids
