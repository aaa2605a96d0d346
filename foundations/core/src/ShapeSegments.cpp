#include "ShapeSegments.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tarvo::Core {
namespace {
using Engine::Vector3;

// Ten degrees a step: round enough at overlay sizes, cheap enough to draw every frame.
constexpr int CIRCLE_STEPS = 36;
constexpr float ARROW_HEAD_SHARE = 0.25f;
constexpr float ARROW_HEAD_ANGLE = 20.0f;

/// An orthonormal frame whose Axis follows the given direction.
struct AxisFrame {
	Vector3 Axis;
	Vector3 Side;
	Vector3 Front;
};

AxisFrame FrameAround(const Vector3& direction) {
	Vector3 axis = direction.normalized();
	if (axis.sqrMagnitude() == 0.0f) {
		axis = Vector3::up;
	}
	// Any helper not parallel to the axis gives a side; world up unless the axis nearly is world up.
	const Vector3 helper = std::abs(axis.y) < 0.99f ? Vector3::up : Vector3::right;
	const Vector3 side = Vector3::Cross(helper, axis).normalized();
	return {axis, side, Vector3::Cross(axis, side)};
}

/// The points centre + radius * (cos t * u + sin t * v) for t from fromDegrees to toDegrees, joined.
void AddArc(ShapeSegments& out, const Vector3& centre, const Vector3& u, const Vector3& v, const float radius,
            const float fromDegrees, const float toDegrees) {
	const int steps =
	    std::max(1, static_cast<int>(std::lround(std::abs(toDegrees - fromDegrees) / 360.0f * CIRCLE_STEPS)));
	const auto pointAt = [&](const float degrees) {
		const float t = degrees * Engine::Scalar::Deg2Rad;
		return centre + (u * std::cos(t) + v * std::sin(t)) * radius;
	};
	Vector3 previous = pointAt(fromDegrees);
	for (int i = 1; i <= steps; ++i) {
		const Vector3 next = pointAt(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps);
		out.push_back({previous, next});
		previous = next;
	}
}

void AddCircle(ShapeSegments& out, const Vector3& centre, const AxisFrame& frame, const float radius) {
	AddArc(out, centre, frame.Side, frame.Front, radius, 0.0f, 360.0f);
}

/// One line from each offset around from to the same offset around to: the sides of a tube.
void AddSides(ShapeSegments& out, const Vector3& from, const Vector3& to, const AxisFrame& frame, const float radius) {
	for (const Vector3& offset : {frame.Side, -frame.Side, frame.Front, -frame.Front}) {
		out.push_back({from + offset * radius, to + offset * radius});
	}
}

/// The corner of the unit cube centred on the origin whose x, y, z signs are bits 0, 1, 2 of index.
Vector3 UnitCorner(const int index) {
	return {(index & 1) != 0 ? 0.5f : -0.5f, (index & 2) != 0 ? 0.5f : -0.5f, (index & 4) != 0 ? 0.5f : -0.5f};
}

/// The twelve edges between corners indexed as UnitCorner indexes them.
ShapeSegments BoxEdges(const std::array<Vector3, 8>& corners) {
	ShapeSegments out;
	out.reserve(12);
	for (int index = 0; index < 8; ++index) {
		for (const int bit : {1, 2, 4}) {
			if ((index & bit) == 0) {
				out.push_back({corners[index], corners[index | bit]});
			}
		}
	}
	return out;
}
} // namespace

ShapeSegments PointSegments(const Vector3& position, const float scale) {
	const float half = scale * 0.5f;
	ShapeSegments out;
	for (const Vector3& axis : {Vector3::right, Vector3::up, Vector3::forward}) {
		out.push_back({position - axis * half, position + axis * half});
	}
	return out;
}

ShapeSegments BoundsSegments(const Engine::Bounds& bounds) {
	std::array<Vector3, 8> corners;
	for (int index = 0; index < 8; ++index) {
		corners[index] = bounds.center + Vector3::Scale(bounds.size(), UnitCorner(index));
	}
	return BoxEdges(corners);
}

ShapeSegments LocalCubeSegments(const Engine::Matrix4x4& space, const Vector3& size, const Vector3& center) {
	std::array<Vector3, 8> corners;
	for (int index = 0; index < 8; ++index) {
		corners[index] = space.MultiplyPoint3x4(center + Vector3::Scale(size, UnitCorner(index)));
	}
	return BoxEdges(corners);
}

ShapeSegments CircleSegments(const Vector3& position, const Vector3& up, const float radius) {
	ShapeSegments out;
	AddCircle(out, position, FrameAround(up), radius);
	return out;
}

ShapeSegments WireSphereSegments(const Vector3& position, const float radius) {
	ShapeSegments out;
	for (const Vector3& normal : {Vector3::right, Vector3::up, Vector3::forward}) {
		AddCircle(out, position, FrameAround(normal), radius);
	}
	return out;
}

ShapeSegments CylinderSegments(const Vector3& start, const Vector3& end, const float radius) {
	const AxisFrame frame = FrameAround(end - start);
	ShapeSegments out;
	AddCircle(out, start, frame, radius);
	AddCircle(out, end, frame, radius);
	AddSides(out, start, end, frame, radius);
	return out;
}

ShapeSegments ConeSegments(const Vector3& position, const Vector3& direction, const float angle) {
	// The slant lines keep the direction's length, so the cone stays finite at any angle.
	const float length = direction.magnitude();
	const float radians = angle * Engine::Scalar::Deg2Rad;
	const AxisFrame frame = FrameAround(direction);
	const Vector3 baseCentre = position + frame.Axis * (length * std::cos(radians));
	const float baseRadius = length * std::sin(radians);
	ShapeSegments out;
	for (const Vector3& offset : {frame.Side, -frame.Side, frame.Front, -frame.Front}) {
		out.push_back({position, baseCentre + offset * baseRadius});
	}
	AddCircle(out, baseCentre, frame, baseRadius);
	return out;
}

ShapeSegments ArrowSegments(const Vector3& position, const Vector3& direction) {
	const Vector3 tip = position + direction;
	ShapeSegments out{{position, tip}};
	const ShapeSegments head = ConeSegments(tip, -direction * ARROW_HEAD_SHARE, ARROW_HEAD_ANGLE);
	out.insert(out.end(), head.begin(), head.end());
	return out;
}

ShapeSegments CapsuleSegments(const Vector3& start, const Vector3& end, const float radius) {
	// start and end are the tips; a capsule shorter than its two caps collapses to a sphere at the middle.
	const AxisFrame frame = FrameAround(end - start);
	const float halfSide = std::max(0.0f, Vector3::Distance(start, end) * 0.5f - radius);
	const Vector3 middle = (start + end) * 0.5f;
	const Vector3 bottom = middle - frame.Axis * halfSide;
	const Vector3 top = middle + frame.Axis * halfSide;
	ShapeSegments out;
	AddCircle(out, bottom, frame, radius);
	AddCircle(out, top, frame, radius);
	AddSides(out, bottom, top, frame, radius);
	for (const Vector3& across : {frame.Side, frame.Front}) {
		AddArc(out, top, across, frame.Axis, radius, 0.0f, 180.0f);
		AddArc(out, bottom, across, -frame.Axis, radius, 0.0f, 180.0f);
	}
	return out;
}
} // namespace Tarvo::Core
