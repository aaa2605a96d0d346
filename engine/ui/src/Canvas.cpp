/*
 * Keeps a root screen-space canvas as large as the screen and tells which canvases and graphics
 * lie in front. A change of render mode or scale factor, Awake, Update and ForceUpdateCanvases all
 * end in FitToScreen, which sizes the rect in canvas units (pixels divided by the scale factor).
 * ScreenToCanvasPlane uses the same units to turn a screen point into a world point for hit tests.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
void Canvas::SetRenderMode(const RenderMode mode) {
	m_RenderMode = mode;
	FitToScreen();
}

void Canvas::SetScaleFactor(const float scaleFactor) {
	// Zero, negative and NaN factors become 1, because FitToScreen and ScreenToCanvasPlane divide
	// by the factor.
	m_ScaleFactor = scaleFactor > 0.0f ? scaleFactor : 1.0f;
	FitToScreen();
}

void Canvas::SetPlaneDistance(const float distance) {
	m_PlaneDistance = std::isfinite(distance) && distance > 0.0f ? distance : 100.0f;
}

bool Canvas::isRootCanvas() const {
	const Transform* parent = transform().parent();
	// The search starts at the parent, since starting here would find this canvas itself.
	return parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr;
}

RectTransform& Canvas::rectTransform() const {
	return RectTransform::Of(*this);
}

const std::vector<Handle<Graphic>>& Canvas::GraphicsInDrawOrder() const {
	const std::uint64_t version = Detail::HierarchyVersion();
	// The list is rebuilt only after the hierarchy version has moved. Callers get a reference to
	// this cache, so a later call can refill it, and its handles can go dead in between.
	if (m_GraphicsVersion != version) {
		m_Graphics.clear();
		for (Graphic* graphic : GetComponentsInChildren<Graphic>()) {
			m_Graphics.emplace_back(graphic);
		}
		m_GraphicsVersion = version;
	}
	return m_Graphics;
}

Vector3 Canvas::ScreenToCanvasPlane(const Vector2& screenPoint) const {
	const Vector2 centre{static_cast<float>(Screen::width()) / 2.0f, static_cast<float>(Screen::height()) / 2.0f};
	// On a 1920x1080 screen with factor 2, the point (1920, 1080) becomes (480, 270), the
	// upper-right corner of the 960x540 canvas rect.
	const Vector2 local = (screenPoint - centre) / m_ScaleFactor;
	return transform().TransformPoint(Vector3{local.x, local.y, 0.0f});
}

void Canvas::Awake() {
	FitToScreen();
}

void Canvas::Update() {
	FitToScreen();
}

void Canvas::FitToScreen() {
	if (m_RenderMode == RenderMode::WorldSpace || !isRootCanvas()) {
		return;
	}
	// Runs every frame: each setter marks the whole tree's placement dirty, so only what differs is set.
	RectTransform& rect = rectTransform();
	const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
	const Vector2 size = screen / m_ScaleFactor;
	// Anchors that coincide make the size delta the full size rather than an addition to a
	// parent's share.
	if (rect.anchorMin() != rect.anchorMax()) {
		rect.SetAnchorMax(rect.anchorMin());
	}
	if (rect.pivot() != Vector2{0.5f, 0.5f}) {
		rect.SetPivot({0.5f, 0.5f});
	}
	if (rect.sizeDelta() != size) {
		rect.SetSizeDelta(size);
	}
	if (m_RenderMode == RenderMode::ScreenSpaceCamera) {
		// Where the canvas hangs in front of its camera is the camera's business.
		return;
	}
	const Vector3 scale{m_ScaleFactor, m_ScaleFactor, m_ScaleFactor};
	if (rect.localScale() != scale) {
		rect.SetLocalScale(scale);
	}
	if (rect.localRotation() != Quaternion::identity) {
		rect.SetLocalRotation(Quaternion::identity);
	}
	// With a central pivot, half the screen size puts the canvas's lower-left corner at the origin
	// of its parent space.
	const Vector3 centre{screen.x / 2.0f, screen.y / 2.0f, 0.0f};
	if (rect.localPosition() != centre) {
		rect.SetLocalPosition(centre);
	}
}

void Canvas::ForceUpdateCanvases() {
	for (Canvas* canvas : Object::FindAllOfType<Canvas>()) {
		canvas->FitToScreen();
	}
}

std::vector<Canvas*> Canvas::RootCanvasesFrontToBack() {
	std::vector<Canvas*> roots;
	// The engine keeps the lookup while the hierarchy stands still: hit tests ask many times a frame.
	for (Canvas* canvas : Object::FindAllOfType<Canvas>()) {
		if (canvas->enabled() && canvas->isRootCanvas()) {
			roots.push_back(canvas);
		}
	}
	// The stable sort keeps this reversed order among equal sorting orders, so the canvas found
	// last counts as the one in front.
	std::reverse(roots.begin(), roots.end());
	std::stable_sort(roots.begin(), roots.end(),
	                 [](const Canvas* a, const Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
	return roots;
}
} // namespace Engine
