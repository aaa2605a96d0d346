#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace Engine {
class Camera;
}

namespace Tarvo::EngineExtensions {
/// Helpers on cameras: culling by layer name, screen fractions, horizontal view locks and screen-to-plane points.
class CameraExtensions {
public:
	/// Sets the bit (layer index AND 31) of the layer named maskName; an unknown name takes bit 31. Throws
	/// std::invalid_argument for an empty name.
	static void AddCulling(Engine::Camera& c, std::string_view maskName);
	/// Clears that bit; the same error for an empty name.
	static void RemoveCulling(Engine::Camera& c, std::string_view maskName);
	/// The screen point of position divided by the pixel width and height.
	[[nodiscard]] static Engine::Vector2 GetNormalizedScreenPosition(const Engine::Camera& camera,
	                                                                 const Engine::Vector3& position);
	/// Sets the vertical field of view giving this horizontal one (degrees) at the camera's aspect.
	static void SetHorizontalFOV(Engine::Camera& camera, float fov);
	/// Orthographic size = size / aspect.
	static void SetHorizontalOrthographicSize(Engine::Camera& camera, float size);
	/// Where the ray through the screen point meets the plane facing the camera distanceFromCamera ahead; the point
	/// at the distance the plane test gives even when the ray misses it (0 when parallel).
	[[nodiscard]] static Engine::Vector3
	GetWorldPositionOnPlane(const Engine::Camera& c, const Engine::Vector3& screenPosition, float distanceFromCamera);
};
} // namespace Tarvo::EngineExtensions
