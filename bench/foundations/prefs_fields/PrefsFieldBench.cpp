#include "foundations/prefs_fields/IntPrefsField.h"

#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// The store lives in a fresh folder of its own, removed at the end.
class BenchmarkStore {
public:
	BenchmarkStore() {
		std::string pattern = (std::filesystem::temp_directory_path() / "brenk-prefs-bench-XXXXXX").string();
		m_Folder = mkdtemp(pattern.data());
		setenv("BRENK_DATA_DIR", m_Folder.c_str(), 1);
		Engine::PreferenceStore::ReloadForTests();
	}
	~BenchmarkStore() {
		Engine::PreferenceStore::ReloadForTests();
		std::filesystem::remove_all(m_Folder);
	}

private:
	std::string m_Folder;
};
} // namespace

// A PrefsField load and save round trip <= 50 us median: make the field (it loads), change it, save the change.
// The argument 1 adds the flush the owners ask for after each change.
static void PrefsFieldLoadSaveRoundTrip(benchmark::State& state) {
	const BenchmarkStore store;
	const bool flush = state.range(0) != 0;
	Tarvo::PrefsFields::IntPrefsField("AdsInterSeen", 0).Save();
	int value = 0;
	for (auto _ : state) {
		Tarvo::PrefsFields::IntPrefsField field("AdsInterSeen", 0);
		field.SetValue(++value);
		field.Save(flush);
		benchmark::DoNotOptimize(field.GetValue());
	}
}
BENCHMARK(PrefsFieldLoadSaveRoundTrip)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
