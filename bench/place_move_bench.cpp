// Moving between the places of the real game, headless: the move itself (both saves and building the
// new place's entities) and every frame of the cross-fade, each frame drawn offscreen the way a
// window draws it (pictures rasterised in the background), until the old place has been emptied.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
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

struct GameInPlace {
  std::filesystem::path folder;
  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<Engine::Renderer> screen;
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
    screen = Engine::Renderer::Offscreen(1280, 720);
    screen->SetBackgroundRasters(true);
    if (Engine::SceneObject* object = app->GetWorld().Find("GameControllers/Main/Flow"))
      flow = object->GetComponent<Orvane::PointClick::PCPuzzleController>();
  }
  ~GameInPlace() {
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void Frame() {
    app->RunFrame(1.0f / 60.0f);
    screen->DrawWorld(app->GetWorld());
  }
};

void BM_PlaceMove(benchmark::State& state) {
  Engine::Log::SetStderrEnabled(false);
  GameInPlace game;
  if (!game.flow) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  // Every place drawn once first, as a player who has looked around has them.
  const char* tour[] = {"e2", "e3", "e2", "e1"};
  double slowestFrame = 0, slowestMove = 0, moveTotal = 0;
  int moves = 0;
  for (auto _ : state) {
    for (const char* place : tour) {
      const auto start = Clock::now();
      if (!game.flow->SetNextScene(place)) {
        state.SkipWithError("a move was refused");
        return;
      }
      const double move = Ms(Clock::now() - start);
      game.Frame();
      slowestFrame = std::max(slowestFrame, Ms(Clock::now() - start));
      slowestMove = std::max(slowestMove, move);
      moveTotal += move;
      ++moves;
      while (game.flow->IsBusy() || game.flow->ShouldFlush()) {
        const auto frameStart = Clock::now();
        game.Frame();
        slowestFrame = std::max(slowestFrame, Ms(Clock::now() - frameStart));
      }
      // The pictures of the new place arrive from the background a few frames later; those frames
      // (the texture uploads) count too.
      for (int i = 0; i < 20; ++i) {
        const auto frameStart = Clock::now();
        game.Frame();
        slowestFrame = std::max(slowestFrame, Ms(Clock::now() - frameStart));
      }
      Engine::Sprite::WaitForBackgroundRasters();
    }
  }
  state.counters["slowest_frame_ms"] = slowestFrame;
  state.counters["slowest_move_call_ms"] = slowestMove;
  state.counters["mean_move_call_ms"] = moves ? moveTotal / moves : 0;
}
BENCHMARK(BM_PlaceMove)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
