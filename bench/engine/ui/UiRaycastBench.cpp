// 1,000 UI elements raycast <= 50 us
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
// 1,000 images in ten rows of panels under one overlay canvas; the middle row sits on the screen centre, where nine
// of its images overlap the pointer.
void BM_RaycastThousandElements(benchmark::State& state) {
	Engine::Testing::TestLoop loop;
	Engine::Screen::Device().SetSize(1080, 1920);
	Engine::Canvas& canvas = Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
	for (int panelIndex = 0; panelIndex < 10; ++panelIndex) {
		Engine::SceneObject& panel = Engine::SceneObject::Create("Panel");
		Engine::RectTransform& panelRect = panel.AddComponent<Engine::RectTransform>();
		panelRect.SetParent(&canvas.transform(), false);
		panelRect.SetSizeDelta({1000, 150});
		// Offsets run from -850 to 680 in steps of 170, leaving gaps of 20 between panels 150
		// high; index 5 gets offset 0.
		panelRect.SetAnchoredPosition({0, 170.0f * static_cast<float>(panelIndex - 5)});
		for (int i = 0; i < 100; ++i) {
			Engine::SceneObject& item = Engine::SceneObject::Create("Item");
			Engine::RectTransform& rect = item.AddComponent<Engine::RectTransform>();
			rect.SetParent(&panelRect, false);
			rect.SetSizeDelta({80, 80});
			// Items 80 wide sit only 9 apart, so they overlap heavily. One covers the panel's
			// middle when its offset is within 40 of zero: indices 46 (-36) to 54 (36), which
			// makes nine.
			rect.SetAnchoredPosition({-450.0f + 9.0f * static_cast<float>(i), 0});
			item.AddComponent<Engine::Image>();
		}
	}
	// One frame runs over the finished hierarchy before timing starts, keeping that frame's work
	// out of the raycast figures.
	loop.Step();
	std::vector<Engine::Graphic*> hits;
	for (auto _ : state) {
		// The point is half of the 1080 by 1920 screen set above. The vector is declared outside
		// the loop so its storage can be reused between raycasts.
		Engine::EventSystem::RaycastAll({540, 960}, hits);
		benchmark::DoNotOptimize(hits.data());
	}
	state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastThousandElements)->Unit(benchmark::kMicrosecond);
} // namespace
