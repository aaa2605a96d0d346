#pragma once

#include "game/brenk/InterfaceManager.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>

// The placeholder look of the screens built in code: boxes anchored in fractions of their parent, labels and
// buttons over them.
namespace Mirrowick::Brenk::Detail {
inline const Engine::Color PANEL{0.08f, 0.12f, 0.22f, 0.82f};
inline const Engine::Color GO{0.16f, 0.72f, 0.38f, 1.0f};
inline const Engine::Color STOP{0.86f, 0.3f, 0.26f, 1.0f};
inline const Engine::Color NEUTRAL{0.22f, 0.45f, 0.85f, 1.0f};
inline const Engine::Color GOLD{1.0f, 0.8f, 0.22f, 1.0f};
inline const Engine::Color REWARDED{0.95f, 0.55f, 0.12f, 1.0f};
inline const Engine::Color DIMMED{0.4f, 0.4f, 0.45f, 1.0f};

/// Anchors in fractions of the parent: left, bottom, right, top.
struct Box {
	float Left = 0.0f;
	float Bottom = 0.0f;
	float Right = 1.0f;
	float Top = 1.0f;
};

/// An empty interface object filling box of parent.
Engine::SceneObject& Area(Engine::Transform& parent, std::string name, const Box& box);
/// A centred label that takes no press.
Engine::Text& Label(Engine::Transform& parent, std::string name, const Box& box, std::string_view text, float size,
                    const Engine::Color& color = Engine::Color::white);
/// A coloured area of box that takes no press.
Engine::SceneObject& Patch(Engine::Transform& parent, std::string name, const Box& box, const Engine::Color& color);
/// A coloured button with its caption; its object.
Engine::SceneObject& Button(Engine::Transform& parent, std::string name, const Box& box, std::string_view text,
                            const Engine::Color& color, std::function<void()> onClick);
/// The screen manager's operation, through a handle: a press after the manager is gone does nothing.
std::function<void()> Call(InterfaceManager& screens, void (InterfaceManager::*operation)());
/// A full-screen screen of one state, hidden until its state shows it.
Engine::SceneObject& Screen(Engine::Transform& root, std::string name);
/// A framed message under screen, its title in the upper part; the panel's transform.
Engine::Transform& Dialog(Engine::SceneObject& screen, std::string_view title, const Engine::Color& titleColor,
                          const Box& box = {0.08f, 0.3f, 0.92f, 0.7f});
} // namespace Mirrowick::Brenk::Detail
