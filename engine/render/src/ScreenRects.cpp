#include "engine/render/ScreenRects.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {
bool ScreenRects::Contains(const RectTransform& rect, const Vector2 screenPoint, const Camera* camera) {
	// The line of sight through the pixel meets the rectangle's plane in one point, tested in the rectangle's frame.
	const Ray sight = camera != nullptr ? camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f})
	                                    : Ray{{screenPoint.x, screenPoint.y, 0.0f}, Vector3::forward};
	const Vector3& origin = sight.origin;
	const Vector3& direction = sight.direction;
	const Vector3 normal = rect.forward();
	const float along = Vector3::Dot(direction, normal);
	if (std::abs(along) < 1e-6f) {
		return false;
	}
	const float distance = Vector3::Dot(rect.position() - origin, normal) / along;
	if (camera != nullptr && distance < 0.0f) {
		return false;
	}
	const Vector3 local = rect.InverseTransformPoint(origin + direction * distance);
	return rect.rect().Contains({local.x, local.y});
}
} // namespace Engine
