#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

namespace {
using namespace Engine;

constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;

// 2,000 low-poly meshes (as the game's wagons and props are) of three shapes in eight lit materials, spread through the
// camera's view.
void BuildMeshes() {
	SceneObject& cameraObject = SceneObject::Create("Camera");
	cameraObject.AddComponent<Camera>().SetClearFlags(CameraClearFlags::SolidColor);
	SceneObject::Create("Sun").AddComponent<Light>().transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
	const std::vector<std::shared_ptr<Mesh>> meshes = {PrimitiveMesh::Box(), PrimitiveMesh::Sphere(0.5f, 12, 8),
	                                                   PrimitiveMesh::Cylinder(0.4f, 1.0f, 12)};
	std::vector<std::shared_ptr<Material>> materials;
	for (int i = 0; i < 8; ++i) {
		auto material = std::make_shared<Material>(Shader::Find("Standard"));
		material->SetColor(Color::HSVToRGB(static_cast<float>(i) / 8.0f, 0.7f, 0.9f));
		materials.push_back(material);
	}
	for (int i = 0; i < 2000; ++i) {
		SceneObject& object = SceneObject::Create("Mesh");
		const float x = static_cast<float>(i % 20) - 9.5f;
		const float y = static_cast<float>((i / 20) % 10) * 1.6f - 8.0f;
		const float z = 12.0f + static_cast<float>(i / 200) * 3.0f;
		object.transform().SetPosition({x * 1.2f, y, z});
		object.transform().SetEulerAngles({static_cast<float>(i * 7 % 360), static_cast<float>(i * 13 % 360), 0.0f});
		object.AddComponent<MeshFilter>().SetSharedMesh(meshes[static_cast<std::size_t>(i % 3)]);
		object.AddComponent<MeshRenderer>().SetSharedMaterial(materials[static_cast<std::size_t>(i % 8)]);
	}
}

// 500 UI elements on an overlay canvas: 450 images (some filled) and 50 labels.
void BuildUi() {
	Screen::Device().SetSize(WIDTH, HEIGHT);
	Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
	for (int i = 0; i < 500; ++i) {
		SceneObject& object = SceneObject::Create("Element");
		RectTransform& rect = object.AddComponent<RectTransform>();
		rect.SetParent(&canvas.transform(), false);
		rect.SetAnchorMin({0.0f, 0.0f});
		rect.SetAnchorMax({0.0f, 0.0f});
		rect.SetSizeDelta({30.0f, 18.0f});
		rect.SetAnchoredPosition(
		    {static_cast<float>(i % 20) * 18.0f + 15.0f, static_cast<float>(i / 20) * 25.0f + 10.0f});
		if (i % 10 == 9) {
			Text& label = object.AddComponent<Text>();
			label.SetText(std::to_string(i));
			label.SetFontSize(12.0f);
		} else {
			Image& image = object.AddComponent<Image>();
			image.SetColor({1.0f, 1.0f, 1.0f, 0.6f});
			if (i % 4 == 0) {
				image.SetType(Image::Type::Filled);
				image.SetFillAmount(0.6f);
			}
		}
	}
}

// The offscreen display, the loop and the scene both benchmarks run, two frames in.
class SceneAndUi {
public:
	explicit SceneAndUi(benchmark::State& state) {
		DisplaySettings settings;
		settings.Backend = DisplayBackend::Offscreen;
		settings.Width = WIDTH;
		settings.Height = HEIGHT;
		m_Display = Display::Create(settings);
		if (m_Display == nullptr) {
			state.SkipWithError("No OpenGL context can be made here");
			return;
		}
		m_Loop.emplace(1.0f / 60.0f);
		SceneRenderer::Attach(*m_Display);
		BuildMeshes();
		BuildUi();
		m_Loop->Step(2);
	}
	~SceneAndUi() {
		if (m_Display != nullptr) {
			SceneRenderer::Detach();
		}
	}
	SceneAndUi(const SceneAndUi&) = delete;
	SceneAndUi& operator=(const SceneAndUi&) = delete;

	[[nodiscard]] bool IsOpen() const { return m_Display != nullptr; }
	void Frame() {
		m_Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
		m_Loop->Step(1);
		m_Display->Present();
		// Reading the frame back waits for the GPU, so the time covers the drawing itself.
		benchmark::DoNotOptimize(m_Display->ReadPixels());
	}

private:
	std::unique_ptr<Display> m_Display;
	std::optional<Testing::TestLoop> m_Loop;
};

// 2,000 meshes + 500 UI elements at 360x640 offscreen <= 16 ms a frame (software OpenGL).
void BM_SceneAndUiFrame(benchmark::State& state) {
	SceneAndUi scene(state);
	if (!scene.IsOpen()) {
		return;
	}
	for (auto _ : state) {
		scene.Frame();
	}
	state.counters["draw_calls"] = SceneRenderer::LastFrame().DrawCalls;
}
BENCHMARK(BM_SceneAndUiFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frame with the UI unchanged: the canvases' own main-thread work (geometry checked and reused, draws
// recorded) <= 0.3 ms a frame. The time reported is that work alone, read from the frame record.
void BM_UnchangedUiWork(benchmark::State& state) {
	SceneAndUi scene(state);
	if (!scene.IsOpen()) {
		return;
	}
	int rebuilds = 0;
	for (auto _ : state) {
		scene.Frame();
		state.SetIterationTime(SceneRenderer::LastFrame().UiMilliseconds / 1000.0);
		rebuilds += SceneRenderer::LastFrame().UiRebuilds;
	}
	state.counters["ui_rebuilds"] = rebuilds;
}
BENCHMARK(BM_UnchangedUiWork)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    // A fixed count: the timed work is so small that a minimum time would take thousands of whole frames.
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
