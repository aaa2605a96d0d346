/*
 * Turns the spline into evenly spaced samples and answers position queries by curve parameter or
 * by travelled distance. Whole-curve sampling passes one SegmentSampling through the segments in
 * order, so distance left over at an anchor counts towards the first sample of the next segment.
 * Each segment is walked in small parameter steps, and a sample is emitted whenever the carried
 * distance reaches the spacing. GetPointAtDistance works on such a finished list and reads nothing
 * from the curve except, in the member overload, its closed flag.
 */
#include "toolkit/bezier/Bezier.h"
#include "toolkit/bezier/BezierCurve.h"

#include "foundations/core/Debug.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace Tarvo::Bezier {
using Engine::Vector3;

namespace {
constexpr float SEGMENT_DEFAULT_SPACING = 0.1f;
constexpr float SEGMENT_DEFAULT_RESOLUTION = 10.0f;
// Past this the outputs grow as they go: a tiny spacing from data must not reserve memory up front.
constexpr std::size_t MAX_RESERVED_POINTS = 1 << 20;

const Vector3& NormalAt(const std::vector<Vector3>& normals, const int index) {
	// The checked access throws when fewer normals are stored than the sampled segments need.
	return normals.at(static_cast<std::size_t>(index));
}

bool IsSamplingValid(const float spacing, const float resolution) {
	// A spacing of 0 would never leave the emit loop; outside data must not hang the frame.
	if (!(spacing > 0.0f) || !(resolution > 0.0f)) {
		Debug::LogWarning("[Bezier] Spacing and resolution must be positive, sampling only the first point");
		return false;
	}
	return true;
}
} // namespace

std::vector<Vector3> BezierCurve::CalculateEvenlySpacedPoints(const float spacing, std::vector<Vector3>& normals,
                                                              const float resolution) const {
	std::vector<Vector3> points{(*this)[0]};
	normals.assign(1, Vector3::up);
	if (!IsSamplingValid(spacing, resolution)) {
		return points;
	}
	// The control polygon is never shorter than the curve, so its length over the spacing bounds the points emitted.
	float polygonLength = 0.0f;
	for (std::size_t i = 1; i < m_Points.size(); ++i) {
		polygonLength += Vector3::Distance(m_Points[i - 1], m_Points[i]);
	}
	const float bound = polygonLength / spacing + 2.0f;
	// An infinite or NaN bound fails this comparison as well, so it is never converted to an
	// integer size.
	if (bound < static_cast<float>(MAX_RESERVED_POINTS)) {
		points.reserve(static_cast<std::size_t>(bound));
		normals.reserve(static_cast<std::size_t>(bound));
	}
	SegmentSampling sampling{points, &normals, 0.0f, points.front()};
	for (int s = 0; s < NumSegments(); ++s) {
		CalculateEvenlySpacedPointsInSegment(sampling, GetPointsInSegment(s), NormalAt(m_Normals, s),
		                                     NormalAt(m_Normals, s + 1), spacing, resolution);
	}
	return points;
}

std::vector<Vector3> BezierCurve::CalculateEvenlySpacedPoints(const float spacing, const float resolution) const {
	std::vector<Vector3> normals;
	return CalculateEvenlySpacedPoints(spacing, normals, resolution);
}

std::vector<Vector3> BezierCurve::CalculateEvenlySpacedPointsInSegment(const int segmentIndex) const {
	const std::array<Vector3, 4> segment = GetPointsInSegment(segmentIndex);
	const Vector3& startNormal = NormalAt(m_Normals, segmentIndex);
	// The index wraps, so NumSegments normals are enough here, while whole-curve sampling reads
	// one more. The normals are only interpolated, not returned.
	const Vector3& endNormal = NormalAt(m_Normals, (segmentIndex + 1) % NumSegments());
	std::vector<Vector3> points{segment[0]};
	SegmentSampling sampling{points, nullptr, 0.0f, segment[0]};
	CalculateEvenlySpacedPointsInSegment(sampling, segment, startNormal, endNormal, SEGMENT_DEFAULT_SPACING,
	                                     SEGMENT_DEFAULT_RESOLUTION);
	return points;
}

