// Cost per tween step of advancing many one-second float tweens with out-quad easing by 1/60 s
// frames until all are done: ours (the inner CTween, and a full tween kind driven through ITween with
// a completion callback) side by side with tweeny doing the same work. A step is one advance of one
// tween; the counters also give the heap allocations made while advancing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <tweeny/tweeny.h>

#include "orvane/tween/CTween.h"
#include "orvane/tween/CTweenBase.h"
#include "orvane/tween/ITween.h"
#include "orvane/tween/TweenLerpData.h"

#include "bench/AllocationCounter.h"

namespace {

using namespace Orvane::Tween;

constexpr float kFrame = 1.0f / 60.0f;

// A float that a tween drives. The slots lie side by side in one array, as tweeny keeps each value
// inside its tween.
class FloatSlot final : public ITweenTarget<TweenNumberData> {
 public:
  TweenNumberData& GetTargetData(TweenNumberData& data) override {
    data.TargetData = TweenValues(value);
    return data;
  }
  void SetTargetData(const TweenNumberData& data) override { value = data.TargetData[0]; }
  float value = 0.0f;
};

TweenLerpData OneSecondOutQuad() {
  return TweenLerpData(0.0f, 1.0f, TweenData(Easing::OutQuad, Orvane::Core::TimeData(1.0f)));
}

// A tween kind over a FloatSlot, as the move or fade kinds are over elements.
class FloatTween final : public CTweenBase<TweenNumberData> {
 public:
  explicit FloatTween(FloatSlot* slot) : CTweenBase("float", slot) {}
  void Play() override { m_tween.Play(OneSecondOutQuad(), m_loop); }
};

void Report(benchmark::State& state, long steps, long allocations) {
  state.SetItemsProcessed(steps);
  state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(steps));
  state.counters["steps/tween"] =
      benchmark::Counter(static_cast<double>(steps) / static_cast<double>(state.iterations() * state.range(0)));
}

void BM_Tweeny(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(count);
  for (size_t i = 0; i < count; ++i)
    tweens.push_back(tweeny::from(0.0f).to(1.0f).during(1000).via(tweeny::easing::quadraticOut));
  long steps = 0, allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& t : tweens) t.seek(0.0f, true);
    state.ResumeTiming();
    const long before = g_allocations;
    size_t running = count;
    while (running > 0) {
      running = 0;
      for (auto& t : tweens) {
        if (t.progress() >= 1.0f) continue;
        benchmark::DoNotOptimize(t.step(kFrame));
        ++steps;
        ++running;
      }
    }
    allocations += g_allocations - before;
  }
  Report(state, steps, allocations);
}

void BM_OrvaneCTween(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  std::vector<FloatSlot> slots(count);
  std::vector<CTween<TweenNumberData>> tweens;
  tweens.reserve(count);
  for (size_t i = 0; i < count; ++i) tweens.emplace_back(&slots[i], "float");
  long steps = 0, allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& t : tweens) t.Play(OneSecondOutQuad(), LoopData());
    state.ResumeTiming();
    const long before = g_allocations;
    size_t running = count;
    while (running > 0) {
      running = 0;
      for (auto& t : tweens) {
        if (!t.IsPlaying()) continue;
        ++steps;
        if (t.UpdateTween(kFrame)) ++running;
      }
    }
    allocations += g_allocations - before;
  }
  benchmark::DoNotOptimize(slots.front().value);
  Report(state, steps, allocations);
}

// Owners hold kinds as ITween (chainers, components); each ends with its completion callback.
void BM_OrvaneKind(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  // Side by side in one array, as tweeny's tweens are in the other benchmark.
  std::vector<FloatSlot> slots(count);
  std::vector<FloatTween> tweens;
  tweens.reserve(count);
  long completed = 0;
  for (size_t i = 0; i < count; ++i) {
    tweens.emplace_back(&slots[i]);
    tweens.back().SetCompleteCallback([&completed] { ++completed; });
  }
  std::vector<ITween*> owned;  // what an owner holds: the tweens through their interface
  for (auto& t : tweens) owned.push_back(&t);
  long steps = 0, allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (ITween* t : owned) t->Play();
    state.ResumeTiming();
    const long before = g_allocations;
    // Owners stop advancing a tween once it has ended (its callback has then been called once).
    size_t running = count;
    while (running > 0) {
      running = 0;
      for (ITween* t : owned) {
        if (!t->IsPlaying()) continue;
        ++steps;
        if (t->UpdateTween(kFrame)) ++running;
      }
    }
    allocations += g_allocations - before;
  }
  benchmark::DoNotOptimize(completed);
  Report(state, steps, allocations);
}

}  // namespace

BENCHMARK(BM_Tweeny)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrvaneCTween)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrvaneKind)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
