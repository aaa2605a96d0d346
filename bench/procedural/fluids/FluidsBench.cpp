// Fluid steps per second on the offscreen OpenGL backend (the software renderer here), with dye injected every step.
#include "procedural/fluids/NSFluids.h"
#include "procedural/fluids/NSFluidsShaders.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Display.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestLoop.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
using Tarvo::NavierStokesFluids::NSFluids;

// The driver steps the fluid from its Update, as the fluid's controls do.
class Driver : public Engine::Behaviour {
public:
	NSFluids* Fluids = nullptr;

protected:
	void Update() override {
		Fluids->InjectDyeAt({0.1f, 0.0f});
		Fluids->ManualUpdate();
	}
};

void FluidStep(benchmark::State& state) {
	Engine::Testing::TestLoop loop(0.02f);
	const std::unique_ptr<Engine::Display> display =
	    Engine::Display::Create({Engine::DisplayBackend::Offscreen, 64, 64});
	if (display == nullptr) {
		state.SkipWithError("no OpenGL context");
		return;
	}
	Engine::SceneRenderer::Attach(*display);
	Engine::SceneObject& object = Engine::SceneObject::Create("Fluids");
	NSFluids& fluids = object.AddComponent<NSFluids>();
	fluids.SetResolution(static_cast<int>(state.range(0)));
	fluids.SetComputeShader(Tarvo::NavierStokesFluids::NSFluidsShaders::MakeComputeShader());
	fluids.SetShader(Tarvo::NavierStokesFluids::NSFluidsShaders::DisplayShader());
	loop.Step(1);
	object.AddComponent<Driver>().Fluids = &fluids;
	Engine::Texture2D probe(1, 1, Engine::TextureFormat::RGBAFloat, false);
	for (auto _ : state) {
		loop.Step(1);
		// Reading one texel waits for the step's GPU work to finish.
		Engine::RenderTexture::SetActive(fluids.ColorRT());
		probe.ReadPixels({0.0f, 0.0f, 1.0f, 1.0f}, 0, 0);
		Engine::RenderTexture::SetActive(nullptr);
	}
	state.counters["steps/s"] =
	    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
	Engine::SceneRenderer::Detach();
}
} // namespace

BENCHMARK(FluidStep)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond)->UseRealTime();
