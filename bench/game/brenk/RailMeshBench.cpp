/*
 * Times how long RailMeshGenerator takes to turn a winding Bezier path into a mesh. One object
 * carries both the path and the generator, and the curve is complete before the generator is
 * pointed at it. Each timed pass calls ComputeMesh afresh, and the last mesh supplies the vertex
 * counters.
 */
#include "game/brenk/RailMeshGenerator.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/SceneObject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {
using Engine::Vector3;

// The rail meshes of a 100 m path at the default spacing, sampling included: <= 2 ms.
void RailMeshOfAHundredMetres(benchmark::State& state) {
	Engine::SceneObject& rail = Engine::SceneObject::Create("Rail");
	Tarvo::Bezier::BezierPath& path = rail.AddComponent<Tarvo::Bezier::BezierPath>();
	// A gently winding rail of ten 10 m segments.
	Tarvo::Bezier::BezierCurve& curve = path.Curve();
	// A cubic segment needs four points, so the first is written out whole. The loop then adds
	// anchors at z = 20 to 100: nine more segments, eleven anchors in all, hence the eleven
	// normals below.
	curve.Points() = {Vector3(0, 0, 0), Vector3(0, 0, 3.3f), Vector3(0, 0, 6.6f), Vector3(0, 0, 10)};
	for (int i = 2; i <= 10; ++i) {
		const float z = 10.0f * static_cast<float>(i);
		curve.AddAnchorPoint(Vector3(1.5f * std::sin(z * 0.05f), 0, z));
	}
	curve.SetNormals(std::vector<Vector3>(11, Vector3::up));
	curve.SetAutoSetControlPoints(true);
	Mirrowick::Brenk::RailMeshGenerator& generator = rail.AddComponent<Mirrowick::Brenk::RailMeshGenerator>();
	generator.m_BezierPath = path;

	int vertices = 0;
	for (auto _ : state) {
		const std::shared_ptr<Engine::Mesh> mesh = generator.ComputeMesh();
		vertices = mesh->vertexCount();
		benchmark::DoNotOptimize(mesh->vertices().data());
	}
	state.counters["vertices"] = static_cast<double>(vertices);
	// The rate flag multiplies the count by the iterations and divides by the elapsed time, so the
	// value given is one mesh's vertices.
	state.counters["vertices_per_second"] =
	    benchmark::Counter(static_cast<double>(vertices), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(RailMeshOfAHundredMetres)->Unit(benchmark::kMillisecond);
} // namespace
