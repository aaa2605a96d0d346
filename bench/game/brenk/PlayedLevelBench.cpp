#include "game/brenk/CharacterManager.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/GameScene.h"
#include "game/brenk/InterfaceManager.h"
#include "game/brenk/LevelManager.h"

#include "game_template/core/StateManager.h"

#include "engine/core/EngineState.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/Display.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {
using Quennel::GameTemplate::State;
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;
constexpr int WAGONS = 30;
// The last hand-made level: the longest, with forks, jumps and the run-out.
constexpr int HEAVIEST_LEVEL = 7;
constexpr double MEGABYTE = 1024.0 * 1024.0;

double ResidentMegabytes() {
	std::ifstream statm("/proc/self/statm");
	long pages = 0;
	long resident = 0;
	statm >> pages >> resident;
	return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

// The game scene over the project's content on a phone-shaped screen, seeded, its record in a temporary folder, on
// the menu of the level.
class PlayedScene {
public:
	PlayedScene() {
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		Engine::SharedRandom::SetSeed(1);
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		m_Finger = &Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
		Mirrowick::Brenk::GameScene::Build();
		m_Loop.Step();
	}
	PlayedScene(const PlayedScene&) = delete;
	PlayedScene& operator=(const PlayedScene&) = delete;
	~PlayedScene() { Engine::EngineState::Reset(); }

	// The menu entered again on the level, as after a win or a loss. A level grown in this run first offers the
	// day's reward, which is collected and closes a second later.
	void Open(const int level) {
		Mirrowick::Brenk::GameManager& game = *Mirrowick::Brenk::GameManager::Instance();
		const bool grown = level > game.data()->level;
		game.data()->level = level;
		game.InMenu();
		m_Loop.Step(15);
		if (grown) {
			Tap(CentreOf("CNV_DailyReward/Panel/CollectButton"));
			m_Loop.Step(70);
		}
	}

	// The train lengthened to wagons and the level started by a tap.
	void Start(const int wagons) {
		Mirrowick::Brenk::CharacterManager* const train = Mirrowick::Brenk::CharacterManager::Instance();
		while (train->WagonCount() < wagons) {
			static_cast<void>(train->AddWagonInstantly(0.0f));
		}
		Tap({WIDTH * 0.5f, HEIGHT * 0.5f});
	}

	[[nodiscard]] static bool Riding() {
		return Quennel::GameTemplate::StateManager::Instance()->GetState() == State::INGAME;
	}
	Engine::Testing::TestLoop& Loop() { return m_Loop; }

private:
	void Tap(const Engine::Vector2 point) {
		const int frame = m_Loop.Frame() + 1;
		m_Finger->Press(frame, 0, point);
		m_Finger->Release(frame + 1, 0, point);
		m_Loop.Step(3);
	}

	// The middle of the interface object at path below the main canvas, or the screen's when there is none.
	static Engine::Vector2 CentreOf(const std::string& path) {
		const Engine::Transform* const object =
		    Mirrowick::Brenk::InterfaceManager::Instance()->m_MainCanvasGroup.Get()->transform().Find(path);
		if (object == nullptr) {
			return {WIDTH * 0.5f, HEIGHT * 0.5f};
		}
		const std::array<Engine::Vector3, 4> corners = Engine::RectTransform::Of(*object).GetWorldCorners();
		return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
	}

	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
	Engine::Testing::TestLoop m_Loop;
	Engine::ScriptedInput* m_Finger = nullptr;
};

// Fifty levels rebuilt in turn, each ridden for a second: resident memory after the first and after the fiftieth,
// expected flat, and the peak under 150 MB. Run first: the drawn frames below leave the software rasteriser's memory
// in the process.
void FiftyRebuiltLevels(benchmark::State& state) {
	for (auto _ : state) {
		PlayedScene scene;
		double first = 0.0;
		double peak = 0.0;
		for (int level = 0; level < 50; ++level) {
			scene.Open(level % 8);
			scene.Start(0);
			scene.Loop().Step(60);
			const double resident = ResidentMegabytes();
			peak = std::max(peak, resident);
			if (level == 0) {
				first = resident;
			}
		}
		state.counters["resident_after_first_MB"] = first;
		state.counters["resident_after_fiftieth_MB"] = ResidentMegabytes();
		state.counters["resident_peak_MB"] = peak;
	}
}
BENCHMARK(FiftyRebuiltLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

// One headless frame of the heaviest level with 30 wagons: physics, followers, train and interface. Target <= 0.3 ms;
// the level is replayed from its menu whenever it ends.
void HeadlessFrameOfTheHeaviestLevel(benchmark::State& state) {
	PlayedScene scene;
	scene.Open(HEAVIEST_LEVEL);
	scene.Start(WAGONS);
	int replays = 0;
	for (auto _ : state) {
		scene.Loop().Step();
		if (!PlayedScene::Riding()) {
			++replays;
			state.PauseTiming();
			scene.Open(HEAVIEST_LEVEL);
			scene.Start(WAGONS);
			state.ResumeTiming();
		}
	}
	state.counters["game_seconds_per_second"] = benchmark::Counter(
	    static_cast<double>(state.iterations()) * scene.Loop().DeltaTime(), benchmark::Counter::kIsRate);
	state.counters["replays"] = replays;
}
BENCHMARK(HeadlessFrameOfTheHeaviestLevel)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// One frame of the same level drawn at 360x640 into the offscreen display (the software rasteriser here). Target
// <= 8 ms.
void DrawnFrameOfTheHeaviestLevel(benchmark::State& state) {
	std::optional<PlayedScene> scene(std::in_place);
	Engine::DisplaySettings settings;
	settings.Backend = Engine::DisplayBackend::Offscreen;
	settings.Width = WIDTH;
	settings.Height = HEIGHT;
	const std::unique_ptr<Engine::Display> display = Engine::Display::Create(settings);
	if (display == nullptr) {
		state.SkipWithError("no OpenGL context can be made on this machine");
		return;
	}
	Engine::SceneRenderer::Attach(*display);
	scene->Open(HEAVIEST_LEVEL);
	scene->Start(WAGONS);
	for (auto _ : state) {
		display->BeginFrame(Engine::ClearColour{});
		scene->Loop().Step();
		display->Present();
		if (!PlayedScene::Riding()) {
			state.PauseTiming();
			scene->Open(HEAVIEST_LEVEL);
			scene->Start(WAGONS);
			state.ResumeTiming();
		}
	}
	Engine::SceneRenderer::Detach();
	scene.reset();
}
BENCHMARK(DrawnFrameOfTheHeaviestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The scene built and its first frame run, up to the interactive menu (after the splash's minimum).
void GameSceneToItsMenu(benchmark::State& state) {
	for (auto _ : state) {
		const PlayedScene scene;
		benchmark::DoNotOptimize(Mirrowick::Brenk::LevelManager::Instance());
	}
}
BENCHMARK(GameSceneToItsMenu)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
