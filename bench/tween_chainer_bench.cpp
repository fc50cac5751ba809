// Cost of a chainer advancing 1,000 groups side by side, each a one-second move played on its own
// element, by 1/60 s frames until every group has called back. The counter "per group-frame" is
// the time for one group in one frame; groups are tween components (followed through their life
// tokens, as authored tweens are) or tweens built in code.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "orvane/core/TimeData.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/tween/CTweenMove.h"
#include "orvane/tween/TweenMove.h"

namespace {

using namespace Orvane::Tween;

constexpr float kFrame = 1.0f / 60.0f;

std::vector<MoveData> OneSecondMove() {
  return {MoveData({100, 0}, TweenData(TweenType::By, Easing::OutQuad, Orvane::Core::TimeData(1.0f)))};
}

// Advances until every group has completed; gives the number of group updates made.
long RunGroups(CTweenChainer& chainer, const std::vector<ITween*>& tweens, long& completed) {
  for (ITween* tween : tweens) chainer.PlayOnly({tween}, [&completed] { ++completed; });
  long groupFrames = 0;
  while (chainer.IsPlaying()) {
    groupFrames += static_cast<long>(chainer.GetPlayer().Count());
    chainer.Update(kFrame);
  }
  return groupFrames;
}

void Report(benchmark::State& state, long groupFrames, long completed) {
  state.SetItemsProcessed(groupFrames);
  state.counters["per group-frame"] =
      benchmark::Counter(static_cast<double>(groupFrames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["callbacks/group"] =
      benchmark::Counter(static_cast<double>(completed) / static_cast<double>(state.iterations() * state.range(0)));
}

void BM_ChainerComponentGroups(benchmark::State& state) {
  Engine::Log::SetStderrEnabled(false);
  Engine::World world;
  Engine::SceneObject* root = world.CreateObject("root");
  std::vector<ITween*> tweens;
  for (long i = 0; i < state.range(0); ++i) {
    auto* move = root->CreateChild("obj" + std::to_string(i))->AddComponent<TweenMove>();
    move->m_tweenData.m_id = "tw_move";
    move->m_type = TargetType::Rect;
    move->m_moveData = OneSecondMove();
    tweens.push_back(move);
  }
  long groupFrames = 0, completed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CTweenChainer chainer;
    chainer.Add(root, true);
    state.ResumeTiming();
    groupFrames += RunGroups(chainer, tweens, completed);
  }
  Report(state, groupFrames, completed);
}

void BM_ChainerCodeGroups(benchmark::State& state) {
  Engine::Log::SetStderrEnabled(false);
  Engine::World world;
  Engine::SceneObject* root = world.CreateObject("root");
  std::vector<std::unique_ptr<CTweenMove>> owned;
  std::vector<ITween*> tweens;
  for (long i = 0; i < state.range(0); ++i) {
    owned.push_back(std::make_unique<CTweenMove>("tw_move", TargetType::Rect,
                                                 root->CreateChild("obj" + std::to_string(i)), OneSecondMove()));
    tweens.push_back(owned.back().get());
  }
  long groupFrames = 0, completed = 0;
  for (auto _ : state) {
    CTweenChainer chainer;
    groupFrames += RunGroups(chainer, tweens, completed);
  }
  Report(state, groupFrames, completed);
}

}  // namespace

BENCHMARK(BM_ChainerComponentGroups)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainerCodeGroups)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
