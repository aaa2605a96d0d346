#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
using Engine::PreferenceStore;

// Every bench works on a store of its own in a temporary folder, never on the player's.
class PrefsInTemporaryFolder {
public:
	PrefsInTemporaryFolder() {
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		PreferenceStore::ReloadForTests();
		for (int i = 0; i < 100; ++i) {
			PreferenceStore::SetString("key" + std::to_string(i), "value " + std::to_string(i));
		}
	}
	PrefsInTemporaryFolder(const PrefsInTemporaryFolder&) = delete;
	PrefsInTemporaryFolder& operator=(const PrefsInTemporaryFolder&) = delete;
	~PrefsInTemporaryFolder() { PreferenceStore::ReloadForTests(); }

private:
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
};

// Get from the in-memory view >= 1 million per second.
void BM_GetString(benchmark::State& state) {
	const PrefsInTemporaryFolder prefs;
	const std::string key = "key42";
	for (auto _ : state) {
		benchmark::DoNotOptimize(PreferenceStore::GetString(key));
	}
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetString);

// A committed set <= 100 us median.
void BM_SetString(benchmark::State& state) {
	const PrefsInTemporaryFolder prefs;
	int counter = 0;
	for (auto _ : state) {
		PreferenceStore::SetString("key" + std::to_string(counter % 100), "changed " + std::to_string(counter));
		++counter;
	}
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetString)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
} // namespace
