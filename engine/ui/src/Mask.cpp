/*
 * Limits drawing and hits to the rectangles of enabled masks. ClipRect intersects those found from
 * the given transform up to the root, itself included, and PassesMasks tests a point against the
 * result. A shared counter rises whenever a mask is enabled or disabled, so a stored value shows
 * whether that state has changed.
 */
#include "engine/ui/Mask.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {
std::uint64_t s_StateVersion = 0;
} // namespace

std::uint64_t Mask::StateVersion() {
	return s_StateVersion;
}

void Mask::OnEnable() {
	++s_StateVersion;
}

void Mask::OnDisable() {
	++s_StateVersion;
}

namespace {
// Gives the upright box around the corners, so a rotated mask clips to its bounds, not its true
// shape.
Rect WorldRectOf(const Mask& mask) {
	const std::array<Vector3, 4> corners = RectTransform::Of(mask).GetWorldCorners();
	float xMin = corners[0].x;
	float xMax = corners[0].x;
	float yMin = corners[0].y;
	float yMax = corners[0].y;
	for (const Vector3& corner : corners) {
		xMin = std::min(xMin, corner.x);
		xMax = std::max(xMax, corner.x);
		yMin = std::min(yMin, corner.y);
		yMax = std::max(yMax, corner.y);
	}
	return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}
} // namespace

bool Mask::PassesMasks(const Transform& transform, const Vector3& worldPoint) {
	const std::optional<Rect> clip = ClipRect(transform);
	return !clip || (worldPoint.x >= clip->xMin() && worldPoint.x <= clip->xMax() && worldPoint.y >= clip->yMin() &&
	                 worldPoint.y <= clip->yMax());
}

std::optional<Rect> Mask::ClipRect(const Transform& transform) {
	std::optional<Rect> clip;
	for (const Transform* at = &transform; at != nullptr; at = at->parent()) {
		const Mask* mask = at->sceneObject().GetComponent<Mask>();
		if (mask == nullptr || !mask->enabled()) {
			continue;
		}
		const Rect open = WorldRectOf(*mask);
		if (!clip) {
			clip = open;
			continue;
		}
		const float xMin = std::max(clip->xMin(), open.xMin());
		const float yMin = std::max(clip->yMin(), open.yMin());
		// Masks that do not overlap collapse to zero size instead of a negative one: 0 to 10 with
		// 20 to 30 gives 20 to 20.
		clip = Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(clip->xMax(), open.xMax())),
		                        std::max(yMin, std::min(clip->yMax(), open.yMax())));
	}
	return clip;
}
} // namespace Engine
