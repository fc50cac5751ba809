// Moving between the places of the real game: the move itself (both saves and building the new
// place's entities) and every frame of the cross-fade until the old place has been emptied, each
// frame drawn with pictures rasterised in the background, as a window does. With a display the
// frames go to a hidden window of 1280x720 (its renderer, as the game has it), without one to an
// offscreen software renderer of that size; BM_PlaceMoveUndrawn leaves drawing out.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "apps/brackmere/Game.h"
#include "engine/backend/Application.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "pointclick/game/PCPuzzleController.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The main thread's own CPU time in ms: a frame's cost without the time other programs on a busy
// machine took from it.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

struct GameInPlace {
  std::filesystem::path folder;
  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<Engine::Renderer> screen;
  SDL_Window* window = nullptr;
  bool draw = true;
  Orvane::PointClick::PCPuzzleController* flow = nullptr;

  GameInPlace() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brackmere-move-XXXXXX").string();
    if (::mkdtemp(pattern.data())) folder = pattern;
    Quenby::Brackmere::RegisterGameTypes();
    Engine::ApplicationOptions options;
    options.headless = true;
    options.contentRoot = BRACKMERE_ASSETS_DIR;
    options.dataFolder = folder.string();
    options.width = 1280;
    options.height = 720;
    app = std::make_unique<Engine::Application>(options);
    std::string error;
    if (!app->Start(error) || !app->LoadFirstScene()) return;
    app->GetServices().scenes->LoadScene("Game");
    app->RunFrames(90);
    const char* display = std::getenv("DISPLAY");
    if (display && *display && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
      window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    screen = window ? Engine::Renderer::ForWindow(window, false) : Engine::Renderer::Offscreen(1280, 720);
    screen->SetBackgroundRasters(true);
    screen->SetLayers(true);
    if (Engine::SceneObject* object = app->GetWorld().Find("GameControllers/Main/Flow"))
      flow = object->GetComponent<Orvane::PointClick::PCPuzzleController>();
  }
  ~GameInPlace() {
    screen.reset();
    if (window) SDL_DestroyWindow(window);
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  bool skipped = false;
  // A frame as the window loop runs it: one whose update was heavy leaves drawing to the next.
  // `movedMs`: the move made just before, which in the game runs inside the frame's update.
  void Frame(double movedMs = 0.0) {
    const auto start = Clock::now();
    app->RunFrame(1.0f / 60.0f);
    if (!draw) return;
    const bool drawNow = Engine::Application::DrawsAfterUpdate(movedMs + Ms(Clock::now() - start), skipped);
    skipped = !drawNow;
    if (!drawNow) return;
    screen->DrawWorld(app->GetWorld());
    screen->Present();
  }
};

void PlaceMove(benchmark::State& state, bool draw) {
  Engine::Log::SetStderrEnabled(false);
  GameInPlace game;
  game.draw = draw;
  if (!game.flow) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  // The first place stands on the screen before the player leaves it, and every place is drawn
  // once first, as a player who has looked around has them.
  for (int i = 0; i < 30; ++i) {
    game.Frame();
    Engine::Sprite::WaitForBackgroundRasters();
  }
  const char* tour[] = {"e2", "e3", "e2", "e1"};
  double slowestFrame = 0, slowestMove = 0, moveTotal = 0, slowestFade = 0, slowestAfter = 0, firstFrame = 0;
  double slowestCpu = 0;
  int moves = 0;
  for (auto _ : state) {
    for (const char* place : tour) {
      const auto start = Clock::now();
      const double startCpu = ThreadCpuMs();
      if (!game.flow->SetNextScene(place)) {
        state.SkipWithError("a move was refused");
        return;
      }
      const double move = Ms(Clock::now() - start);
      game.Frame(move);
      slowestFrame = std::max(slowestFrame, Ms(Clock::now() - start));
      firstFrame = std::max(firstFrame, Ms(Clock::now() - start));
      slowestCpu = std::max(slowestCpu, ThreadCpuMs() - startCpu);
      slowestMove = std::max(slowestMove, move);
      moveTotal += move;
      ++moves;
      while (game.flow->IsBusy() || game.flow->ShouldFlush()) {
        const auto frameStart = Clock::now();
        const double frameCpu = ThreadCpuMs();
        game.Frame();
        slowestCpu = std::max(slowestCpu, ThreadCpuMs() - frameCpu);
        slowestFrame = std::max(slowestFrame, Ms(Clock::now() - frameStart));
        slowestFade = std::max(slowestFade, Ms(Clock::now() - frameStart));
      }
      // The pictures of the new place arrive from the background a few frames later; those frames
      // (the texture uploads) count too.
      for (int i = 0; i < 20; ++i) {
        const auto frameStart = Clock::now();
        const double frameCpu = ThreadCpuMs();
        game.Frame();
        slowestCpu = std::max(slowestCpu, ThreadCpuMs() - frameCpu);
        slowestFrame = std::max(slowestFrame, Ms(Clock::now() - frameStart));
        slowestAfter = std::max(slowestAfter, Ms(Clock::now() - frameStart));
      }
      Engine::Sprite::WaitForBackgroundRasters();
    }
  }
  state.counters["slowest_frame_ms"] = slowestFrame;
  state.counters["first_frame_ms"] = firstFrame;
  state.counters["slowest_frame_cpu_ms"] = slowestCpu;
  state.counters["slowest_fade_frame_ms"] = slowestFade;
  state.counters["slowest_later_frame_ms"] = slowestAfter;
  state.counters["slowest_move_call_ms"] = slowestMove;
  state.counters["mean_move_call_ms"] = moves ? moveTotal / moves : 0;
}
void BM_PlaceMove(benchmark::State& state) { PlaceMove(state, true); }
void BM_PlaceMoveUndrawn(benchmark::State& state) { PlaceMove(state, false); }
BENCHMARK(BM_PlaceMove)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlaceMoveUndrawn)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