void BezierCurve::CalculateEvenlySpacedPointsInSegment(SegmentSampling& sampling, const std::array<Vector3, 4>& segment,
                                                       const Vector3& startNormal, const Vector3& endNormal,
                                                       const float spacing, const float resolution) {
	const Vector3& p0 = segment[0];
	const Vector3& p1 = segment[1];
	const Vector3& p2 = segment[2];
	const Vector3& p3 = segment[3];
	const float netLength = Vector3::Distance(p0, p1) + Vector3::Distance(p1, p2) + Vector3::Distance(p2, p3);
	// Half the control polygon plus the chord serves as a rough length. The default curve gives
	// 2.83 * 0.5 + 2 = 3.41, which at resolution 10 rounds up to 35 divisions.
	const float estimatedLength = netLength * 0.5f + Vector3::Distance(p0, p3);
	// An infinite or NaN length cannot be converted to an integer; such a segment adds no samples
	// and leaves the carried state untouched.
	if (!std::isfinite(estimatedLength * resolution)) {
		return;
	}
	const int divisions = static_cast<int>(std::ceil(estimatedLength * resolution));
	// Coinciding points give 0 divisions and an infinite step: one pass at the clamped end, nothing emitted.
	const float step = 1.0f / static_cast<float>(divisions);
	float t = 0.0f;
	do {
		// Advancing first skips t = 0, which is the point the walk already stands on. The loop
		// also makes a pass beyond 1, where the clamped evaluation returns p3, so rounding in the
		// summed steps cannot leave the segment's end unvisited.
		t += step;
		const Vector3 point = Bezier::EvaluateCubic(p0, p1, p2, p3, t);
		const Vector3 normal = Vector3::Lerp(startNormal, endNormal, t);
		sampling.Carried += Vector3::Distance(sampling.Previous, point);
		// Carried is below the spacing before each step, so the overshoot never reaches back
		// beyond Previous. With spacing 0.5 and 1.2 carried, samples fall 0.7 and then 0.2 before
		// point, and 0.2 is carried on.
		while (sampling.Carried >= spacing) {
			const float overshoot = sampling.Carried - spacing;
			const Vector3 emitted = point + (sampling.Previous - point).normalized() * overshoot;
			sampling.Points.push_back(emitted);
			if (sampling.Normals != nullptr) {
				sampling.Normals->push_back(normal.normalized());
			}
			sampling.Carried = overshoot;
			sampling.Previous = emitted;
		}
		sampling.Previous = point;
	} while (t <= 1.0f);
}

Vector3 BezierCurve::EvaluateBezier(const float t) const {
	const float scaled = static_cast<float>(NumSegments()) * t;
	// The negated range test also refuses NaN and a curve without segments. With 3 segments, t =
	// 0.5 scales to 1.5, which is segment 1 at its local parameter 0.5.
	if (!(scaled >= 0.0f && scaled < static_cast<float>(NumSegments()))) {
		throw std::out_of_range("curve parameter outside [0, 1)");
	}
	const int segmentIndex = static_cast<int>(std::floor(scaled));
	const std::array<Vector3, 4> segment = GetPointsInSegment(segmentIndex);
	return Bezier::EvaluateCubic(segment[0], segment[1], segment[2], segment[3],
	                             scaled - static_cast<float>(segmentIndex));
}

Vector3 BezierCurve::GetPointAtDistance(const std::vector<Vector3>& pathPoints, const float pathLength,
                                        const float distance) const {
	return GetPointAtDistance(pathPoints, pathLength, distance, m_IsClosed);
}

Vector3 BezierCurve::GetPointAtDistance(const std::vector<Vector3>& pathPoints, const float pathLength, float distance,
                                        const bool isClosed) {
	const Vector3& first = pathPoints.at(0);
	if (isClosed) {
		// Truncation keeps the sign: with length 10, a distance of 23 becomes 3, while -3 stays -3
		// and ends at the first sample.
		distance -= std::trunc(distance / pathLength) * pathLength;
	}
	if (pathPoints.size() < 2) {
		return first;
	}
	float walked = 0.0f;
	for (std::size_t i = 1; i < pathPoints.size(); ++i) {
		const float length = Vector3::Distance(pathPoints[i - 1], pathPoints[i]);
		// walked is the length up to sample i - 1. For samples at 0, 2 and 4, distance 3 stops in
		// the second piece with ratio 0.5; a negative distance stops in the first piece, where
		// Lerp clamps the ratio to 0.
		if (distance <= walked + length) {
			// A repeated sample has no length to divide by; its start is the answer.
			const float ratio = length > 0.0f ? (distance - walked) / length : 0.0f;
			return Vector3::Lerp(pathPoints[i - 1], pathPoints[i], ratio);
		}
		walked += length;
	}
	return pathPoints.back();
}
} // namespace Tarvo::Bezier
