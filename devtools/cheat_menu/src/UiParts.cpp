/*
 * Small builders for the menu's rectangles. FromLeft and Stretched work out a placement, Child
 * turns one into a new object, and Box and Label call Child and then add and set up a single
 * component on it.
 */
#include "UiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Cheats::UiParts {
Placement FromLeft(const float x, const Engine::Vector2& size) {
	// Anchors and pivot all lie on the left edge at mid-height, so x is the gap to that edge: x 10
	// with width 80 spans 10 to 90.
	return {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, size};
}

// For example, insets 10, 20, 30, 40 give position (-10, 10) and size (-40, -60); in a 200 x 100
// parent the child is 160 x 40 and spans 10 to 170 across.
Placement Stretched(const float left, const float top, const float right, const float bottom) {
	// Offsets from the stretched anchors: the size shrinks by both insets, the centre moves by their difference.
	return {{0.0f, 0.0f},
	        {1.0f, 1.0f},
	        {0.5f, 0.5f},
	        {(left - right) / 2.0f, (bottom - top) / 2.0f},
	        {-(left + right), -(top + bottom)}};
}

Engine::RectTransform& Child(Engine::Transform& parent, const std::string_view name, const Placement& placement) {
	// Size comes before position here, the reverse of Placement; both are Vector2, so a swap would
	// still compile.
	return Engine::CreateRect(
	    std::string(name), parent,
	    {placement.AnchorMin, placement.AnchorMax, placement.Pivot, placement.Size, placement.Position});
}

Engine::Image& Box(Engine::Transform& parent, const std::string_view name, const Placement& placement,
                   const Engine::Color& color) {
	Engine::Image& image = Child(parent, name, placement).sceneObject().AddComponent<Engine::Image>();
	image.SetColor(color);
	return image;
}

Engine::Text& Label(Engine::Transform& parent, const std::string_view name, const Placement& placement,
                    const std::string_view text, const float fontSize, const Engine::TextAnchor alignment) {
	Engine::Text& label = Child(parent, name, placement).sceneObject().AddComponent<Engine::Text>();
	label.SetText(text);
	label.SetFontSize(fontSize);
	label.SetAlignment(alignment);
	// Lets a pointer hit pass through the text to the control beneath it.
	label.SetRaycastTarget(false);
	return label;
}
} // namespace Tarvo::Cheats::UiParts
