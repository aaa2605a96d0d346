#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectPlacement.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Button;
class Camera;
class Material;
class Sprite;
class Image;
class SceneObject;
class Slider;
class Text;
class Toggle;
class Transform;
} // namespace Engine

/// The plain look the sample scenes share: a screen-sized canvas and labelled controls placed from its centre.
namespace Tarvo::Samples::SampleUi {
inline constexpr Engine::Color BACKGROUND{0.16f, 0.18f, 0.24f, 1.0f};
inline constexpr Engine::Color PANEL{0.36f, 0.3f, 0.5f, 1.0f};
inline constexpr Engine::Color ACCENT{0.27f, 0.52f, 0.86f, 1.0f};
inline constexpr Engine::Color FIELD{0.92f, 0.92f, 0.95f, 1.0f};
inline constexpr Engine::Color INK{0.08f, 0.08f, 0.1f, 1.0f};
inline constexpr Engine::Color LIGHT_INK{0.95f, 0.95f, 0.97f, 1.0f};

/// A rectangle of that size centred at (x, y) canvas units from its parent's centre.
[[nodiscard]] Engine::RectPlacement At(float x, float y, float width, float height);
/// The parent's whole rectangle.
[[nodiscard]] Engine::RectPlacement Filling();

/// The main camera, orthographic over the screen's pixels: a screen point at depth 0 lands on the plane z = 0 at
/// the same x and y.
Engine::Camera& MakePixelCamera();
/// A Standard material of that colour, new at each call.
[[nodiscard]] std::shared_ptr<Engine::Material> Coloured(const Engine::Color& colour);
/// The engine's white texture as a one-unit sprite, pivot at its centre.
[[nodiscard]] std::shared_ptr<Engine::Sprite> WhiteSquare();
/// A sprite of width x height pixels, pixel (x, y) from the bottom-left painted paint(x, y); pivot at its centre.
[[nodiscard]] std::shared_ptr<Engine::Sprite> PaintedSprite(int width, int height,
                                                            const std::function<Engine::Color(int x, int y)>& paint);
/// A canvas the size of the screen, with an event system.
Engine::SceneObject& MakeCanvas();
Engine::Text& Label(Engine::Transform& parent, const std::string& name, const Engine::RectPlacement& placement,
                    std::string_view text, float fontSize, const Engine::Color& ink = LIGHT_INK);
Engine::Image& Box(Engine::Transform& parent, const std::string& name, const Engine::RectPlacement& placement,
                   const Engine::Color& colour);
/// A coloured button named and captioned caption.
Engine::Button& MakeButton(Engine::Transform& parent, const std::string& caption, const Engine::RectPlacement& at);
/// A horizontal track with its fill, over [minValue, maxValue].
Engine::Slider& MakeSlider(Engine::Transform& parent, const std::string& name, const Engine::RectPlacement& at,
                           float minValue, float maxValue);
/// A box whose inner mark shows the state, captioned to its right.
Engine::Toggle& MakeToggle(Engine::Transform& parent, const std::string& caption, const Engine::RectPlacement& at);
} // namespace Tarvo::Samples::SampleUi
