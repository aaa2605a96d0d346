/*
 * Turns mouse input into edits of the grid and an orbit of the camera. Each frame Update reads the
 * wheel, then either drags the orbit (left Alt held) or edits, and places the camera last. An edit
 * only marks chunks, so UpdateGrid follows it to re-mesh them. If there is no main camera when the
 * object wakes there is no orbit, but edits still look the camera up afresh.
 */
#include "procedural/marching_cubes/MarchingCubesDebugControls.h"

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::MarchingCubes::Demo {
using Engine::Input;
using Engine::MouseButton;
using Engine::Vector3;

namespace {
constexpr float RAY_LENGTH = 20.0f;
constexpr float LINE_SECONDS = 0.5f;
} // namespace

float MarchingCubesDebugControls::LargestWorldSize() const {
	const MarchingCubesGrid* grid = m_Grid.Get();
	if (grid == nullptr) {
		return 0.0f;
	}
	const Vector3& size = grid->WorldSize();
	return std::max({size.x, size.y, size.z});
}

void MarchingCubesDebugControls::Awake() {
	Engine::Camera* camera = Engine::Camera::main();
	if (camera == nullptr) {
		Debug::LogWarning("[Marching Cubes] No main camera to orbit");
		return;
	}
	m_CameraTransform = camera->transform();
	if (const MarchingCubesGrid* grid = m_Grid.Get()) {
		camera->transform().LookAt(grid->GetCenter());
	}
	// Replaces the default distance of 10: a grid whose longest side is 1 starts at 2, and Update
	// keeps the wheel between 0 and 4.
	m_SphericalCoordinates.z = 2.0f * LargestWorldSize();
}

void MarchingCubesDebugControls::Update() {
	MarchingCubesGrid* grid = m_Grid.Get();
	if (grid == nullptr) {
		return;
	}
	const float largest = LargestWorldSize();
	m_SphericalCoordinates.z =
	    std::clamp(m_SphericalCoordinates.z + Input::MouseScrollDelta().y * -0.2f, 0.0f, 4.0f * largest);
	if (Input::GetKey(Engine::KeyCode::LeftAlt)) {
		if (Input::GetMouseButtonDown(MouseButton::Left)) {
			// Starting from the press keeps the first motion at zero; otherwise the orbit would
			// jump by the way the mouse went since the last drag.
			m_PreviousMousePosition = Input::MousePosition();
		}
		if (Input::GetMouseButton(MouseButton::Left)) {
			const Engine::Vector2 motion = Input::MousePosition() - m_PreviousMousePosition;
			m_SphericalCoordinates.x += motion.x * 0.3f;
			// Stopping short of 90 degrees keeps the view direction from running parallel to the
			// up axis.
			m_SphericalCoordinates.y = std::clamp(m_SphericalCoordinates.y - motion.y * 0.3f, -89.9f, 89.9f);
			m_PreviousMousePosition = Input::MousePosition();
		}
	} else {
		if (Input::GetMouseButton(MouseButton::Left)) {
			EditAtMouse(true);
		}
		if (Input::GetMouseButton(MouseButton::Right)) {
			EditAtMouse(false);
		}
		if (Input::GetMouseButton(MouseButton::Middle)) {
			grid->Fill(Vector3::zero, m_Radius);
			grid->UpdateGrid();
		}
	}
	PlaceCamera();
}

void MarchingCubesDebugControls::PlaceCamera() {
	Engine::Transform* camera = m_CameraTransform.Get();
	const MarchingCubesGrid* grid = m_Grid.Get();
	if (camera == nullptr || grid == nullptr) {
		return;
	}
	Vector3 center = grid->GetCenter();
	// An emptied grid has no mesh box to average, so its centre is not a number; the camera then
	// orbits the origin.
	if (std::isnan(center.x)) {
		center = Vector3::zero;
	}
	const Engine::Quaternion turn = Engine::Quaternion::AngleAxis(m_SphericalCoordinates.x, Vector3::up) *
	                                Engine::Quaternion::AngleAxis(m_SphericalCoordinates.y, Vector3::right);
	camera->SetPosition(center + turn * Vector3::back * m_SphericalCoordinates.z);
	camera->LookAt(center);
}

void MarchingCubesDebugControls::EditAtMouse(const bool dig) {
	Engine::Camera* camera = Engine::Camera::main();
	MarchingCubesGrid* grid = m_Grid.Get();
	if (camera == nullptr || grid == nullptr) {
		return;
	}
	const Engine::Vector2 mouse = Input::MousePosition();
	const Engine::Ray ray = camera->ScreenPointToRay(Vector3{mouse.x, mouse.y, 0.0f});
	Engine::RaycastHit hit;
	if (!Engine::Physics::Raycast(ray, hit, RAY_LENGTH)) {
		Debug::DrawLine(ray.origin, ray.direction * RAY_LENGTH, Engine::Color::red, LINE_SECONDS);
		return;
	}
	Debug::DrawLine(ray.origin, hit.point, Engine::Color::green, LINE_SECONDS);
	if (dig) {
		grid->Dig(hit.point, m_Radius);
	} else {
		grid->Fill(hit.point, m_Radius);
	}
	// Re-meshing at once also renews the colliders, so the next frame's ray meets the changed
	// surface.
	grid->UpdateGrid();
}
} // namespace Tarvo::MarchingCubes::Demo
