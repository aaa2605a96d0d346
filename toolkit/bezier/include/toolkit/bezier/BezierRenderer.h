#pragma once

#include "engine/core/Handle.h"

namespace Engine {
class CloneMap;
class LineRenderer;
} // namespace Engine

namespace Tarvo::Bezier {
class BezierPath;

/// The optional preview of one path: a line on the path's object through the path's even samples. The line exists
/// from UpdateRenderer while shown until the next UpdateRenderer; its points change only on UpdatePoints.
class BezierRenderer {
public:
	static constexpr float DEFAULT_RENDERER_WIDTH = 0.2f;
	static constexpr float MIN_RENDERER_POINT_DISTANCE = 0.05f;
	static constexpr float MAX_RENDERER_POINT_DISTANCE = 5.0f;

	/// Bound to path, point distance 1, hidden.
	explicit BezierRenderer(BezierPath& path);

	[[nodiscard]] bool ShowRenderer() const { return m_ShowRenderer; }
	/// Stores the flag and rebuilds the line at once (UpdateRenderer).
	void SetShowRenderer(bool show);
	/// Spacing of the line's points in world units; not clamped here (the inspector keeps it in 0.05 .. 5).
	[[nodiscard]] float RendererPointDistance() const { return m_RendererPointDistance; }
	/// Takes effect on the next UpdatePoints.
	void SetRendererPointDistance(const float distance) { m_RendererPointDistance = distance; }
	/// The path drawn; null once that path is destroyed.
	[[nodiscard]] Engine::Handle<BezierPath> GetPath() const { return m_BezierPath; }

	/// Destroys every line on the path's object at once, then adds one (width multiplier 0.2) when shown. Nothing
	/// happens, with a warning, once the path is destroyed.
	void UpdateRenderer();
	/// Samples the path (its cache applies) and, when the line exists, sets its points to the samples followed by
	/// the curve's end (the last anchor of an open curve, the first of a closed one), looped when the curve is closed.
	void UpdatePoints();

	/// Points the renderer at the copies of its path and line after the path was copied.
	void RemapReferences(const Engine::CloneMap& map);

private:
	bool m_ShowRenderer = false;
	float m_RendererPointDistance = 1.0f;
	Engine::Handle<Engine::LineRenderer> m_LineRenderer;
	Engine::Handle<BezierPath> m_BezierPath;
};
} // namespace Tarvo::Bezier
