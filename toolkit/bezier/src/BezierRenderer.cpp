/*
 * Keeps a line component on the path's object in step with the show flag and fills it with samples
 * on request. UpdateRenderer must have created the line before UpdatePoints can fill it, and both
 * reach the path through a handle that they check first.
 */
#include "toolkit/bezier/BezierRenderer.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "foundations/core/Debug.h"

#include <vector>

namespace Tarvo::Bezier {
namespace {
constexpr float LINE_RESOLUTION = 10.0f;
} // namespace

BezierRenderer::BezierRenderer(BezierPath& path) : m_BezierPath(path) {}

void BezierRenderer::SetShowRenderer(const bool show) {
	m_ShowRenderer = show;
	UpdateRenderer();
}

void BezierRenderer::UpdateRenderer() {
	BezierPath* path = m_BezierPath.Get();
	if (path == nullptr) {
		Debug::LogWarning("[BezierRenderer] The path is gone, no line to update");
		return;
	}
	Engine::SceneObject& object = path->sceneObject();
	// This takes every line on the object, including those this renderer did not add.
	for (Engine::LineRenderer* line : object.GetComponents<Engine::LineRenderer>()) {
		Engine::Object::DestroyImmediate(line);
	}
	// Cleared before the early return, so a hidden preview leaves UpdatePoints with no line to
	// fill.
	m_LineRenderer = nullptr;
	if (!m_ShowRenderer) {
		return;
	}
	Engine::LineRenderer& line = object.AddComponent<Engine::LineRenderer>();
	line.SetWidthMultiplier(DEFAULT_RENDERER_WIDTH);
	m_LineRenderer = line;
}

void BezierRenderer::UpdatePoints() {
	BezierPath* path = m_BezierPath.Get();
	if (path == nullptr) {
		Debug::LogWarning("[BezierRenderer] The path is gone, no points to update");
		return;
	}
	// Sampling comes before the line check, so even a hidden preview can fill the path's cache
	// with this spacing.
	const std::shared_ptr<BezierPath::PointsData> samples =
	    path->CalculateEvenlySpacedPoints(m_RendererPointDistance, LINE_RESOLUTION);
	Engine::LineRenderer* line = m_LineRenderer.Get();
	if (line == nullptr) {
		return;
	}
	const BezierCurve& curve = path->Curve();
	const bool closed = curve.IsClosed();
	// A copy: the samples of a path in its object's frame are the path's shared cache.
	std::vector<Engine::Vector3> positions = samples->Points;
	// Even samples usually stop short of the end, so it is added: a closed curve of 6 points wraps
	// index 6 to 0, an open one of 4 uses index 3.
	positions.push_back(path->GetPointPosition(curve.LoopIndex(closed ? curve.NumPoints() : curve.NumPoints() - 1)));
	line->SetPositions(std::move(positions));
	line->SetLoop(closed);
}

void BezierRenderer::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_BezierPath);
	map.Remap(m_LineRenderer);
}
} // namespace Tarvo::Bezier
