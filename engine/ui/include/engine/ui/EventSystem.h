#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace Engine {
class Graphic;

/// Turns this frame's touches into pointer events on the UI, in its Update: down, up and click, enter and exit,
/// begin drag, drag and end drag. The first enabled event system is the current one.
class EventSystem : public Behaviour {
public:
	/// Pixels a pointer moves from its press before a drag begins.
	static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;

	/// The first enabled event system, or null.
	[[nodiscard]] static EventSystem* current();
	/// Graphics hit at the screen point (pixels, origin bottom-left), front-most first: canvases by sorting order,
	/// within a canvas later-drawn elements first; canvas groups that block no raycasts hide their subtree.
	[[nodiscard]] static std::vector<Graphic*> RaycastAll(const Vector2& screenPoint);
	/// As RaycastAll, into results (cleared first), so a caller polling every frame reuses its storage.
	static void RaycastAll(const Vector2& screenPoint, std::vector<Graphic*>& results);
	/// Whether the pointer with this id was over a UI element when this system last processed it.
	[[nodiscard]] bool IsPointerOverSceneObject(int pointerId) const;
	/// The element selected by the last press: the first selectable control at or above what it hit; null after a
	/// press on nothing selectable, or once that element is destroyed.
	[[nodiscard]] SceneObject* currentSelectedObject() const { return m_CurrentSelected.Get(); }
	void SetSelectedObject(SceneObject* selected) { m_CurrentSelected = selected; }
	[[nodiscard]] float pixelDragThreshold() const { return m_DragThreshold; }
	void SetPixelDragThreshold(const float pixels) { m_DragThreshold = pixels; }

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void Update() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void ProcessPress(PointerEventData& pointer, const Handle<SceneObject>& hit);
	void ProcessMove(PointerEventData& pointer);
	void ProcessRelease(PointerEventData& pointer, const Handle<SceneObject>& hit, bool canceled);
	void ProcessHover(PointerEventData& pointer, const Handle<SceneObject>& hit);
	void SelectOnPress(SceneObject* hit);

	// The enabled systems, so that finding the current one does not walk every component each frame.
	static inline std::vector<Handle<EventSystem>> s_Enabled;

	std::map<int, PointerEventData> m_Pointers;
	std::vector<Graphic*> m_Hits;
	float m_DragThreshold = DEFAULT_DRAG_THRESHOLD;
	Handle<SceneObject> m_CurrentSelected;
};
} // namespace Engine
