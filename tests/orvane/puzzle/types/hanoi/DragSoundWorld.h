// A 1920x1080 canvas with the engine's real pointer routing (InputWorld) and a host whose
// sound-effect manager plays on the simulated device, for puzzles whose pieces are dragged: the
// pointer calls take canvas offsets from the centre, frames tick the puzzle and the world.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "orvane/audio/AudioComponents.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/tween/TweenComponents.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/audio/SfxHostKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

namespace DragSound {

using namespace InputTesting;
using Engine::Json;

struct DragSoundWorld : InputWorld {
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    InputWorld::SetUp();
    LaserTest::RegisterTypes();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    sound.Serve(world, {"drop", "reset"}, 30.0f);
    starter.host = sound.StartHost(world, 8);
  }
  void TearDown() override {
    world.Clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
  }

  // The puzzle under test is ticked before the world, as its puzzleable would.
  void Frames(int n, Orvane::Puzzle::IPuzzleableVariant* puzzle) {
    for (int i = 0; i < n; ++i) {
      if (puzzle) puzzle->UpdateVariant(kFrame);
      world.Update(kFrame);
      world.EndFrame();
    }
    Layout();
  }
  // How many effects whose clip name holds `clip` play now.
  int Playing(const std::string& clip) const { return sound.Playing(clip); }

  Engine::LogCapture logged;
  AudioTest::SfxHostKit sound{"orvane-drag"};
  LaserTest::FakePuzzleable puzzleable;
  LaserTest::FakeStarter starter;
};

}  // namespace DragSound
