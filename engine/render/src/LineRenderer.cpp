/*
 * Turns a list of points into a camera-facing ribbon of triangles. WorldPoints() gives the points
 * in world space, with the first repeated at the end for a loop, and both bounds() and
 * CollectDraws() start from it. CollectDraws places two vertices at each point, one on either
 * side, with width and colour taken from the fraction of the length covered, then rewrites the
 * renderer's own mesh and adds one draw.
 */
#include "engine/render/LineRenderer.h"

#include "DynamicGeometry.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Unit vector across the line at a point, in the plane facing the camera.
Vector3 Across(const Vector3& along, const Vector3& toCamera) {
	Vector3 side = Vector3::Cross(along, toCamera);
	// A line running straight at the camera has no sideways direction, so world up is tried, and
	// then a fixed axis if the line is vertical as well.
	if (side.sqrMagnitude() < 1e-12f) {
		side = Vector3::Cross(along, Vector3::up);
	}
	if (side.sqrMagnitude() < 1e-12f) {
		side = Vector3::right;
	}
	return side.normalized();
}
} // namespace

void LineRenderer::SetPositionCount(const int count) {
	m_Positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

Vector3 LineRenderer::GetPosition(const int index) const {
	if (index < 0 || index >= positionCount()) {
		Log::Write(LogType::Warning, "[LineRenderer] Position " + std::to_string(index) + " is outside the " +
		                                 std::to_string(positionCount()) + " points");
		return Vector3::zero;
	}
	return m_Positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(const int index, const Vector3& position) {
	if (index < 0 || index >= positionCount()) {
		Log::Write(LogType::Warning, "[LineRenderer] Position " + std::to_string(index) + " is outside the " +
		                                 std::to_string(positionCount()) + " points");
		return;
	}
	m_Positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
	m_Positions = std::move(positions);
}

void LineRenderer::SetStartColor(const Color& color) {
	// Rebuilds the gradient from two keys, so any keys in between are lost.
	SetEndColors(color, endColor());
}

void LineRenderer::SetEndColor(const Color& color) {
	SetEndColors(startColor(), color);
}

void LineRenderer::SetEndColors(const Color& start, const Color& end) {
	m_Gradient.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
	std::vector<Vector3> points = m_Positions;
	if (!m_UseWorldSpace) {
		for (Vector3& point : points) {
			point = transform().TransformPoint(point);
		}
	}
	// Two points or fewer enclose nothing, so they are left open.
	if (m_Loop && points.size() > 2) {
		points.push_back(points.front());
	}
	return points;
}

Bounds LineRenderer::bounds() const {
	const std::vector<Vector3> points = WorldPoints();
	if (points.empty()) {
		return Renderer::bounds();
	}
	Vector3 low = points.front();
	Vector3 high = points.front();
	for (const Vector3& point : points) {
		low = Vector3::Min(low, point);
		high = Vector3::Max(high, point);
	}
	// The wider end decides. Adding the full width to the size grows the box by half a width on
	// each side, as far as the ribbon reaches.
	const float width = m_WidthMultiplier * std::max(std::abs(m_StartWidth), std::abs(m_EndWidth));
	return {(low + high) * 0.5f, high - low + Vector3{width, width, width}};
}

void LineRenderer::CollectDraws(const Camera& camera, std::vector<DrawRecord>& draws) {
	const std::vector<Vector3> points = WorldPoints();
	if (points.size() < 2) {
		return;
	}
	std::vector<float> distances(points.size(), 0.0f);
	for (std::size_t i = 1; i < points.size(); ++i) {
		distances[i] = distances[i - 1] + Vector3::Distance(points[i - 1], points[i]);
	}
	const float length = distances.back();
	// The closing copy counts here, so a loop of three positions has four points.
	const bool closed = m_Loop && points.size() > 3;
	const Vector3 eye = camera.transform().position();
	const Vector3 cameraBack = -camera.transform().forward();
	Detail::DynamicGeometry geometry;
	const std::size_t last = points.size() - 1;
	for (std::size_t i = 0; i < points.size(); ++i) {
		// The ends of a closed line share the direction through the joint, so the loop has no notch.
		const Vector3& before = i > 0 ? points[i - 1] : (closed ? points[last - 1] : points[i]);
		// The last point repeats the first, so the neighbours across the joint are points[last -
		// 1] and points[1].
		const Vector3& after = i < last ? points[i + 1] : (closed ? points[1] : points[i]);
		const Vector3 toCamera = camera.orthographic() ? cameraBack : (eye - points[i]).normalized();
		const float along = length > 0.0f ? distances[i] / length : static_cast<float>(i) / static_cast<float>(last);
		const float half = 0.5f * m_WidthMultiplier * Scalar::Lerp(m_StartWidth, m_EndWidth, along);
		const Vector3 side = Across((after - before).normalized(), toCamera) * half;
		geometry.Vertices.push_back(points[i] - side);
		geometry.Vertices.push_back(points[i] + side);
		const Color color = m_Gradient.Evaluate(along);
		geometry.Colors.insert(geometry.Colors.end(), {color, color});
		geometry.Uv.insert(geometry.Uv.end(), {{along, 0.0f}, {along, 1.0f}});
		if (i > 0) {
			// Joins this pair of vertices to the previous one: for i = 1 the triangles are 0, 1, 3
			// and 0, 3, 2.
			const int first = static_cast<int>(2 * (i - 1));
			geometry.Triangles.insert(geometry.Triangles.end(),
			                          {first, first + 1, first + 3, first, first + 3, first + 2});
		}
	}
	geometry.WriteTo(*m_Mesh);
	// The vertices are already in world space, so the object's transform must not be applied
	// again.
	AddDraw(m_Mesh, 0, MaterialOrDefault("Sprites/Default"), Matrix4x4::identity, draws);
}

std::unique_ptr<Component> LineRenderer::Clone() const {
	std::unique_ptr<Component> copy = CloneAs(*this);
	// A copy needs its own mesh; with a shared one, each line would overwrite the other's
	// vertices.
	static_cast<LineRenderer&>(*copy).m_Mesh = std::make_shared<Mesh>();
	return copy;
}
} // namespace Engine
