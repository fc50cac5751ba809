// The slide grid rules on a 3 x 3 grid of either kind (argument 0 sliding, 1 wrapping): growing the
// whole search tree from the solved order (at most what the first start the puzzle lab proves
// costs), answering a dealt start once the tree stands (every later one), and dealing a start.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "orvane/puzzle/types/slidegrid/SlideGridRules.h"

namespace {

using Orvane::Puzzle::RulesJson;
using Orvane::Puzzle::SlideGridBoard;
using Orvane::Puzzle::SlideGridRules;

SlideGridBoard Solved(const SlideGridRules& rules) {
  const char* text = rules.Wraps() ? R"({"rows":3,"cols":3,"tiles":[[0,0],[0,1],[0,2],[1,0],[1,1],[1,2],[2,0],[2,1],[2,2]]})"
                                   : R"({"rows":3,"cols":3,"tiles":[[0,0],[0,1],[0,2],[1,0],[1,1],[1,2],[2,0],[2,1],"gap"]})";
  return *rules.StateFromJson(RulesJson::parse(text)).value;
}

// The solved order with its first two tiles changed round: no drag reaches it, so the search
// grows the whole tree before it says so.
RulesJson Unreachable(const SlideGridRules& rules) {
  RulesJson start = rules.StateToJson(Solved(rules));
  std::swap(start["tiles"][0], start["tiles"][1]);
  return start;
}

void BM_GrowTree(benchmark::State& state) {
  const bool wrap = state.range(0) != 0;
  const RulesJson start = Unreachable(SlideGridRules(wrap));
  for (auto _ : state) {
    const SlideGridRules rules(wrap);
    benchmark::DoNotOptimize(rules.Solve(start));
  }
}
BENCHMARK(BM_GrowTree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SolveWithGrownTree(benchmark::State& state) {
  const SlideGridRules rules(state.range(0) != 0);
  rules.Solve(Unreachable(rules));
  uint64_t seed = 0;
  for (auto _ : state) {
    Engine::Random random(seed++);
    const RulesJson start = rules.StateToJson(rules.Deal(Solved(rules), random));
    benchmark::DoNotOptimize(rules.Solve(start));
  }
}
BENCHMARK(BM_SolveWithGrownTree)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Deal(benchmark::State& state) {
  const SlideGridRules rules(state.range(0) != 0);
  const SlideGridBoard solved = Solved(rules);
  uint64_t seed = 0;
  for (auto _ : state) {
    Engine::Random random(seed++);
    benchmark::DoNotOptimize(rules.Deal(solved, random));
  }
}
BENCHMARK(BM_Deal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
