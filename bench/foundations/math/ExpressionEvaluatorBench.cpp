#include "foundations/math/ExpressionEvaluator.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <string>

namespace {
// The same formulas in both syntaxes: a game's tuning formulas, with variables {n} (a0, a1, a2 for the peer).
struct Formula {
	const char* Project;
	const char* Peer;
};
constexpr std::array<Formula, 4> FORMULAS = {{
    {"{0} * 1.5 + 10", "a0 * 1.5 + 10"},
    {"({0} + {1}) * ({2} - 0.25) / 2", "(a0 + a1) * (a2 - 0.25) / 2"},
    {"100 * 1.15 ^ {0} - {1} * 3", "100 * 1.15 ^ a0 - a1 * 3"},
    {"2 + 3 * 4 - 8 / 2 ^ 2 + (1.5 - .5) * 7", "2 + 3 * 4 - 8 / 2 ^ 2 + (1.5 - .5) * 7"},
}};

std::array<float, 3> g_Args = {3.0f, 4.5f, 0.75f};

// The peer with the same arguments bound as a0, a1, a2.
struct PeerParser {
	PeerParser() {
		Parser.DefineVar("a0", &Args[0]);
		Parser.DefineVar("a1", &Args[1]);
		Parser.DefineVar("a2", &Args[2]);
	}
	PeerParser(const PeerParser&) = delete;
	PeerParser& operator=(const PeerParser&) = delete;

	std::array<double, 3> Args = {g_Args[0], g_Args[1], g_Args[2]};
	mu::Parser Parser;
};

// Evaluation of a formula already seen: the compiled form is found by its text.
void ProjectEvaluate(benchmark::State& state) {
	const std::string formula = FORMULAS[static_cast<std::size_t>(state.range(0))].Project;
	for (auto _ : state) {
		benchmark::DoNotOptimize(Tarvo::Math::ExpressionEvaluator::Evaluate(formula, g_Args));
	}
}
BENCHMARK(ProjectEvaluate)->DenseRange(0, 3)->Repetitions(5)->ReportAggregatesOnly(true);

void PeerEvaluate(benchmark::State& state) {
	PeerParser peer;
	peer.Parser.SetExpr(FORMULAS[static_cast<std::size_t>(state.range(0))].Peer);
	for (auto _ : state) {
		benchmark::DoNotOptimize(peer.Parser.Eval());
	}
}
BENCHMARK(PeerEvaluate)->DenseRange(0, 3)->Repetitions(5)->ReportAggregatesOnly(true);

// A formula read for the first time and evaluated once: a new text each round, so nothing is found by its text.
void ProjectParseAndEvaluate(benchmark::State& state) {
	const std::string formula = FORMULAS[static_cast<std::size_t>(state.range(0))].Project;
	std::size_t round = 0;
	for (auto _ : state) {
		// "- n * 0" keeps the value and makes each round's text new.
		const std::string text = formula + " - " + std::to_string(round++) + " * 0";
		benchmark::DoNotOptimize(Tarvo::Math::ExpressionEvaluator::Evaluate(text, g_Args));
	}
}
BENCHMARK(ProjectParseAndEvaluate)->DenseRange(0, 3)->Repetitions(5)->ReportAggregatesOnly(true);

void PeerParseAndEvaluate(benchmark::State& state) {
	const std::string formula = FORMULAS[static_cast<std::size_t>(state.range(0))].Peer;
	std::size_t round = 0;
	for (auto _ : state) {
		const std::string text = formula + " - " + std::to_string(round++) + " * 0";
		PeerParser peer;
		peer.Parser.SetExpr(text);
		benchmark::DoNotOptimize(peer.Parser.Eval());
	}
}
BENCHMARK(PeerParseAndEvaluate)->DenseRange(0, 3)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
