/*
 * Turns the touches of each frame into pointer events on UI objects. Update raycasts every touch,
 * takes the frontmost hit and runs the hover, press, move and release steps its phase calls for.
 * The steps share one PointerEventData per finger, kept in m_Pointers until the finger lifts,
 * which is how a release knows what was pressed or dragged. Only the system chosen by current()
 * does this work. Objects are kept as handles and read again after handlers have run, since a
 * handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include "ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <set>

namespace Engine {
namespace {
// Handles, not pointers: an enter or exit handler may destroy any part of either chain while it is walked.
std::vector<Handle<Transform>> AncestorsOf(SceneObject* object) {
	// The chain starts with the object itself and ends at its root; a null object gives an empty
	// chain.
	std::vector<Handle<Transform>> chain;
	for (Transform* node = object != nullptr ? &object->transform() : nullptr; node != nullptr; node = node->parent()) {
		chain.emplace_back(node);
	}
	return chain;
}

bool Contains(const std::vector<Handle<Transform>>& chain, const Handle<Transform>& node) {
	return std::find(chain.begin(), chain.end(), node) != chain.end();
}
} // namespace

EventSystem* EventSystem::current() {
	// Systems gone without being disabled (an engine reset) leave dead handles behind.
	std::erase_if(s_Enabled, [](const Handle<EventSystem>& system) { return system.Get() == nullptr; });
	EventSystem* first = nullptr;
	for (const Handle<EventSystem>& handle : s_Enabled) {
		EventSystem* const system = handle.Get();
		// The lowest instance ID wins, so the choice does not depend on the order in which systems
		// were enabled.
		if (system->isActiveAndEnabled() && (first == nullptr || system->GetInstanceID() < first->GetInstanceID())) {
			first = system;
		}
	}
	return first;
}

std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& screenPoint) {
	std::vector<Graphic*> results;
	RaycastAll(screenPoint, results);
	return results;
}

void EventSystem::RaycastAll(const Vector2& screenPoint, std::vector<Graphic*>& results) {
	results.clear();
	for (Canvas* canvas : Canvas::RootCanvasesFrontToBack()) {
		if (canvas->renderMode() == RenderMode::WorldSpace) {
			continue;
		}
		const Vector3 point = canvas->ScreenToCanvasPlane(screenPoint);
		const std::vector<Handle<Graphic>>& drawOrder = canvas->GraphicsInDrawOrder();
		// Drawn last means on top, so walking backwards puts the frontmost graphic first in the
		// results, and Update can simply take the front one.
		for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
			Graphic* graphic = it->Get();
			if (graphic != nullptr && graphic->Raycast(point)) {
				results.push_back(graphic);
			}
		}
	}
}

bool EventSystem::IsPointerOverSceneObject(const int pointerId) const {
	const auto found = m_Pointers.find(pointerId);
	// This reads the hit stored by Update and casts no new ray. A finger that is unknown or has
	// lifted gives false, as does one whose hit object has been destroyed since.
	return found != m_Pointers.end() && found->second.pointerCurrentRaycast.Get() != nullptr;
}

void EventSystem::Update() {
	if (current() != this) {
		return;
	}
	std::set<int> seen;
	for (const Touch& touch : Input::touches()) {
		seen.insert(touch.fingerId);
		PointerEventData& pointer = m_Pointers[touch.fingerId];
		pointer.pointerId = touch.fingerId;
		pointer.position = touch.position;
		pointer.delta = touch.deltaPosition;
		pointer.used = false;
		RaycastAll(touch.position, m_Hits);
		// Each step reads the hit again: a handler of the step before may have destroyed it.
		const Handle<SceneObject> hit = m_Hits.empty() ? nullptr : &m_Hits.front()->sceneObject();
		pointer.pointerCurrentRaycast = hit;
		switch (touch.phase) {
		case TouchPhase::Began:
			// Hover goes first, so an object gets its enter event before the press.
			ProcessHover(pointer, hit);
			ProcessPress(pointer, hit);
			break;
		case TouchPhase::Moved:
		case TouchPhase::Stationary:
			ProcessHover(pointer, hit);
			ProcessMove(pointer);
			break;
		case TouchPhase::Ended:
		case TouchPhase::Canceled:
			// A finger may lift at a new position, so the last stretch of movement can still start
			// or continue a drag before the release ends it.
			ProcessMove(pointer);
			ProcessRelease(pointer, hit, touch.phase == TouchPhase::Canceled);
			// Finger ids can come back for later touches, which then start from a fresh entry.
			m_Pointers.erase(touch.fingerId);
			break;
		}
	}
	// Fingers that are no longer reported, even without an Ended or Canceled phase, lose their
	// entry here.
	std::erase_if(m_Pointers, [&seen](const auto& entry) { return !seen.contains(entry.first); });
}

void EventSystem::OnEnable() {
	s_Enabled.emplace_back(this);
}

void EventSystem::OnDisable() {
	std::erase(s_Enabled, Handle<EventSystem>(this));
	m_Pointers.clear();
}

void EventSystem::ProcessPress(PointerEventData& pointer, const Handle<SceneObject>& hit) {
	pointer.pressPosition = pointer.position;
	pointer.eligibleForClick = true;
	pointer.dragging = false;
	// Set before OnInitializePotentialDrag is called, so that a handler can turn the threshold off
	// for this press and have the drag start at the first movement.
	pointer.useDragThreshold = true;
	SceneObject* pressed = Detail::ExecuteHierarchy<IPointerDownHandler>(
	    hit.Get(), [&pointer](IPointerDownHandler& handler) { handler.OnPointerDown(pointer); });
	// An element that only wants clicks still takes the press, so its click can be matched on release.
	const Handle<SceneObject> pressedHandle = pressed;
	pointer.pointerPress =
	    pressedHandle ? pressedHandle : Handle<SceneObject>(Detail::GetEventHandler<IPointerClickHandler>(hit.Get()));
	// The drag target is looked up separately and may differ from the pressed object: a button
	// inside a draggable area takes the press while the area takes the drag.
	pointer.pointerDrag = Detail::GetEventHandler<IDragHandler>(hit.Get());
	if (SceneObject* dragged = pointer.pointerDrag.Get()) {
		Detail::Execute<IInitializePotentialDragHandler>(
		    *dragged, [&pointer](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer); });
	}
	SelectOnPress(hit.Get());
}

void EventSystem::SelectOnPress(SceneObject* hit) {
	// A press with no Selectable at or above the hit clears the selection.
	m_CurrentSelected = Detail::GetEventHandler<Selectable>(hit);
}

void EventSystem::ProcessMove(PointerEventData& pointer) {
	SceneObject* dragged = pointer.pointerDrag.Get();
	if (dragged == nullptr) {
		return;
	}
	if (!pointer.dragging) {
		const float threshold = pointer.useDragThreshold ? m_DragThreshold : 0.0f;
		// With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10
		// away, but not yet at (105, 108). The equality test matters when the threshold is 0: a
		// resting finger would otherwise start a drag.
		if (pointer.position == pointer.pressPosition ||
		    Vector2::Distance(pointer.pressPosition, pointer.position) < threshold) {
			return;
		}
		// Set before the handlers run, so they see a drag under way and OnBeginDrag comes once per
		// drag.
		pointer.dragging = true;
		Detail::Execute<IBeginDragHandler>(*dragged, [&pointer](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
		// A drag taken by another element than the press cancels the press and its click.
		if (SceneObject* pressed = pointer.pointerPress.Get(); pressed != nullptr && pressed != dragged) {
			// An object that takes both the press and the drag does not come here, so it can still
			// be clicked on release.
			Detail::Execute<IPointerUpHandler>(*pressed, [&pointer](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
			pointer.eligibleForClick = false;
			pointer.pointerPress = nullptr;
		}
	}
	// The target is read again because OnBeginDrag may have destroyed it. The first OnDrag follows
	// in the same frame as OnBeginDrag.
	if (SceneObject* still = pointer.pointerDrag.Get()) {
		Detail::Execute<IDragHandler>(*still, [&pointer](IDragHandler& h) { h.OnDrag(pointer); });
	}
}

void EventSystem::ProcessRelease(PointerEventData& pointer, const Handle<SceneObject>& hit, const bool canceled) {
	if (SceneObject* pressed = pointer.pointerPress.Get()) {
		Detail::Execute<IPointerUpHandler>(*pressed, [&pointer](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
		// OnPointerUp may have destroyed the pressed object, so it is read again before the click.
		SceneObject* pressedNow = pointer.pointerPress.Get();
		// A click needs the pressed object to be the click handler found under the finger now:
		// sliding off a button before lifting gives it the up event but no click.
		if (!canceled && pointer.eligibleForClick && pressedNow != nullptr &&
		    pressedNow == Detail::GetEventHandler<IPointerClickHandler>(hit.Get())) {
			Detail::Execute<IPointerClickHandler>(*pressedNow,
			                                      [&pointer](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
		}
	}
	// Without the dragging test, a press that never passed the threshold would get an end without
	// a begin.
	if (SceneObject* dragged = pointer.pointerDrag.Get(); dragged != nullptr && pointer.dragging) {
		Detail::Execute<IEndDragHandler>(*dragged, [&pointer](IEndDragHandler& h) { h.OnEndDrag(pointer); });
	}
	// Cleared before the hover step, so exit handlers no longer see a press or a drag.
	pointer.pointerPress = nullptr;
	pointer.pointerDrag = nullptr;
	pointer.dragging = false;
	// A finger that lifts leaves whatever it was over.
	ProcessHover(pointer, Handle<SceneObject>());
}

void EventSystem::ProcessHover(PointerEventData& pointer, const Handle<SceneObject>& hit) {
	SceneObject* target = hit.Get();
	if (pointer.pointerEnter.Get() == target) {
		return;
	}
	// Moving from C in A/B/C to D in A/D exits C, then B, and enters D. A is in both chains and
	// gets neither event, and the first shared ancestor ends each walk because everything above it
	// is shared too.
	const std::vector<Handle<Transform>> oldChain = AncestorsOf(pointer.pointerEnter.Get());
	const std::vector<Handle<Transform>> newChain = AncestorsOf(target);
	for (const Handle<Transform>& node : oldChain) {
		if (Contains(newChain, node)) {
			break;
		}
		if (Transform* live = node.Get()) {
			Detail::Execute<IPointerExitHandler>(live->sceneObject(),
			                                     [&pointer](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
		}
	}
	// Changed between the two walks: exit handlers still see the old object in pointerEnter, enter
	// handlers the new one.
	pointer.pointerEnter = hit;
	for (const Handle<Transform>& node : newChain) {
		if (Contains(oldChain, node)) {
			break;
		}
		if (Transform* live = node.Get()) {
			Detail::Execute<IPointerEnterHandler>(live->sceneObject(),
			                                      [&pointer](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
		}
	}
}
} // namespace Engine
