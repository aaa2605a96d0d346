/*
 * Offers one entry point for changing a single coordinate or colour channel of a component, scene
 * object or material. Each call returns a small accessor by value that refers to the target and
 * holds no copy of the property, so a get reads the current value and a set writes at once.
 * Transform, image and sprite accessors hold a handle, which does not keep the target alive; a
 * material accessor shares ownership instead.
 */
#pragma once

#include "foundations/quick_access/QuickColor.h"
#include "foundations/quick_access/QuickTransform.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Engine {
class Component;
class SceneObject;
} // namespace Engine

namespace Tarvo::QuickAccess {
/// Accessors that change one coordinate or colour channel of a property without rebuilding the whole value.
class QuickAccess {
public:
	[[nodiscard]] static QuickTransformPosition position(const Engine::Component& c);
	[[nodiscard]] static QuickTransformPosition position(const Engine::SceneObject& o);
	[[nodiscard]] static QuickTransformLocalPosition localPosition(const Engine::Component& c);
	[[nodiscard]] static QuickTransformLocalPosition localPosition(const Engine::SceneObject& o);
	[[nodiscard]] static QuickTransformLocalRotation localRotation(const Engine::Component& c);
	[[nodiscard]] static QuickTransformLocalRotation localRotation(const Engine::SceneObject& o);
	[[nodiscard]] static QuickTransformRotation rotation(const Engine::Component& c);
	[[nodiscard]] static QuickTransformRotation rotation(const Engine::SceneObject& o);
	[[nodiscard]] static QuickTransformLocalScale localScale(const Engine::Component& c);
	[[nodiscard]] static QuickTransformLocalScale localScale(const Engine::SceneObject& o);
	/// None, with a warning, when the object's transform is not a UI rectangle.
	[[nodiscard]] static std::optional<QuickTransformAnchoredPosition> anchoredPosition(const Engine::Component& c);
	[[nodiscard]] static std::optional<QuickTransformAnchoredPosition> anchoredPosition(const Engine::SceneObject& o);
	[[nodiscard]] static QuickImageColor color(Engine::Image& image);
	[[nodiscard]] static QuickSpriteRendererColor color(Engine::SpriteRenderer& spriteRenderer);
	// Looks the property name up on each call, so keep the accessor when setting the same colour
	// often.
	[[nodiscard]] static QuickMaterialColor color(std::shared_ptr<Engine::Material> material,
	                                              std::string_view colorName);
};
} // namespace Tarvo::QuickAccess
