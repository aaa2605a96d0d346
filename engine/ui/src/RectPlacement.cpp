/*
 * Adds a RectTransform to a new or given object and applies a whole placement to it.
 */
#include "engine/ui/RectPlacement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
RectTransform& PlaceRect(SceneObject& object, Transform* parent, const RectPlacement& placement) {
	RectTransform& rect = object.AddComponent<RectTransform>();
	// The parent is set first, because anchored positions are turned into local ones against the
	// parent's rectangle.
	if (parent != nullptr) {
		rect.SetParent(parent, false);
	}
	rect.SetAnchorMin(placement.AnchorMin);
	rect.SetAnchorMax(placement.AnchorMax);
	rect.SetPivot(placement.Pivot);
	rect.SetSizeDelta(placement.Size);
	rect.SetAnchoredPosition(placement.Position);
	return rect;
}

RectTransform& CreateRect(std::string name, Transform& parent, const RectPlacement& placement) {
	return PlaceRect(SceneObject::Create(std::move(name)), &parent, placement);
}
} // namespace Engine
