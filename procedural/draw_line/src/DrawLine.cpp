#include "procedural/draw_line/DrawLine.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ScreenRects.h"
#include "engine/ui/Canvas.h"
#include "toolkit/controls/ControlManager.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::DrawLine {
using Controls::ControlManager;
using Engine::Vector2;
using Engine::Vector3;

void DrawLine::Awake() {
	if (!m_Camera) {
		m_Camera = Engine::Camera::main();
	}
	m_FingerPositions.clear();
}

void DrawLine::Start() {
	if (m_StandaloneControls) {
		StartControls();
	}
}

void DrawLine::Update() {
	if (m_StandaloneControls) {
		ControlManager::Instance().ManualUpdate();
	}
}

void DrawLine::OnDestroy() {
	if (Registered()) {
		ControlManager::Instance().Forget(*this);
	}
}

bool DrawLine::Registered() const {
	const std::vector<Controls::IControllable*>& receivers = ControlManager::Instance().Controllables();
	return std::find(receivers.begin(), receivers.end(), this) != receivers.end();
}

void DrawLine::StartControls() {
	ControlManager::Instance().AddControllable(*this);
}

void DrawLine::StopControls() {
	ControlManager::Instance().RemoveControllable(*this);
}

void DrawLine::ResetInputs() {
	m_InputID = -1;
}

Engine::Camera* DrawLine::ViewCamera() const {
	Engine::Camera* camera = m_Camera.Get();
	return camera != nullptr ? camera : Engine::Camera::main();
}

bool DrawLine::IsAllowed(const Vector2 position) const {
	if (!m_ScreenRegion) {
		return true;
	}
	const Engine::RectTransform& region = *m_ScreenRegion.Get();
	const Engine::Canvas* canvas = region.sceneObject().GetComponentInParent<Engine::Canvas>();
	const Engine::Camera* camera =
	    canvas != nullptr ? dynamic_cast<const Engine::Camera*>(canvas->worldCamera()) : nullptr;
	return Engine::ScreenRects::Contains(region, position, camera);
}

Vector2 DrawLine::ToWorld(const Vector2 position) const {
	const Engine::Camera* camera = ViewCamera();
	if (camera == nullptr) {
		return position;
	}
	if (camera->orthographic()) {
		const Vector3 world = camera->ScreenToWorldPoint({position.x, position.y, 0.0f});
		return {world.x, world.y};
	}
	// At depth 0 a perspective camera maps every pixel to its own position; the pixel's ray meets the drawing
	// plane z = 0 instead.
	const Engine::Ray ray = camera->ScreenPointToRay({position.x, position.y, 0.0f});
	if (std::abs(ray.direction.z) < 1e-6f) {
		return {ray.origin.x, ray.origin.y};
	}
	const Vector3 onPlane = ray.GetPoint(-ray.origin.z / ray.direction.z);
	return {onPlane.x, onPlane.y};
}

bool DrawLine::CreateLine(const Vector2 position) {
	Engine::SceneObject* line = Engine::Object::Instantiate(m_LineTemplate, &transform());
	if (line == nullptr) {
		return false;
	}
	line->transform().SetPosition(Vector3::zero);
	line->transform().SetRotation(Engine::Quaternion::identity);
	Engine::LineRenderer* renderer = line->GetComponent<Engine::LineRenderer>();
	if (renderer == nullptr) {
		Engine::Log::Write(Engine::LogType::Error,
		                   "[DrawLine] The line template \"" + m_LineTemplate + "\" has no line renderer");
		Engine::Object::Destroy(line);
		return false;
	}
	m_CurrentLine = line;
	m_LineRenderer = renderer;
	m_EdgeCollider = line->GetComponent<Engine::EdgeCollider2D>();
	if (m_Use2DCollider && !m_EdgeCollider) {
		Engine::Log::Write(Engine::LogType::Warning,
		                   "[DrawLine] The line template \"" + m_LineTemplate + "\" has no edge collider");
	}
	m_FingerPositions.clear();
	if (m_Material != nullptr) {
		renderer->SetSharedMaterial(m_Material);
	}
	const Vector2 point = ToWorld(position);
	m_FingerPositions.push_back(point);
	m_FingerPositions.push_back(point);
	if (renderer->positionCount() < 2) {
		renderer->SetPositionCount(2);
	}
	renderer->SetPosition(0, {point.x, point.y, 0.0f});
	renderer->SetPosition(1, {point.x, point.y, 0.0f});
	if (m_Use2DCollider) {
		UpdateCollider();
	}
	return true;
}

void DrawLine::NotifyInputPressed(const int inputId, const Vector2 position, float /*timeStamp*/) {
	if (m_InputID != -1 || !IsAllowed(position)) {
		return;
	}
	m_InputID = inputId;
	if (m_EraseOnNewDraw) {
		Clear();
		m_InputID = inputId;
	}
	if (!CreateLine(position)) {
		m_InputID = -1;
	}
}

void DrawLine::NotifyInputMoved(const int inputId, const Vector2 position, Vector2 /*delta*/, float /*timeStamp*/) {
	if (inputId != m_InputID || m_InputID == -1 || !IsAllowed(position)) {
		return;
	}
	Engine::LineRenderer* renderer = m_LineRenderer.Get();
	if (renderer == nullptr || m_FingerPositions.empty()) {
		return;
	}
	const Vector2 point = ToWorld(position);
	if (Vector2::Distance(point, m_FingerPositions.back()) <= MIN_POINT_DISTANCE) {
		return;
	}
	m_FingerPositions.push_back(point);
	renderer->SetPositionCount(renderer->positionCount() + 1);
	renderer->SetPosition(renderer->positionCount() - 1, {point.x, point.y, 0.0f});
	if (m_Use2DCollider) {
		UpdateCollider();
	}
}

void DrawLine::NotifyInputReleased(const int inputId, Vector2 /*position*/, float /*timeStamp*/) {
	if (inputId != m_InputID || m_InputID == -1) {
		return;
	}
	m_InputID = -1;
	if (m_EraseOnRelease) {
		Clear();
	}
}

void DrawLine::UpdateCollider() {
	if (Engine::EdgeCollider2D* collider = m_EdgeCollider.Get()) {
		collider->SetPoints(m_FingerPositions);
	}
}

void DrawLine::Clear() {
	m_InputID = -1;
	m_LineRenderer = nullptr;
	m_EdgeCollider = nullptr;
	const Engine::Transform& own = transform();
	for (int i = own.childCount() - 1; i >= 0; --i) {
		Engine::Object::Destroy(&own.GetChild(i)->sceneObject());
	}
}
} // namespace Tarvo::DrawLine
