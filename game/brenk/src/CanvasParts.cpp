/*
 * Builds the basic pieces of the interface from rectangles anchored to their parents. Area creates
 * the bare rectangle, and the other builders add a text, an image or a button on top of it. Screen
 * and Dialog combine these into a hidden full-size layer and a titled panel, and Call turns a
 * manager's method into a click handler.
 */
#include "CanvasParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectPlacement.h"

#include <utility>

namespace Mirrowick::Brenk::Detail {
// The box is regrouped into a lower-left and an upper-right corner: 0.05, 0.6, 0.95, 0.95 becomes
// (0.05, 0.6) and (0.95, 0.95).
Engine::SceneObject& Area(Engine::Transform& parent, std::string name, const Box& box) {
	return Engine::CreateRect(std::move(name), parent, {{box.Left, box.Bottom}, {box.Right, box.Top}}).sceneObject();
}

Engine::Text& Label(Engine::Transform& parent, std::string name, const Box& box, const std::string_view text,
                    const float size, const Engine::Color& color) {
	Engine::Text& label = Area(parent, std::move(name), box).AddComponent<Engine::Text>();
	label.SetText(text);
	label.SetFontSize(size);
	label.SetColor(color);
	label.SetAlignment(Engine::TextAnchor::MiddleCenter);
	// A caption lies over its button, so it must not catch the press meant for the image below.
	label.SetRaycastTarget(false);
	return label;
}

Engine::SceneObject& Patch(Engine::Transform& parent, std::string name, const Box& box, const Engine::Color& color) {
	Engine::SceneObject& object = Area(parent, std::move(name), box);
	Engine::Image& image = object.AddComponent<Engine::Image>();
	image.SetColor(color);
	image.SetRaycastTarget(false);
	return object;
}

Engine::SceneObject& Button(Engine::Transform& parent, std::string name, const Box& box, const std::string_view text,
                            const Engine::Color& color, std::function<void()> onClick) {
	Engine::SceneObject& object = Area(parent, std::move(name), box);
	object.AddComponent<Engine::Image>().SetColor(color);
	object.AddComponent<Engine::Button>().onClick.AddListener(std::move(onClick));
	// The empty box falls back to its defaults of 0, 0, 1, 1, so the caption covers the whole
	// button.
	static_cast<void>(Label(object.transform(), "Text", {}, text, 26.0f));
	return object;
}

std::function<void()> Call(InterfaceManager& screens, void (InterfaceManager::*operation)()) {
	return [target = Engine::Handle<InterfaceManager>(&screens), operation] {
		if (InterfaceManager* const manager = target.Get()) {
			(manager->*operation)();
		}
	};
}

Engine::SceneObject& Screen(Engine::Transform& root, std::string name) {
	Engine::SceneObject& screen = Area(root, std::move(name), {});
	screen.SetActive(false);
	return screen;
}

Engine::Transform& Dialog(Engine::SceneObject& screen, const std::string_view title, const Engine::Color& titleColor,
                          const Box& box) {
	// The panel is the returned parent for further content, whose boxes are then fractions of the
	// panel rather than of the screen. The title takes its height from 0.6 to 0.95, which leaves
	// the part below free.
	Engine::SceneObject& panel = Area(screen.transform(), "Panel", box);
	panel.AddComponent<Engine::Image>().SetColor(PANEL);
	static_cast<void>(Label(panel.transform(), "Title", {0.05f, 0.6f, 0.95f, 0.95f}, title, 40.0f, titleColor));
	return panel.transform();
}
} // namespace Mirrowick::Brenk::Detail
