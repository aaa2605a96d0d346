/*
 * Compares BezierCurve's even spacing with a hand-written loop that does the same sampling on bare
 * floats. Both benchmarks take the same winding curve, spacing of 0.1 and resolution of 10, so
 * their times can be set side by side. The plain loop works on a flat copy of the curve's points,
 * made before timing starts. Both create their output lists inside the timed loop, so allocation
 * counts for each.
 */
#include "toolkit/bezier/BezierCurve.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
using Engine::Vector3;
using Tarvo::Bezier::BezierCurve;

// A winding rail of 1,000 segments, anchors about 1.1 apart, controls derived from the anchors.
BezierCurve WindingCurve(const int segments) {
	BezierCurve curve;
	// The first segment is given as four points and the loop adds one anchor for each further
	// segment, so there are segments + 1 anchors and as many normals. Automatic control points
	// come last, once all anchors stand.
	curve.Points() = {Vector3(0, 0, 0), Vector3(0.3f, 0, 0), Vector3(0.6f, 0, 0), Vector3(1, 0, 0)};
	for (int i = 2; i <= segments; ++i) {
		const float x = static_cast<float>(i);
		curve.AddAnchorPoint(Vector3(x, 0.5f * std::sin(x * 0.7f), 0.3f * std::cos(x * 0.4f)));
	}
	curve.SetNormals(std::vector<Vector3>(static_cast<std::size_t>(segments + 1), Vector3::up));
	curve.SetAutoSetControlPoints(true);
	return curve;
}

// The peer: the same sampling written as one plain loop over bare floats, everything in view of the compiler, the
// output reserved once.
struct Point {
	float x, y, z;
};
inline Point Mix(const Point& a, const Point& b, float t) {
	// The clamp matters to PlainLoop, whose last step on a segment can take t past 1; the point
	// then lands on the segment's end instead of beyond it.
	t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
	return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
inline float Gap(const Point& a, const Point& b) {
	const float x = a.x - b.x;
	const float y = a.y - b.y;
	const float z = a.z - b.z;
	return std::sqrt(x * x + y * y + z * z);
}
inline Point Unit(const Point& a) {
	const float length = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
	// A vector too short to have a usable direction becomes zero rather than being divided by
	// nearly nothing.
	return length > 1e-5f ? Point{a.x / length, a.y / length, a.z / length} : Point{0, 0, 0};
}

void PlainLoop(const std::vector<Point>& anchors, const float spacing, const float resolution,
               std::vector<Point>& points, std::vector<Point>& normals) {
	points.assign(1, anchors[0]);
	normals.assign(1, Point{0, 1, 0});
	const Point up{0, 1, 0};
	float carried = 0.0f;
	Point previous = anchors[0];
	// Neighbouring segments share an anchor, so the start moves by three: points 0 to 3, then 3 to
	// 6. The distance carried runs on across the joint.
	for (std::size_t s = 0; s + 3 < anchors.size(); s += 3) {
		const Point& p0 = anchors[s];
		const Point& p1 = anchors[s + 1];
		const Point& p2 = anchors[s + 2];
		const Point& p3 = anchors[s + 3];
		// Estimates the length as the chord plus half the control polygon. For a straight segment
		// of length 1 with evenly spaced controls this is 0.5 + 1 = 1.5, and at resolution 10 that
		// gives 15 divisions.
		const float estimated = (Gap(p0, p1) + Gap(p1, p2) + Gap(p2, p3)) * 0.5f + Gap(p0, p3);
		const int divisions = static_cast<int>(std::ceil(estimated * resolution));
		const float step = 1.0f / static_cast<float>(divisions);
		float t = 0.0f;
		do {
			t += step;
			const Point point = Mix(Mix(Mix(p0, p1, t), Mix(p1, p2, t), t), Mix(Mix(p1, p2, t), Mix(p2, p3, t), t), t);
			const Point normal = Mix(up, up, t);
			carried += Gap(previous, point);
			// One step may pass several sample places. With spacing 0.1 and 0.25 carried, points
			// are emitted 0.15 and then 0.05 before the current point, and 0.05 is carried on.
			while (carried >= spacing) {
				const float overshoot = carried - spacing;
				// Points from the new position back towards the previous one, since the sample
				// place has already been passed by the overshoot.
				const Point back = Unit(Point{previous.x - point.x, previous.y - point.y, previous.z - point.z});
				const Point emitted{point.x + back.x * overshoot, point.y + back.y * overshoot,
				                    point.z + back.z * overshoot};
				points.push_back(emitted);
				normals.push_back(Unit(normal));
				carried = overshoot;
				previous = emitted;
			}
			previous = point;
		} while (t <= 1.0f);
	}
}

void EvenSpacingPlainLoop(benchmark::State& state) {
	const BezierCurve curve = WindingCurve(1000);
	std::vector<Point> anchors;
	for (const Vector3& point : curve.Points()) {
		anchors.push_back({point.x, point.y, point.z});
	}
	for (auto _ : state) {
		std::vector<Point> points;
		std::vector<Point> normals;
		// Some 1,000 segments of about 1.1 at 0.1 spacing give roughly 11,000 points, so the
		// reserve avoids regrowth.
		points.reserve(12'000);
		normals.reserve(12'000);
		PlainLoop(anchors, 0.1f, 10.0f, points, normals);
		benchmark::DoNotOptimize(points.data());
		benchmark::DoNotOptimize(normals.data());
	}
}
BENCHMARK(EvenSpacingPlainLoop)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Even spacing of a 1,000-segment path at 0.1 spacing, within 1.1x of the plain loop.
void EvenSpacingOfAThousandSegments(benchmark::State& state) {
	const BezierCurve curve = WindingCurve(1000);
	for (auto _ : state) {
		std::vector<Vector3> normals;
		std::vector<Vector3> points = curve.CalculateEvenlySpacedPoints(0.1f, normals, 10.0f);
		benchmark::DoNotOptimize(points.data());
		benchmark::DoNotOptimize(normals.data());
	}
}
BENCHMARK(EvenSpacingOfAThousandSegments)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
