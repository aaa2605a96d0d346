#include "engine/core/Behaviour.h"
#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
using Engine::Vector3;

constexpr int BODIES = 200;
constexpr int GATES = 40;
constexpr float FIXED_STEP = 0.02f;
constexpr float TRACK_LENGTH = 200.0f;

// A wagon on a straight lane: a kinematic body moved every fixed step, counting the gates it passes through.
class Runner final : public Engine::Behaviour {
public:
	float Speed = 10.0f;
	long Entered = 0;

protected:
	void FixedUpdate() override {
		Vector3 position = transform().position();
		position.x += Speed * FIXED_STEP;
		if (position.x > TRACK_LENGTH) {
			position.x -= TRACK_LENGTH;
		}
		m_Body->MovePosition(position);
	}
	void Awake() override { m_Body = sceneObject().GetComponent<Engine::Rigidbody>(); }
	void OnTriggerEnter(Engine::Collider&) override { ++Entered; }

private:
	Engine::Rigidbody* m_Body = nullptr;
};

Engine::BoxCollider& AddBox(Engine::SceneObject& object, const Vector3& size, const bool trigger) {
	Engine::BoxCollider& box = object.AddComponent<Engine::BoxCollider>();
	box.SetSize(size);
	box.SetIsTrigger(trigger);
	return box;
}

// 200 kinematic wagons on 20 lanes running through 40 static trigger gates: one frame of one fixed step <= 0.3 ms.
void KinematicBodiesThroughTriggerGates(benchmark::State& state) {
	Engine::EngineState::Reset();
	Engine::Time::SetFixedDeltaTime(FIXED_STEP);
	for (int i = 0; i < GATES; ++i) {
		Engine::SceneObject& gate = Engine::SceneObject::Create("Gate");
		gate.transform().SetPosition(Vector3(static_cast<float>(i) * TRACK_LENGTH / GATES, 0.0f, 20.0f));
		AddBox(gate, Vector3(0.5f, 4.0f, 44.0f), true);
	}
	Runner* first = nullptr;
	for (int i = 0; i < BODIES; ++i) {
		Engine::SceneObject& wagon = Engine::SceneObject::Create("Wagon");
		const float lane = static_cast<float>(i % 20) * 2.0f;
		wagon.transform().SetPosition(Vector3(static_cast<float>(i / 20) * 10.0f + 0.37f * lane, 0.0f, lane));
		AddBox(wagon, Vector3(1.0f, 1.0f, 1.5f), false);
		wagon.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
		Runner& runner = wagon.AddComponent<Runner>();
		// One speed per lane, so wagons of a lane keep their distance as a train's do.
		runner.Speed = 8.0f + static_cast<float>(i % 20) * 0.25f;
		first = first == nullptr ? &runner : first;
	}
	for (int i = 0; i < 10; ++i) {
		Engine::FrameLoop::RunFrame(FIXED_STEP);
	}
	const long before = first->Entered;
	for (auto _ : state) {
		Engine::FrameLoop::RunFrame(FIXED_STEP);
	}
	// A wagon that never entered a gate would mean the triggers were not measured.
	if (first->Entered == before && state.iterations() > 100) {
		state.SkipWithError("no trigger entered");
	}
	Engine::EngineState::Reset();
}
BENCHMARK(KinematicBodiesThroughTriggerGates)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
