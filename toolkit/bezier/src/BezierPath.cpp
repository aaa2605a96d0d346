/*
 * Converts between the curve's coordinates and the world around calls to BezierCurve, which knows
 * nothing of the object. Reads go through the curve first and are then placed by the transform
 * unless the path uses world space; a split converts its anchor the opposite way beforehand. Even
 * sampling of a path in its object's frame is also stored in m_LatestData.
 */
#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Tarvo::Bezier {
using Engine::Vector3;

BezierPath::BezierPath() : m_BezierCurve(CreatePath()), m_BezierRenderer(CreateRenderer()) {}

// The copied renderer still refers to the source's path and line until RemapReferences runs.
// m_LatestData is left out, so the two paths never share samples.
BezierPath::BezierPath(const BezierPath& other)
    : Component(other), m_DisplayControlPoints(other.m_DisplayControlPoints), m_UseWorldSpace(other.m_UseWorldSpace),
      m_BezierCurve(other.m_BezierCurve), m_BezierRenderer(other.m_BezierRenderer) {}

BezierCurve BezierPath::CreatePath() {
	return BezierCurve();
}

BezierRenderer BezierPath::CreateRenderer() {
	return BezierRenderer(*this);
}

void BezierPath::RemapReferences(const Engine::CloneMap& map) {
	m_BezierRenderer.RemapReferences(map);
}

Vector3 BezierPath::ToWorldPoint(const Vector3& point) const {
	return m_UseWorldSpace ? point : transform().TransformPoint(point);
}

Vector3 BezierPath::GetPointPosition(const int index) const {
	return ToWorldPoint(m_BezierCurve[index]);
}

std::array<Vector3, 4> BezierPath::GetPointsInSegment(const int index) const {
	std::array<Vector3, 4> points = m_BezierCurve.GetPointsInSegment(index);
	for (Vector3& point : points) {
		point = ToWorldPoint(point);
	}
	return points;
}

std::shared_ptr<BezierPath::PointsData> BezierPath::CalculateEvenlySpacedPoints(const float spacing,
                                                                                const float resolution) {
	// Tested before the space flag, so a path switched to world space after caching still returns
	// the stored samples.
	if (m_LatestData) {
		return m_LatestData;
	}
	std::shared_ptr<PointsData> data = std::make_shared<PointsData>();
	// The spacing is measured in curve coordinates, before the transform places the points.
	data->Points = m_BezierCurve.CalculateEvenlySpacedPoints(spacing, data->Normals, resolution);
	if (m_UseWorldSpace) {
		return data;
	}
	const Engine::Transform& placement = transform();
	const Engine::Quaternion rotation = placement.rotation();
	for (Vector3& point : data->Points) {
		point = placement.TransformPoint(point);
	}
	for (Vector3& normal : data->Normals) {
		// Normals are directions, so they are only rotated; the object's position must not shift
		// them.
		normal = rotation * normal;
	}
	m_LatestData = data;
	return data;
}

std::vector<Vector3> BezierPath::CalculateEvenlySpacedPointsInSegment(const int segmentIndex) const {
	std::vector<Vector3> points = m_BezierCurve.CalculateEvenlySpacedPointsInSegment(segmentIndex);
	for (Vector3& point : points) {
		point = ToWorldPoint(point);
	}
	return points;
}

void BezierPath::SplitSegment(const Vector3& anchorPosition, const int segmentIndex) {
	const Vector3 anchor = m_UseWorldSpace ? anchorPosition : transform().InverseTransformPoint(anchorPosition);
	m_BezierCurve.SplitSegment(anchor, segmentIndex);
}
} // namespace Tarvo::Bezier
