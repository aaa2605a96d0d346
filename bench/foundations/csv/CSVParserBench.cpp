#include "foundations/csv/CSVParser.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {
// About 10 MB: a localization-like table of ids and seven short texts per line.
std::string MakeTable() {
	std::string text = "ID;ENG;FRA;ITA;SPA;GER;CHI;NOTE\n";
	for (int i = 0; text.size() < 10'000'000; ++i) {
		text += "UI/Menu/Item" + std::to_string(i) + ";Play now;Jouer;Gioca;Jugar;Spielen;wan;" +
		        std::to_string(i * 7) + "\r\n";
	}
	return text;
}
} // namespace

// A 10 MB semicolon table at >= 1.5 GB/s.
static void CSVParseTenMegabytes(benchmark::State& state) {
	const std::string text = MakeTable();
	for (auto _ : state) {
		Tarvo::CSV::CSVFile table = Tarvo::CSV::CSVParser::ParseCSVText(text);
		benchmark::DoNotOptimize(table);
	}
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(CSVParseTenMegabytes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The peer: a memchr over the same text for every line end, the least any reader of its lines does.
static void MemchrLinesOfTenMegabytes(benchmark::State& state) {
	const std::string text = MakeTable();
	for (auto _ : state) {
		std::size_t lines = 0;
		for (const char *at = text.data(), *end = text.data() + text.size();
		     (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr;
		     ++at) {
			++lines;
		}
		benchmark::DoNotOptimize(lines);
	}
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(MemchrLinesOfTenMegabytes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
