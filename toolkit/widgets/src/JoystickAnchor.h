#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Widgets::Detail {
/// The world point of child's anchor inside area: area's world corners weighted by the child's minimum anchor.
[[nodiscard]] inline Engine::Vector2 AnchorInside(const Engine::RectTransform& area,
                                                  const Engine::RectTransform& child) {
	const auto corners = area.GetWorldCorners();
	return {corners[0].x + (corners[2].x - corners[0].x) * child.anchorMin().x,
	        corners[0].y + (corners[1].y - corners[0].y) * child.anchorMin().y};
}
} // namespace Tarvo::Widgets::Detail
