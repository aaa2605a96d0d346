/*
 * Measures the per-frame cost of widget animations that are already under way. Burst and text
 * spawners are set up and fired before timing, with durations so long that nothing finishes. The
 * timed loop then only steps the test loop, so neither spawning nor finishing enters the result.
 */
#include "toolkit/widgets/FloatingText.h"
#include "toolkit/widgets/FloatingTextSpawner.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

namespace {
using Engine::SceneObject;
using Tarvo::Widgets::FloatingText;
using Tarvo::Widgets::FloatingTextSpawner;
using Tarvo::Widgets::SpriteBurstSpawner;

// Five 50-sprite bursts and five floating texts in flight: one frame's work <= 0.25 ms (no rendering).
void FiveBurstsAndFiveTextsInFlight(benchmark::State& state) {
	Engine::Testing::TestLoop loop;
	loop.Step();
	SceneObject& coin = SceneObject::Create("Coin");
	Engine::Transform& wallet = SceneObject::Create("Wallet").transform();
	wallet.SetPosition({300.0f, 600.0f, 0.0f});
	for (int burst = 0; burst < 5; ++burst) {
		SceneObject& object = SceneObject::Create("Burst");
		// The spawner's object stays inactive until its fields are filled, so it is activated with
		// its sprite, target and durations in place. The text spawner below follows the same
		// order.
		object.SetActive(false);
		SpriteBurstSpawner& spawner = object.AddComponent<SpriteBurstSpawner>();
		spawner.m_PooledObject = &coin;
		spawner.m_DestinationTransform = &wallet;
		// Flights that outlast the run, so every frame moves all of them.
		spawner.m_TravelDurationMin = 1.0e6f;
		spawner.m_TravelDurationMax = 1.0e6f;
		object.SetActive(true);
		spawner.Spawn(50, 1000.0);
	}
	SceneObject& text = SceneObject::Create("Text template");
	text.AddComponent<Engine::Text>();
	text.AddComponent<FloatingText>();
	SceneObject& texts = SceneObject::Create("Texts");
	texts.SetActive(false);
	FloatingTextSpawner& spawner = texts.AddComponent<FloatingTextSpawner>();
	spawner.m_TextTemplate = &text;
	spawner.m_AllowStack = true;
	// As with the bursts, a very long duration keeps all five texts alive for the whole run.
	spawner.m_Duration = 1.0e6f;
	texts.SetActive(true);
	for (int i = 0; i < 5; ++i) {
		spawner.Spawn("+25");
	}
	// Five untimed frames let the freshly spawned widgets settle into flight first.
	loop.Step(5);
	for (auto _ : state) {
		loop.Step();
		benchmark::DoNotOptimize(wallet.position());
	}
}
BENCHMARK(FiveBurstsAndFiveTextsInFlight)->Unit(benchmark::kMicrosecond);
} // namespace
