#pragma once

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace Tarvo::Widgets::Testing {
/// A rectangle under parent, anchored at anchor (both corners), pivoted in its centre.
inline Engine::RectTransform& Rectangle(const std::string& name, Engine::Transform& parent,
                                        const Engine::Vector2& anchorMin, const Engine::Vector2& anchorMax,
                                        const Engine::Vector2& size, const Engine::Vector2& position = {}) {
	Engine::SceneObject& object = Engine::SceneObject::Create(name);
	Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
	rect.SetParent(&parent, false);
	rect.SetAnchorMin(anchorMin);
	rect.SetAnchorMax(anchorMax);
	rect.SetPivot({0.5f, 0.5f});
	rect.SetSizeDelta(size);
	rect.SetAnchoredPosition(position);
	return rect;
}

/// An overlay canvas over a screen of width x height pixels, with an event system reading scripted touches.
struct TouchScreen {
	Engine::ScriptedInput& Script;
	Engine::Canvas& Canvas;

	TouchScreen(const int width, const int height)
	    : Script(MakeScript(width, height)),
	      Canvas(Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>()) {
		Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
	}

private:
	static Engine::ScriptedInput& MakeScript(const int width, const int height) {
		Engine::Screen::Device().SetSize(width, height);
		return Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	}
};
} // namespace Tarvo::Widgets::Testing
