/*
 * Switches layers in a camera's culling mask by name, sets its lens from horizontal sizes, and
 * converts between world and screen points. The camera itself takes vertical sizes, so the
 * horizontal setters divide by the aspect ratio first.
 */
#include "foundations/engine_extensions/CameraExtensions.h"

#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <stdexcept>

namespace Tarvo::EngineExtensions {
namespace {
// Turns a layer name into its single mask bit: layer 5 gives 1 << 5, which is 32. An empty name
// throws before the mask is touched.
int CullingBit(const std::string_view maskName) {
	if (maskName.empty()) {
		throw std::invalid_argument("maskName");
	}
	// An unknown name answers -1, which lands on bit 31.
	return 1 << (Engine::LayerMask::NameToLayer(maskName) & 31);
}
} // namespace

void CameraExtensions::AddCulling(Engine::Camera& c, const std::string_view maskName) {
	c.SetCullingMask(c.cullingMask() | CullingBit(maskName));
}

void CameraExtensions::RemoveCulling(Engine::Camera& c, const std::string_view maskName) {
	// The complement has just this layer's bit cleared, so the other layers keep their state.
	c.SetCullingMask(c.cullingMask() & ~CullingBit(maskName));
}

Engine::Vector2 CameraExtensions::GetNormalizedScreenPosition(const Engine::Camera& camera,
                                                              const Engine::Vector3& position) {
	const Engine::Vector3 screen = camera.WorldToScreenPoint(position);
	// At a pixel width of 1920, a screen x of 480 gives 0.25. The depth in screen.z is dropped.
	return {screen.x / static_cast<float>(camera.pixelWidth()), screen.y / static_cast<float>(camera.pixelHeight())};
}

void CameraExtensions::SetHorizontalFOV(Engine::Camera& camera, const float fov) {
	// The aspect ratio relates lengths, not angles, so the conversion goes through the tangent.
	// With a fov of 90 and an aspect of 2, halfWidth is 1, the half height 0.5, and the vertical
	// angle about 53.13 degrees.
	const float halfWidth = std::tan(fov * Engine::Scalar::Deg2Rad / 2.0f);
	camera.SetFieldOfView(2.0f * std::atan(halfWidth / camera.aspect()) * Engine::Scalar::Rad2Deg);
}

void CameraExtensions::SetHorizontalOrthographicSize(Engine::Camera& camera, const float size) {
	camera.SetOrthographicSize(size / camera.aspect());
}

Engine::Vector3 CameraExtensions::GetWorldPositionOnPlane(const Engine::Camera& c,
                                                          const Engine::Vector3& screenPosition,
                                                          const float distanceFromCamera) {
	const Engine::Ray ray = c.ScreenPointToRay(screenPosition);
	const Engine::Vector3 normal = c.transform().forward();
	// The plane faces the camera, so distanceFromCamera is depth along forward and not length
	// along the ray. If the ray starts at the camera and facing is 0.5, a distance of 10 gives an
	// enter of 20.
	const Engine::Vector3 onPlane = c.transform().position() + normal * distanceFromCamera;
	const float facing = Engine::Vector3::Dot(ray.direction, normal);
	// A ray nearly parallel to the plane would divide by almost 0; it gets 0 instead, and the
	// result is the ray's origin.
	const float enter = std::abs(facing) < 1e-6f ? 0.0f : Engine::Vector3::Dot(onPlane - ray.origin, normal) / facing;
	return ray.origin + ray.direction * enter;
}
} // namespace Tarvo::EngineExtensions
