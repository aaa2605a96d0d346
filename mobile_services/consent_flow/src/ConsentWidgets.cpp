/*
 * Builds the pieces the consent templates are made of. A template starts from ScreenRoot, which
 * gives an inactive canvas already sized for the device, and hangs areas, coloured panels, labels
 * and buttons below it. Panel, Label and TextButton all go through Area, so Place alone decides
 * how a Box becomes a rectangle. Parents must exist before their children, since each helper
 * attaches its object at once.
 */
#include "ConsentWidgets.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

#include <utility>

namespace Tarvo::MobileToolkit::ConsentWidgets {
Engine::SceneObject& ScreenRoot(std::string name, const int sortingOrder) {
	Engine::SceneObject& root = Engine::SceneObject::Create(std::move(name));
	root.SetActive(false);
	Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
	canvas.SetSortingOrder(sortingOrder);
	Engine::CanvasScaler& scaler = root.AddComponent<Engine::CanvasScaler>();
	scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
	scaler.SetReferenceResolution({405.0f, 720.0f});
	scaler.SetMatchWidthOrHeight(0.5f);
	// Sized as the canvas will fit it, so what is laid out inside is placed against its final rectangle.
	const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()),
	                             static_cast<float>(Engine::Screen::height())};
	Engine::RectTransform& rect = Engine::RectTransform::Of(root.transform());
	// The scale factor converts pixels to canvas units. On a 1080x1920 screen both ratios to the
	// reference are about 2.67, so the root becomes 405x720 units.
	rect.SetSizeDelta(screen / scaler.ScaleFactorFor(screen));
	// A screen shown before the scene made its own event system must still take presses.
	if (Engine::EventSystem::current() == nullptr) {
		root.AddComponent<Engine::EventSystem>();
	}
	root.AddComponent<Engine::Image>().SetColor(BACKDROP);
	return root;
}

Engine::RectTransform& Place(Engine::SceneObject& object, Engine::Transform& parent, const Box& box) {
	Engine::RectTransform& rect = Engine::RectTransform::Of(object.transform());
	rect.SetParent(&parent, false);
	rect.SetAnchorMin({box.Left, box.Bottom});
	rect.SetAnchorMax({box.Right, box.Top});
	// With no extra size and no offset the rectangle lies exactly on its anchors and follows its
	// parent's size. In a 405-unit wide parent, Left 0.04 and Right 0.96 span 16.2 to 388.8, a
	// width of 372.6.
	rect.SetSizeDelta({0.0f, 0.0f});
	rect.SetAnchoredPosition({0.0f, 0.0f});
	return rect;
}

Engine::SceneObject& Area(Engine::Transform& parent, std::string name, const Box& box) {
	Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
	Place(object, parent, box);
	return object;
}

Engine::SceneObject& Panel(Engine::Transform& parent, std::string name, const Box& box, const Engine::Color& color) {
	Engine::SceneObject& object = Area(parent, std::move(name), box);
	object.AddComponent<Engine::Image>().SetColor(color);
	return object;
}

Engine::Handle<Engine::Text> Label(Engine::Transform& parent, std::string name, const Box& box, const float fontSize,
                                   const Engine::Color& color, const Engine::TextAnchor alignment) {
	Engine::Text& text = Area(parent, std::move(name), box).AddComponent<Engine::Text>();
	text.SetFontSize(fontSize);
	text.SetColor(color);
	text.SetAlignment(alignment);
	// Labels take no part in hit testing, so a press on a button's caption reaches the button
	// below it.
	text.SetRaycastTarget(false);
	return Engine::Handle<Engine::Text>(&text);
}

ButtonParts TextButton(Engine::Transform& parent, std::string name, const Box& box, const Engine::Color& color,
                       const float fontSize) {
	Engine::SceneObject& object = Panel(parent, std::move(name), box, color);
	Engine::Shadow& shadow = object.AddComponent<Engine::Shadow>();
	shadow.SetEffectDistance({0.0f, -3.0f});
	ButtonParts parts;
	parts.Button = Engine::Handle<Engine::Button>(&object.AddComponent<Engine::Button>());
	// Panel has already added this image; it is looked up rather than added again, so the handle
	// refers to the graphic that carries the button's colour.
	parts.Image = Engine::Handle<Engine::Image>(object.GetComponent<Engine::Image>());
	parts.Shadow = Engine::Handle<Engine::Shadow>(&shadow);
	parts.Label =
	    Label(object.transform(), "Text", FILL, fontSize, Engine::Color::white, Engine::TextAnchor::MiddleCenter);
	return parts;
}
void ShowEither(const Engine::Handle<Engine::SceneObject>& on, const Engine::Handle<Engine::SceneObject>& off,
                const bool value) {
	// Each side is resolved separately, so a switch with just one of the two objects still shows
	// and hides it correctly.
	if (Engine::SceneObject* object = on.Get()) {
		object->SetActive(value);
	}
	if (Engine::SceneObject* object = off.Get()) {
		object->SetActive(!value);
	}
}
} // namespace Tarvo::MobileToolkit::ConsentWidgets
