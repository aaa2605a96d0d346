#include "procedural/marching_squares/MarchingSquaresDebugControls.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundations/core/Debug.h"

#include <algorithm>

namespace Tarvo::MarchingSquares::Demo {
namespace {
constexpr float RAY_LENGTH = 20.0f;
constexpr float LINE_SECONDS = 0.5f;
} // namespace

void MarchingSquaresDebugControls::Awake() {
	m_DepthComponent = GetComponent<MarchingSquaresDepth>();
}

void MarchingSquaresDebugControls::Update() {
	MarchingSquaresGrid* grid = m_Grid.Get();
	Engine::Camera* camera = Engine::Camera::main();
	if (grid == nullptr || camera == nullptr || !Engine::Input::GetMouseButton(Engine::MouseButton::Left)) {
		return;
	}
	const Engine::Vector2 mouse = Engine::Input::MousePosition();
	const Engine::Ray ray = camera->ScreenPointToRay({mouse.x, mouse.y, 0.0f});
	Engine::RaycastHit hit;
	if (!Engine::Physics::Raycast(ray, hit, RAY_LENGTH)) {
		Debug::DrawLine(ray.origin, ray.direction * RAY_LENGTH, Engine::Color::red, LINE_SECONDS);
		return;
	}
	Debug::DrawLine(ray.origin, hit.point, Engine::Color::green, LINE_SECONDS);
	if (m_DigMethod == DigMethod::Circle) {
		grid->Dig(hit.point, m_CircleRadius);
	} else {
		grid->Dig(hit.point, m_RectangleSize, std::clamp(m_RectangleRotation, -180.0f, 180.0f));
	}
	grid->UpdateGrid();
}
} // namespace Tarvo::MarchingSquares::Demo
