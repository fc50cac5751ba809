// The engine's per-frame cost: update, layout and hit test of interface trees, instantiating a
// template, and whole headless frames of the title screen.
#include <benchmark/benchmark.h>

#include <string>

#include "apps/brackmere/Game.h"
#include "engine/backend/Application.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

using namespace Engine;

namespace {

// A canvas with `count` interface objects: panels of ten buttons each, every object a picture.
void BuildTree(World& world, int count) {
  SceneObject* root = world.CreateObject("Canvas");
  root->AddComponent<Canvas>();
  SceneObject* panel = nullptr;
  for (int i = 0; i < count; ++i) {
    // Index 0 takes this branch, so panel is set before the first button needs it. A count of 1000
    // gives 91 panels (0, 11, ... 990) and 909 buttons; the canvas comes on top of the count.
    if (i % 11 == 0) {
      panel = root->CreateChild("Panel" + std::to_string(i));
      // 11 shares no factor with 17 or 13, so positions repeat only after 221 panels: all 91
      // differ at a count of 1000, while 10000 stacks some.
      panel->GetRect()->m_anchoredPosition = {static_cast<float>(i % 17) * 40.0f - 300.0f, static_cast<float>(i % 13) * 30.0f};
      panel->AddComponent<Picture>();
      continue;
    }
    SceneObject* item = panel->CreateChild("Item" + std::to_string(i));
    // Ten consecutive indices give ten different offsets, 0 to 108, so no two buttons of a panel
    // share a position.
    item->GetRect()->m_anchoredPosition = {static_cast<float>(i % 10) * 12.0f, 0.0f};
    item->GetRect()->m_localRotation = static_cast<float>(i % 7);
    item->AddComponent<Picture>();
    item->AddComponent<Button>();
  }
}

void BM_Frame(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  World world;
  EventSystem events(world);
  world.GetServices().events = &events;
  const int count = static_cast<int>(state.range(0));
  BuildTree(world, count);
  const Vec2 screen{1920, 1080};
  world.Update(1.0f / 60);  // first-active hooks
  for (auto _ : state) {
    world.Update(1.0f / 60);
    world.EndFrame();
    LayoutWorld(world, screen);
    benchmark::DoNotOptimize(events.HitTest({700, 500}));
  }
  state.SetItemsProcessed(state.iterations() * count);
  // The count times the iterations, divided by the time and then inverted, is seconds per object:
  // a 50 us frame of 1000 objects reads as 50n.
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A template of 200 objects: ten rows of twenty, each a picture with a button bound to nothing.
Json TwoHundredObjects() {
  Json rows = Json::array();
  for (int r = 0; r < 10; ++r) {
    Json row = {{"name", "Row" + std::to_string(r)}, {"children", Json::array()}};
    // Nineteen cells and the row itself make twenty objects. The row has no components, so the
    // pictures and buttons number 190.
    for (int c = 0; c < 19; ++c)
      row["children"].push_back({{"name", "Cell" + std::to_string(c)},
                                 {"rect", {{"position", {c * 20, 0}}, {"size", {18, 18}}}},
                                 {"components", Json::array({{{"type", "Picture"}, {"color", "#80a0c0"}},
                                                             {{"type", "Button"}, {"pressedScale", 1.0}}})}});
    // The array takes a copy, so the row must have all its cells by now.
    rows.push_back(row);
  }
  return {{"name", "Board"}, {"components", Json::array({{{"type", "Canvas"}}})}, {"children", rows}};
}

void BM_InstantiateTemplate(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  // The library may call this function several times while it settles the iteration count, and the
  // title screen benchmark registers too, so registering must bear repetition.
  Quenby::Brackmere::RegisterGameTypes();
  World world;
  DocumentLoader loader(world);
  // Built once, ahead of the loop: the timing covers making objects from ready JSON, not building
  // the JSON.
  const Json document = TwoHundredObjects();
  for (auto _ : state) {
    SceneObject* board = loader.InstantiateJson(document, "bench", nullptr);
    benchmark::DoNotOptimize(board);
    // Each board is torn down off the clock before the next is made, so boards do not pile up over
    // the iterations.
    state.PauseTiming();
    board->Destroy();
    world.EndFrame();
    state.ResumeTiming();
  }
  // The board itself, then ten rows of one row object and nineteen cells: 201.
  const int objects = 1 + 10 * 20;
  state.SetItemsProcessed(state.iterations() * objects);
  state.counters["per_object"] = benchmark::Counter(
      objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

// Whole headless frames of the real title screen, as `brackmere --headless` runs them.
void BM_HeadlessMenuFrame(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  Quenby::Brackmere::RegisterGameTypes();
  ApplicationOptions options;
  options.headless = true;
  options.contentRoot = BRACKMERE_ASSETS_DIR;
  options.dataFolder = "/tmp/brackmere-bench-data";
  options.width = 1920;
  options.height = 1080;
  Application app(options);
  std::string error;
  // The first scene is loaded only if Start succeeds. On failure the benchmark is marked as
  // skipped and returns before any frame runs.
  if (!app.Start(error) || !app.LoadFirstScene()) {
    state.SkipWithError(("cannot start: " + error).c_str());
    return;
  }
  for (auto _ : state) app.RunFrame(options.fixedFrameTime);
  // Not inverted, unlike the counters above: frames of 250 us read as 4k per second.
  state.counters["frames_per_second"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HeadlessMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
