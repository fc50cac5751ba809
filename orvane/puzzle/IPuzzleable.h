// What a puzzle entity drives of its puzzleables: initialisation and the per-frame step.
#pragma once

#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/IPuzzleableCore.h"

namespace Orvane::Puzzle {

class IPuzzleable : public IPuzzleableCore {
 public:
  // Gathers and starts the companions and presents the initial state.
  virtual void Init(Core::ISceneStarter& sceneStarter, IPuzzleEntity& puzzleEntity) = 0;
  // The per-frame step; dt in seconds.
  virtual void UpdatePuzzleable(float dt) = 0;
};

}  // namespace Orvane::Puzzle
