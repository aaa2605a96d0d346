#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace Engine {
class SceneObject;

/// One pointer (a finger or the mouse) as the event system tracks it across frames.
struct PointerEventData {
	int pointerId = 0;
	/// Screen pixels, origin bottom-left.
	Vector2 position;
	Vector2 delta;
	Vector2 pressPosition;
	/// The front-most element under the pointer in this frame.
	Handle<SceneObject> pointerCurrentRaycast;
	/// The element the pointer is over (it received the enter event).
	Handle<SceneObject> pointerEnter;
	/// The element that took the press (its down handler), kept until release.
	Handle<SceneObject> pointerPress;
	/// The element being dragged.
	Handle<SceneObject> pointerDrag;
	bool eligibleForClick = false;
	bool dragging = false;
	/// Whether the pointer must move the event system's threshold before a drag begins; reset at every press.
	bool useDragThreshold = true;
	/// Set by a handler that wants the event to stop at it; the event system ignores it otherwise.
	bool used = false;
};
} // namespace Engine
