#pragma once

#include "engine/core/Fwd.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Engine {
class RectTransform;

/// Where a rectangle sits in its parent. Two anchors alone ({{0, 0}, {1, 1}}) stretch it between them with no
/// margin.
struct RectPlacement {
	Vector2 AnchorMin{0.5f, 0.5f};
	Vector2 AnchorMax{0.5f, 0.5f};
	Vector2 Pivot{0.5f, 0.5f};
	Vector2 Size{0.0f, 0.0f};
	Vector2 Position{0.0f, 0.0f};
};

/// Gives object a rectangle placed as said, under parent when there is one.
RectTransform& PlaceRect(SceneObject& object, Transform* parent, const RectPlacement& placement);
/// A new object of that name whose rectangle is placed as said under parent.
RectTransform& CreateRect(std::string name, Transform& parent, const RectPlacement& placement);
} // namespace Engine
