#include "toolkit/bezier/BezierCurve.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
using Engine::Vector3;
using Tarvo::Bezier::BezierCurve;

// A winding rail of 1,000 segments, anchors about 1.1 apart, controls derived from the anchors.
BezierCurve WindingCurve(const int segments) {
	BezierCurve curve;
	curve.Points() = {Vector3(0, 0, 0), Vector3(0.3f, 0, 0), Vector3(0.6f, 0, 0), Vector3(1, 0, 0)};
	for (int i = 2; i <= segments; ++i) {
		const float x = static_cast<float>(i);
		curve.AddAnchorPoint(Vector3(x, 0.5f * std::sin(x * 0.7f), 0.3f * std::cos(x * 0.4f)));
	}
	curve.SetNormals(std::vector<Vector3>(static_cast<std::size_t>(segments + 1), Vector3::up));
	curve.SetAutoSetControlPoints(true);
	return curve;
}

// Even spacing of a 1,000-segment path at 0.1 spacing <= 2 ms.
void EvenSpacingOfAThousandSegments(benchmark::State& state) {
	const BezierCurve curve = WindingCurve(1000);
	for (auto _ : state) {
		std::vector<Vector3> normals;
		std::vector<Vector3> points = curve.CalculateEvenlySpacedPoints(0.1f, normals, 10.0f);
		benchmark::DoNotOptimize(points.data());
		benchmark::DoNotOptimize(normals.data());
	}
}
BENCHMARK(EvenSpacingOfAThousandSegments)->Unit(benchmark::kMillisecond);
} // namespace
