// A state observer that asks the container to show another entity once its puzzleable is solved,
// or when the player tries to go on while it is unsolved. An empty id means no switch.
#pragma once

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleableStateObserver.h"
#include "orvane/puzzle/SwitchPuzzleEntityEv.h"

namespace Orvane::Puzzle {

class PuzzleableStateNavigator : public Engine::Component, public IPuzzleableStateObserver {
 public:
  // Authored.
  SwitchPuzzleEntityEv m_onSolveToPuzEnt;
  SwitchPuzzleEntityEv m_onUnsolveToPuzEnt;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_onSolveToPuzEnt", &PuzzleableStateNavigator::m_onSolveToPuzEnt);
    f.Field("m_onUnsolveToPuzEnt", &PuzzleableStateNavigator::m_onUnsolveToPuzEnt);
  }

  void SetupStateObserver(Core::ISceneStarter&, IPuzzleEntity& puzzleEntity) override { m_puzzleEntity = &puzzleEntity; }
  void OnPuzzleableIncomplete() override {}
  void OnPuzzleableComplete() override {}
  void OnPuzzleableCompleteLoop() override {}
  void OnPuzzleableUnsolved() override;
  void OnPuzzleableStartSolved() override {}
  bool OnPuzzleableSolving() override { return true; }
  void OnPuzzleableDoneSolving() override;
  void UpdatePuzzleableStateObserver(float) override {}

 private:
  IPuzzleEntity* m_puzzleEntity = nullptr;  // the entity is an ancestor and outlives this
};

}  // namespace Orvane::Puzzle
