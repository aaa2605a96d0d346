#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

#include <vector>

namespace Engine {
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of a UI tree. A screen-space canvas covers the screen: its rectangle is the screen size divided by the
/// scale factor; an overlay canvas is also scaled back up by it and centred on the screen, so a point of its world
/// space is a screen pixel. A camera canvas is hung by the renderer at its plane distance in front of its camera,
/// scaled to fill the camera's view.
/// Needs a RectTransform on its object (added when missing).
class Canvas : public Behaviour {
public:
	[[nodiscard]] RenderMode renderMode() const { return m_RenderMode; }
	void SetRenderMode(RenderMode mode);
	/// Canvas units per screen pixel's inverse: 2 draws everything twice as large; values of 0 or less count as 1.
	[[nodiscard]] float scaleFactor() const { return m_ScaleFactor; }
	void SetScaleFactor(float scaleFactor);
	/// The camera a camera-space canvas is seen through; null for an overlay canvas.
	[[nodiscard]] Component* worldCamera() const { return m_WorldCamera.Get(); }
	void SetWorldCamera(Component* camera) { m_WorldCamera = camera; }
	/// How far in front of its camera a camera-space canvas hangs, world units; values of 0 or less count as 100.
	[[nodiscard]] float planeDistance() const { return m_PlaneDistance; }
	void SetPlaneDistance(float distance);
	/// Canvases draw, and so are hit, in this order: higher in front.
	[[nodiscard]] int sortingOrder() const { return m_SortingOrder; }
	void SetSortingOrder(int order) { m_SortingOrder = order; }
	/// Whether no canvas sits above this one.
	[[nodiscard]] bool isRootCanvas() const;
	[[nodiscard]] RectTransform& rectTransform() const;
	/// The graphics of active objects under this canvas, nested canvases' included, in draw order (back first).
	/// Kept between calls and gathered again only after the hierarchy changed.
	[[nodiscard]] const std::vector<Handle<Graphic>>& GraphicsInDrawOrder() const;

	/// The world point on this root canvas's plane under a screen pixel (origin bottom-left); a screen-space canvas
	/// spans the screen around its centre.
	[[nodiscard]] Vector3 ScreenToCanvasPlane(const Vector2& screenPoint) const;

	/// Fits every screen-space root canvas to the current screen size at once.
	static void ForceUpdateCanvases();
	/// Active root canvases, front-most first (higher sorting order, then later created).
	[[nodiscard]] static std::vector<Canvas*> RootCanvasesFrontToBack();

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void Update() override;

private:
	void FitToScreen();

	RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
	float m_ScaleFactor = 1.0f;
	Handle<Component> m_WorldCamera;
	int m_SortingOrder = 0;
	float m_PlaneDistance = 100.0f;
	mutable std::vector<Handle<Graphic>> m_Graphics;
	mutable std::uint64_t m_GraphicsVersion = 0;
};
} // namespace Engine
