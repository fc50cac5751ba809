// The base of the game's state observers: a component that hears every state of its puzzleable and
// does nothing at any of them unless it says otherwise; it never holds the solving state.
#pragma once

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleableStateObserver.h"

namespace Orvane::PointClick {

class PCStateObserver : public Engine::Component, public Puzzle::IPuzzleableStateObserver {
 public:
  void SetupStateObserver(Core::ISceneStarter&, Puzzle::IPuzzleEntity&) override {}
  void OnPuzzleableIncomplete() override {}
  void OnPuzzleableComplete() override {}
  void OnPuzzleableCompleteLoop() override {}
  void OnPuzzleableUnsolved() override {}
  void OnPuzzleableStartSolved() override {}
  bool OnPuzzleableSolving() override { return true; }
  void OnPuzzleableDoneSolving() override {}
  void UpdatePuzzleableStateObserver(float) override {}
};

}  // namespace Orvane::PointClick
