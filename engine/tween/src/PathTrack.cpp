/*
 * Moves a position along a path at even speed by measuring the path once and then looking points
 * up by distance. CaptureStart joins the start value and the waypoints, samples each segment and
 * stores running lengths; PointAt interpolates between those samples, and Apply writes the result.
 * m_Samples and m_Distances are filled together and share indices.
 */
#include "engine/tween/PathTrack.h"

#include <algorithm>

namespace Engine {
namespace {
// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
	const float t2 = t * t;
	const float t3 = t2 * t;
	return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
	        (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
	       0.5f;
}

Vector3 Bezier(const Vector3& p0, const Vector3& c1, const Vector3& c2, const Vector3& p3, float t) {
	const float u = 1.0f - t;
	return p0 * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + p3 * (t * t * t);
}
} // namespace

PathTrack::PathTrack(std::function<Vector3()> reader, std::function<void(const Vector3&)> writer,
                     std::vector<Vector3> waypoints, PathType type, int resolution)
    : m_Reader(std::move(reader)), m_Writer(std::move(writer)), m_Waypoints(std::move(waypoints)), m_Type(type),
      m_Resolution(std::max(resolution, 1)) {
	// A Bezier segment needs all three of its points; a trailing partial one is dropped.
	if (m_Type == PathType::CubicBezier) {
		m_Waypoints.resize(m_Waypoints.size() - m_Waypoints.size() % 3);
	}
}

int PathTrack::SegmentCount() const {
	const int points = static_cast<int>(m_Points.size());
	// Neighbouring Bezier segments share an end point: the start plus 6 waypoints makes 7 points
	// and (7 - 1) / 3 = 2 segments. With no waypoints the count is 0.
	return m_Type == PathType::CubicBezier ? (points - 1) / 3 : points - 1;
}

Vector3 PathTrack::SegmentPoint(int segment, float t) const {
	if (m_Type == PathType::CubicBezier) {
		const std::size_t i = static_cast<std::size_t>(segment) * 3;
		return Bezier(m_Points[i], m_Points[i + 1], m_Points[i + 2], m_Points[i + 3], t);
	}
	const std::size_t i = static_cast<std::size_t>(segment);
	if (m_Type == PathType::Linear) {
		return m_Points[i] + (m_Points[i + 1] - m_Points[i]) * t;
	}
	// The ends repeat themselves so the curve passes through the first and last points.
	const Vector3& before = i == 0 ? m_Points[i] : m_Points[i - 1];
	const Vector3& after = i + 2 < m_Points.size() ? m_Points[i + 2] : m_Points[i + 1];
	return CatmullRom(before, m_Points[i], m_Points[i + 1], after, t);
}

// Rebuilds everything from a fresh read of the start value, so calling it again measures the path
// from the new position.
void PathTrack::CaptureStart() {
	m_Points.clear();
	m_Points.push_back(m_Reader());
	m_Points.insert(m_Points.end(), m_Waypoints.begin(), m_Waypoints.end());
	m_Samples.assign(1, m_Points.front());
	m_Distances.assign(1, 0.0f);
	const int segments = SegmentCount();
	// A straight segment is exact with its end points alone; curves need more samples for their
	// length and shape.
	const int steps = m_Type == PathType::Linear ? 1 : m_Resolution;
	for (int segment = 0; segment < segments; ++segment) {
		for (int step = 1; step <= steps; ++step) {
			const Vector3 point = SegmentPoint(segment, static_cast<float>(step) / static_cast<float>(steps));
			m_Distances.push_back(m_Distances.back() + (point - m_Samples.back()).magnitude());
			m_Samples.push_back(point);
		}
	}
}

Vector3 PathTrack::PointAt(float fraction) const {
	if (m_Samples.empty()) {
		return m_Reader();
	}
	const float total = m_Distances.back();
	// With no waypoints, or all points in one place, there is no length to divide up.
	if (total <= 0.0f) {
		return m_Samples.back();
	}
	const float distance = std::clamp(fraction, 0.0f, 1.0f) * total;
	// The search skips the first entry so that index - 1 is valid. With distances 0, 3, 7 and
	// fraction 0.5, distance is 3.5, index is 2 and t is 0.5 / 4 = 0.125.
	const auto next = std::lower_bound(m_Distances.begin() + 1, m_Distances.end(), distance);
	if (next == m_Distances.end()) {
		return m_Samples.back();
	}
	const std::size_t index = static_cast<std::size_t>(next - m_Distances.begin());
	const float span = m_Distances[index] - m_Distances[index - 1];
	// The span is zero here only when the path opens with coinciding samples and distance is 0.
	const float t = span > 0.0f ? (distance - m_Distances[index - 1]) / span : 1.0f;
	return m_Samples[index - 1] + (m_Samples[index] - m_Samples[index - 1]) * t;
}

void PathTrack::Apply(float eased, int loop, bool incremental) {
	// PointAt clamps, so an ease that overshoots holds at the path's ends.
	Vector3 point = PointAt(eased);
	if (incremental && !m_Samples.empty()) {
		// Shifts the path by its start-to-end offset per finished loop: an offset of 5 along x
		// adds 10 in loop 2.
		point += (m_Samples.back() - m_Samples.front()) * static_cast<float>(loop);
	}
	m_Writer(point);
}
} // namespace Engine
