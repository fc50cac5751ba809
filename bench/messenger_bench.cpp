// Broadcast cost of CMessenger against sigc++ signals doing the same delivery, per delivered
// message, for 10, 100 and 1,000 observers that are all interested or half interested.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <sigc++/sigc++.h>

#include "orvane/core/CMessenger.h"

#include "bench/AllocationCounter.h"

namespace {

using Orvane::Core::CMessenger;
using Orvane::Core::IObserver;

struct TickEv {
  int value = 0;
};
struct OtherEv {
  int value = 0;
};

struct Listener : IObserver<TickEv> {
  void ReceiveMessage(TickEv ev) override { m_sum += ev.value; }
  long m_sum = 0;
};
// Registered with the messenger but not interested in TickEv.
struct Bystander : IObserver<OtherEv> {
  void ReceiveMessage(OtherEv ev) override { m_sum += ev.value; }
  long m_sum = 0;
};

// range(0): observers; range(1): 1 when every observer is interested, 2 when every second one is.
struct Crowd {
  explicit Crowd(const benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto stride = static_cast<int>(state.range(1));
    for (int i = 0; i < count; ++i) {
      if (i % stride == 0) listeners.push_back(std::make_unique<Listener>());
      else bystanders.push_back(std::make_unique<Bystander>());
    }
  }
  std::vector<std::unique_ptr<Listener>> listeners;
  std::vector<std::unique_ptr<Bystander>> bystanders;
};

void Report(benchmark::State& state, const Crowd& crowd, long allocations) {
  const auto delivered = static_cast<int64_t>(crowd.listeners.size());
  state.counters["allocs_per_broadcast"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.SetItemsProcessed(state.iterations() * delivered);
  state.counters["delivered"] = static_cast<double>(delivered);
  state.counters["per_delivery"] =
      benchmark::Counter(static_cast<double>(state.iterations() * delivered),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CMessengerBroadcast(benchmark::State& state) {
  Crowd crowd(state);
  CMessenger messenger;
  // Registration order interleaves the two kinds, as an entity's components would.
  size_t l = 0, b = 0;
  while (l < crowd.listeners.size() || b < crowd.bystanders.size()) {
    if (l < crowd.listeners.size()) messenger.AddObserver(crowd.listeners[l++].get());
    if (b < crowd.bystanders.size()) messenger.AddObserver(crowd.bystanders[b++].get());
  }
  int value = 0;
  messenger.BroadcastMessage(TickEv{});  // finds the interested observers once, outside the timing
  const long before = g_allocations;
  for (auto _ : state) {
    messenger.BroadcastMessage(TickEv{++value});
    benchmark::ClobberMemory();
  }
  Report(state, crowd, g_allocations - before);
}

void BM_SigcSignalEmit(benchmark::State& state) {
  Crowd crowd(state);
  // A signal is per message type, so only the interested observers are connected.
  sigc::signal<void(TickEv)> signal;
  for (const auto& listener : crowd.listeners) signal.connect(sigc::mem_fun(*listener, &Listener::ReceiveMessage));
  int value = 0;
  signal.emit(TickEv{});
  const long before = g_allocations;
  for (auto _ : state) {
    signal.emit(TickEv{++value});
    benchmark::ClobberMemory();
  }
  Report(state, crowd, g_allocations - before);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"observers", "stride"});
  for (int count : {10, 100, 1000})
    for (int stride : {1, 2}) b->Args({count, stride});
}

BENCHMARK(BM_CMessengerBroadcast)->Apply(Sizes);
BENCHMARK(BM_SigcSignalEmit)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
