#include "foundations/csv/CSVParser.h"

#include <benchmark/benchmark.h>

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

// A 10 MB semicolon table at >= 200 MB/s.
static void CSVParseTenMegabytes(benchmark::State& state) {
	const std::string text = MakeTable();
	for (auto _ : state) {
		Tarvo::CSV::CSVFile table = Tarvo::CSV::CSVParser::ParseCSVText(text);
		benchmark::DoNotOptimize(table);
	}
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(CSVParseTenMegabytes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
