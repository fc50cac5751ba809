// Presents a puzzleable's states (sounds, tweens, navigation). The puzzleable calls these as its
// state changes; OnPuzzleableSolving returning false holds the solving phase.
#pragma once

#include "orvane/core/ISceneStarter.h"

namespace Orvane::Puzzle {

class IPuzzleEntity;

class IPuzzleableStateObserver {
 public:
  virtual ~IPuzzleableStateObserver() = default;
  // Once, from Init.
  virtual void SetupStateObserver(Core::ISceneStarter& sceneStarter, IPuzzleEntity& puzzleEntity) = 0;
  // At Init with an unsolved record.
  virtual void OnPuzzleableIncomplete() = 0;
  // At Init with a solved record; OnPuzzleableCompleteLoop follows right after.
  virtual void OnPuzzleableComplete() = 0;
  virtual void OnPuzzleableCompleteLoop() = 0;
  // The player tried to go on while the puzzle is unsolved.
  virtual void OnPuzzleableUnsolved() = 0;
  // The first frame on which all solve conditions are met.
  virtual void OnPuzzleableStartSolved() = 0;
  // Each later frame of the solving phase; true once this observer has finished presenting.
  virtual bool OnPuzzleableSolving() = 0;
  // The puzzleable has become solved.
  virtual void OnPuzzleableDoneSolving() = 0;
  // Every frame.
  virtual void UpdatePuzzleableStateObserver(float dt) = 0;
};

}  // namespace Orvane::Puzzle
