#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/TweenTrack.h"

#include <functional>
#include <vector>

namespace Engine {
enum class PathType { Linear = 0, CatmullRom = 1, CubicBezier = 2 };

/// A position moved along waypoints at even speed. The value when the tween starts becomes the first point. For a
/// cubic Bezier path the waypoints come in threes per segment: the control after the previous point, the control
/// before the next point, and the next point.
class PathTrack : public ITweenTrack {
public:
	/// resolution: samples per segment used to even out the speed; raised to at least 1.
	PathTrack(std::function<Vector3()> reader, std::function<void(const Vector3&)> writer,
	          std::vector<Vector3> waypoints, PathType type = PathType::Linear, int resolution = 10);

	void CaptureStart() override;
	void Apply(float eased, int loop, bool incremental) override;

	/// The point at fraction (0 to 1) of the path's length; the start value before the tween starts.
	[[nodiscard]] Vector3 PointAt(float fraction) const;

private:
	[[nodiscard]] Vector3 SegmentPoint(int segment, float t) const;
	[[nodiscard]] int SegmentCount() const;

	std::function<Vector3()> m_Reader;
	std::function<void(const Vector3&)> m_Writer;
	std::vector<Vector3> m_Waypoints;
	std::vector<Vector3> m_Points;
	std::vector<Vector3> m_Samples;
	std::vector<float> m_Distances;
	PathType m_Type;
	int m_Resolution;
};
} // namespace Engine
