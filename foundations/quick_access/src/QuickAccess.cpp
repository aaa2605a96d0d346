/*
 * Builds the accessors that callers use to change one coordinate or channel. The transform
 * functions take the transform from a component or scene object and wrap it in the accessor type
 * for the wanted property; no coordinate is read or written until the accessor is used.
 * anchoredPosition alone can come back empty, while the colour functions wrap the target they are
 * given.
 */
#include "foundations/quick_access/QuickAccess.h"

#include "foundations/core/Debug.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::QuickAccess {
QuickTransformPosition QuickAccess::position(const Engine::Component& c) {
	return QuickTransformPosition(c.transform());
}

QuickTransformPosition QuickAccess::position(const Engine::SceneObject& o) {
	return QuickTransformPosition(o.transform());
}

QuickTransformLocalPosition QuickAccess::localPosition(const Engine::Component& c) {
	return QuickTransformLocalPosition(c.transform());
}

QuickTransformLocalPosition QuickAccess::localPosition(const Engine::SceneObject& o) {
	return QuickTransformLocalPosition(o.transform());
}

QuickTransformLocalRotation QuickAccess::localRotation(const Engine::Component& c) {
	return QuickTransformLocalRotation(c.transform());
}

QuickTransformLocalRotation QuickAccess::localRotation(const Engine::SceneObject& o) {
	return QuickTransformLocalRotation(o.transform());
}

QuickTransformRotation QuickAccess::rotation(const Engine::Component& c) {
	return QuickTransformRotation(c.transform());
}

QuickTransformRotation QuickAccess::rotation(const Engine::SceneObject& o) {
	return QuickTransformRotation(o.transform());
}

QuickTransformLocalScale QuickAccess::localScale(const Engine::Component& c) {
	return QuickTransformLocalScale(c.transform());
}

QuickTransformLocalScale QuickAccess::localScale(const Engine::SceneObject& o) {
	return QuickTransformLocalScale(o.transform());
}

std::optional<QuickTransformAnchoredPosition> QuickAccess::anchoredPosition(const Engine::Component& c) {
	// Forwarded rather than repeated, so the check and its warning exist once, in the overload
	// below.
	return anchoredPosition(c.sceneObject());
}

std::optional<QuickTransformAnchoredPosition> QuickAccess::anchoredPosition(const Engine::SceneObject& o) {
	// The cast of a pointer gives null for a transform of another type; casting a reference would
	// raise instead.
	auto* rect = dynamic_cast<Engine::RectTransform*>(&o.transform());
	if (rect == nullptr) {
		Debug::LogWarning("[QuickAccess] " + o.name() + " has no UI rectangle");
		return std::nullopt;
	}
	return QuickTransformAnchoredPosition(*rect);
}

QuickImageColor QuickAccess::color(Engine::Image& image) {
	return QuickImageColor(image);
}

QuickSpriteRendererColor QuickAccess::color(Engine::SpriteRenderer& spriteRenderer) {
	return QuickSpriteRendererColor(spriteRenderer);
}

// The shared pointer is moved on to the accessor, which keeps the material alive; the name is
// needed only during this call.
QuickMaterialColor QuickAccess::color(std::shared_ptr<Engine::Material> material, const std::string_view colorName) {
	return QuickMaterialColor(std::move(material), colorName);
}
} // namespace Tarvo::QuickAccess
