/*
 * Picks the active cameras and converts points between world, viewport (0..1 across the camera's
 * rectangle) and screen pixels. The conversions build on two things: pixelRect(), which gives the
 * aspect ratio and the screen offsets, and the pair of view and projection matrices. Screen
 * variants go through viewport space, so the projection maths sits in one place. Results are
 * computed on each call, so a resized target or a moved transform shows up at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Scalar.h"
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
Camera* Camera::main() {
	for (Camera* camera : Object::FindAllOfType<Camera>()) {
		if (camera->isActiveAndEnabled()) {
			return camera;
		}
	}
	return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
	std::vector<Camera*> cameras = Object::FindAllOfType<Camera>();
	std::erase_if(cameras, [](const Camera* camera) { return !camera->isActiveAndEnabled(); });
	// Lower depth comes first; the stable sort leaves cameras of equal depth in the order the
	// search found them.
	std::stable_sort(cameras.begin(), cameras.end(),
	                 [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
	return cameras;
}

void Camera::SetFieldOfView(const float degrees) {
	// At 180 degrees the tangent of the half angle has no finite value, and at 0 the view has no
	// height.
	m_FieldOfView = std::clamp(degrees, 1.0f, 179.0f);
}

// Edges are rounded rather than the size, so rectangles that share an edge meet without gap or
// overlap: split at 0.5 on a 101 pixel target, both round 50.5 to 51, giving widths 51 and 50.
Rect Camera::pixelRect() const {
	const float targetWidth = static_cast<float>(m_Target ? m_Target->width() : SceneRenderer::ScreenWidth());
	const float targetHeight = static_cast<float>(m_Target ? m_Target->height() : SceneRenderer::ScreenHeight());
	const float xMin = std::clamp(m_Rect.xMin(), 0.0f, 1.0f);
	const float yMin = std::clamp(m_Rect.yMin(), 0.0f, 1.0f);
	const float xMax = std::clamp(m_Rect.xMax(), 0.0f, 1.0f);
	const float yMax = std::clamp(m_Rect.yMax(), 0.0f, 1.0f);
	return Rect::MinMaxRect(std::round(xMin * targetWidth), std::round(yMin * targetHeight),
	                        std::round(xMax * targetWidth), std::round(yMax * targetHeight));
}

int Camera::pixelWidth() const {
	return static_cast<int>(pixelRect().width);
}

int Camera::pixelHeight() const {
	return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
	const Rect pixels = pixelRect();
	// An empty rectangle counts as square, which avoids a division by zero.
	return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

// Position and rotation only: scaling the camera's object must not scale the view.
Matrix4x4 Camera::worldToCameraMatrix() const {
	// The engine's cameras look along +Z; GL's eye space looks along -Z.
	const Matrix4x4 cameraToWorld = Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one);
	return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
	if (m_CustomProjection) {
		return *m_CustomProjection;
	}
	if (m_Orthographic) {
		const float halfWidth = m_OrthographicSize * aspect();
		return Matrix4x4::Ortho(-halfWidth, halfWidth, -m_OrthographicSize, m_OrthographicSize, m_Near, m_Far);
	}
	return Matrix4x4::Perspective(m_FieldOfView, aspect(), m_Near, m_Far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
	const Vector3 eye = worldToCameraMatrix().MultiplyPoint3x4(position);
	const Vector4 clip = projectionMatrix() * Vector4(eye.x, eye.y, eye.z, 1.0f);
	// A point in the eye plane of a perspective view has w = 0; dividing by 1 instead keeps the
	// result finite.
	const float w = clip.w != 0.0f ? clip.w : 1.0f;
	return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -eye.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
	return ViewportToScreenPoint(WorldToViewportPoint(position));
}

// z is the distance along the camera's forward axis. With a 90 degree field of view, aspect 2 and
// z = 10, half the height is 10, so viewport (1, 0.5) lands 20 to the right of the axis.
Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
	const float ndcX = position.x * 2.0f - 1.0f;
	const float ndcY = position.y * 2.0f - 1.0f;
	float halfHeight = m_OrthographicSize;
	if (!m_Orthographic) {
		halfHeight = position.z * std::tan(m_FieldOfView * 0.5f * Scalar::Deg2Rad);
	}
	const Vector3 local{ndcX * halfHeight * aspect(), ndcY * halfHeight, position.z};
	return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
	return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

// The z of the argument is ignored. The ray starts on the near plane, not at the camera's
// position.
Ray Camera::ViewportPointToRay(const Vector3& position) const {
	const Vector3 nearPoint = ViewportToWorldPoint({position.x, position.y, m_Near});
	const Vector3 farPoint = ViewportToWorldPoint({position.x, position.y, m_Far});
	return {nearPoint, farPoint - nearPoint};
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
	return ViewportPointToRay(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
	const Rect pixels = pixelRect();
	return {(position.x - pixels.x) / std::max(pixels.width, 1.0f),
	        (position.y - pixels.y) / std::max(pixels.height, 1.0f), position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
	const Rect pixels = pixelRect();
	return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}
} // namespace Engine
