#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace Tarvo::MobileToolkit::ConsentWidgets {
// The consent screens' look, shared by every template.
inline const Engine::Color BACKDROP{0.05f, 0.07f, 0.12f, 0.78f};
inline const Engine::Color CARD{0.98f, 0.97f, 0.95f, 1.0f};
inline const Engine::Color INK{0.13f, 0.14f, 0.18f, 1.0f};
inline const Engine::Color SOFT_INK{0.36f, 0.38f, 0.44f, 1.0f};
inline const Engine::Color ACCENT{0.16f, 0.62f, 0.38f, 1.0f};
inline const Engine::Color LINK{0.18f, 0.42f, 0.82f, 1.0f};
inline const Engine::Color TEXT_SHADOW{0.0f, 0.0f, 0.0f, 0.3f};
inline const Engine::Color SWITCH_OFF{0.72f, 0.73f, 0.76f, 1.0f};

/// A rectangle as fractions of its parent, lower-left then upper-right.
struct Box {
	float Left = 0.0f;
	float Bottom = 0.0f;
	float Right = 1.0f;
	float Top = 1.0f;
};

/// The full box, for an element that fills its parent.
inline constexpr Box FILL{};

struct ButtonParts {
	Engine::Handle<Engine::Button> Button;
	Engine::Handle<Engine::Image> Image;
	Engine::Handle<Engine::Shadow> Shadow;
	Engine::Handle<Engine::Text> Label;
};

/// A screen's root, inactive so the template can set its fields before anything wakes: a canvas scaled from a
/// 405x720 portrait reference (and an event system when the scene has none), behind it a dimming backdrop.
[[nodiscard]] Engine::SceneObject& ScreenRoot(std::string name, int sortingOrder);
/// A child filling box of parent.
Engine::RectTransform& Place(Engine::SceneObject& object, Engine::Transform& parent, const Box& box);
/// An empty child object placed in box.
[[nodiscard]] Engine::SceneObject& Area(Engine::Transform& parent, std::string name, const Box& box);
/// A plain coloured rectangle.
Engine::SceneObject& Panel(Engine::Transform& parent, std::string name, const Box& box, const Engine::Color& color);
[[nodiscard]] Engine::Handle<Engine::Text> Label(Engine::Transform& parent, std::string name, const Box& box,
                                                 float fontSize, const Engine::Color& color,
                                                 Engine::TextAnchor alignment = Engine::TextAnchor::MiddleLeft);
/// A coloured button with a drop shadow and a centred white label.
[[nodiscard]] ButtonParts TextButton(Engine::Transform& parent, std::string name, const Box& box,
                                     const Engine::Color& color, float fontSize);
/// Calls target's action on every click of button, for as long as target lives.
template <typename T> void BindClick(const Engine::Handle<Engine::Button>& button, T& target, void (T::*action)()) {
	if (Engine::Button* pressed = button.Get()) {
		pressed->onClick.AddListener([handle = Engine::Handle<T>(&target), action] {
			if (T* live = handle.Get()) {
				(live->*action)();
			}
		});
	}
}

/// Shows on when value holds and off otherwise; a missing one is skipped.
void ShowEither(const Engine::Handle<Engine::SceneObject>& on, const Engine::Handle<Engine::SceneObject>& off,
                bool value);

/// The split of a layout: portrait stacks in one tall card, landscape keeps a wide card with smaller text.
struct Orientation {
	std::string_view Name;
	Box Card;
	float FontScale = 1.0f;
};
inline constexpr Orientation PORTRAIT{"Portrait", {0.04f, 0.03f, 0.96f, 0.97f}, 1.0f};
inline constexpr Orientation LANDSCAPE{"Landscape", {0.18f, 0.04f, 0.82f, 0.96f}, 0.8f};
} // namespace Tarvo::MobileToolkit::ConsentWidgets
