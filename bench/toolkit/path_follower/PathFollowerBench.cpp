/*
 * Times one manual advance of a PathFollower over a chain of ten rail pieces. The follower is
 * configured, given its paths, initialised and activated before it gets a speed, and the timed
 * loop then drives it by hand. Sending it back to the start keeps it moving however many
 * iterations run.
 */
#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/SceneObject.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
using Engine::Handle;
using Engine::Vector3;
using Tarvo::Bezier::BezierPath;
using Tarvo::Bezier::PathFollower;

// Ten rail pieces of about 20 units each, as a level strings them.
std::vector<Handle<BezierPath>> RailPieces() {
	std::vector<Handle<BezierPath>> paths;
	for (int piece = 0; piece < 10; ++piece) {
		BezierPath& path = Engine::SceneObject::Create("Rail").AddComponent<BezierPath>();
		const float z = 20.0f * static_cast<float>(piece);
		const float bend = piece % 2 == 0 ? 3.0f : -3.0f;
		// Opposite control offsets make each piece an S, mirrored on the next. It ends at z + 20,
		// exactly where the next one starts.
		path.Curve().Points() = {Vector3(0, 0, z), Vector3(bend, 0, z + 7), Vector3(-bend, 0, z + 13),
		                         Vector3(0, 0, z + 20)};
		path.Curve().SetNormals({Vector3::up, Vector3::up});
		paths.push_back(path);
	}
	return paths;
}

// One path-follower advance <= 1 us.
void OneFollowerAdvance(benchmark::State& state) {
	PathFollower& follower = Engine::SceneObject::Create("Wagon").AddComponent<PathFollower>();
	PathFollower::Settings settings;
	settings.ActiveAtStart = false;
	settings.Update = PathFollower::UpdateType::ManualUpdate;
	follower.SetSettings(settings);
	follower.SetPaths(RailPieces(), true);
	follower.Initialization();
	follower.Active();
	follower.SetForwardSpeed(10.0f, true);
	for (auto _ : state) {
		follower.ManualUpdate(0.02f);
		// Each advance covers 10 * 0.02 = 0.2 units, so a lap takes about 950 calls. The chain is
		// at least 200 long, so the follower turns back before its end.
		if (follower.DistanceTravelled() > 190.0f) {
			follower.SetDistanceTravelled(0.0f);
		}
		benchmark::DoNotOptimize(follower.DistanceTravelled());
	}
}
BENCHMARK(OneFollowerAdvance)->Unit(benchmark::kMicrosecond);
} // namespace
