#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace Engine {
class Image;
class RectTransform;
class Transform;
} // namespace Engine

namespace Tarvo::Cheats::UiParts {
/// Where a child rectangle sits in its parent: anchors, pivot, anchored position and size.
struct Placement {
	Engine::Vector2 AnchorMin{0.5f, 0.5f};
	Engine::Vector2 AnchorMax{0.5f, 0.5f};
	Engine::Vector2 Pivot{0.5f, 0.5f};
	Engine::Vector2 Position;
	Engine::Vector2 Size{100.0f, 100.0f};
};

/// A placement of size at x canvas units from the left edge of the parent, centred vertically.
[[nodiscard]] Placement FromLeft(float x, const Engine::Vector2& size);
/// A placement covering the parent, less the insets (left, top, right, bottom).
[[nodiscard]] Placement Stretched(float left, float top, float right, float bottom);

/// A new child object with a rectangle placed in parent.
Engine::RectTransform& Child(Engine::Transform& parent, std::string_view name, const Placement& placement);
/// A new child filled with colour.
Engine::Image& Box(Engine::Transform& parent, std::string_view name, const Placement& placement,
                   const Engine::Color& color);
/// A new child label.
Engine::Text& Label(Engine::Transform& parent, std::string_view name, const Placement& placement, std::string_view text,
                    float fontSize, Engine::TextAnchor alignment);
} // namespace Tarvo::Cheats::UiParts
