// The peg solitaire search on the games table's fifteen-hole board (the top hole empty, one peg to
// be left), against the shared breadth-first search over JSON states that the type replaces, and
// on the hardest start of the triangle for the depth-first search: every start with one empty hole.
#include <benchmark/benchmark.h>

#include <vector>

#include "orvane/puzzle/types/peg/PegRules.h"

namespace {

using Orvane::Puzzle::PegBoard;
using Orvane::Puzzle::PegRules;
using Orvane::Puzzle::RulesCore;
using Orvane::Puzzle::RulesJson;

RulesJson Start(size_t emptyHole) {
  std::vector<bool> pegs(15, true);
  pegs[emptyHole] = false;
  return PegRules().StateToJson(PegBoard(5, pegs, 1));
}

void BM_PegOwnSearch(benchmark::State& state) {
  const PegRules rules;
  const RulesJson start = Start(0);
  size_t explored = 0;
  for (auto _ : state) {
    const auto solution = rules.Solve(start);
    explored = solution.explored;
    benchmark::DoNotOptimize(solution.moves.size());
  }
  state.counters["positions"] = static_cast<double>(explored);
}
BENCHMARK(BM_PegOwnSearch)->Unit(benchmark::kMillisecond);

void BM_PegBreadthFirst(benchmark::State& state) {
  const PegRules rules;
  const RulesJson start = Start(0);
  size_t explored = 0;
  for (auto _ : state) {
    const auto solution = rules.RulesCore::Solve(start, 1000000);
    explored = solution.explored;
    benchmark::DoNotOptimize(solution.moves.size());
  }
  state.counters["positions"] = static_cast<double>(explored);
}
BENCHMARK(BM_PegBreadthFirst)->Unit(benchmark::kMillisecond);

void BM_PegOwnSearchEveryStart(benchmark::State& state) {
  const PegRules rules;
  std::vector<RulesJson> starts;
  for (size_t hole = 0; hole < 15; ++hole) starts.push_back(Start(hole));
  for (auto _ : state)
    for (const RulesJson& start : starts) benchmark::DoNotOptimize(rules.Solve(start).found);
}
BENCHMARK(BM_PegOwnSearchEveryStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
