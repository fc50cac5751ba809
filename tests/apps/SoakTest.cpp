// A long walk through the real game: a thousand moves between its places, headless, with the saves
// of every move. Nothing may fail on the way, and the memory in use after the walk may be no more
// than after its first hundred moves (leaks themselves fail the sanitizer build when it ends).
// The sanitizer build, five to ten times slower, walks 300 moves unless BRACKMERE_SOAK_MOVES asks
// for another number (BRACKMERE_SOAK_MOVES=1000 for the whole walk).
#include <gtest/gtest.h>
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of the bytes its allocator has handed out and not taken back.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "AssetsDir.h"
#include "apps/brackmere/Game.h"
#include "engine/backend/Application.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Storage.h"
#include "pointclick/game/PCPuzzleController.h"

namespace {

size_t BytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

int MovesToMake() {
  const char* text = std::getenv("BRACKMERE_SOAK_MOVES");
  const int moves = text ? std::atoi(text) : 0;
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kDefault = 300;
#else
  constexpr int kDefault = 1000;
#endif
  return moves > 0 ? moves : kDefault;
}

}  // namespace

TEST(Soak, AThousandMovesBetweenPlacesFailNothingAndLeaveMemoryWhereItWas) {
  std::string pattern = (std::filesystem::temp_directory_path() / "brackmere-soak-XXXXXX").string();
  ASSERT_TRUE(::mkdtemp(pattern.data()));
  const std::filesystem::path folder = pattern;
  Quenby::Brackmere::RegisterGameTypes();
  Engine::ApplicationOptions options;
  options.headless = true;
  options.contentRoot = AssetsDir().string();
  options.dataFolder = folder.string();
  options.seed = 7;
  constexpr int kTour = 6;
  const char* tour[kTour] = {"e2", "e3", "e4", "e3", "e2", "e1"};
  // Whole tours, so the walk ends where a tour ends; memory is compared by the least in use at any
  // stop of a tour, once after the first hundred moves and once at the end, since what is in use
  // depends on the place.
  const int moves = std::max(2 * kTour, (MovesToMake() + kTour - 1) / kTour * kTour);
  const int warmUp = std::min(100 / kTour * kTour, moves / 2 / kTour * kTour);
  size_t afterWarmUp = SIZE_MAX, afterAll = SIZE_MAX;
  {
    Engine::LogCapture log;
    Engine::Application app(options);
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    ASSERT_TRUE(app.LoadFirstScene());
    app.GetServices().scenes->LoadScene("Game");
    app.RunFrames(90);
    Engine::SceneObject* flowObject = app.GetWorld().Find("GameControllers/Main/Flow");
    ASSERT_TRUE(flowObject);
    auto* flow = flowObject->GetComponent<Orvane::PointClick::PCPuzzleController>();
    ASSERT_TRUE(flow);

    for (int move = 0; move < moves; ++move) {
      ASSERT_TRUE(flow->SetNextScene(tour[move % kTour])) << "move " << move;
      int frames = 0;
      while ((flow->IsBusy() || flow->ShouldFlush()) && frames < 600) {
        app.RunFrame(1.0f / 60.0f);
        ++frames;
      }
      ASSERT_LT(frames, 600) << "move " << move << " never ended";
      app.RunFrames(3);
      const bool inWarmUpTour = move >= warmUp - kTour && move < warmUp, inLastTour = move >= moves - kTour;
      if (inWarmUpTour || inLastTour) {
        app.GetServices().storage->Flush();
        size_t& least = inLastTour ? afterAll : afterWarmUp;
        least = std::min(least, BytesInUse());
      }
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
  }
  std::printf("%d moves: %zu bytes in use after %d moves, %zu at the end (%+lld)\n", moves, afterWarmUp, warmUp,
              afterAll, static_cast<long long>(afterAll) - static_cast<long long>(afterWarmUp));
  // A leak of even a few hundred bytes a move would pass this bound within a thousand moves.
  EXPECT_LT(static_cast<long long>(afterAll) - static_cast<long long>(afterWarmUp), 256 * 1024);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
