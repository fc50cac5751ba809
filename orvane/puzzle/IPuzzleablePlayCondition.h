// Says whether the player may interact with the puzzle now.
#pragma once

#include "orvane/core/ISceneStarter.h"

namespace Orvane::Puzzle {

class IPuzzleEntity;

class IPuzzleablePlayCondition {
 public:
  virtual ~IPuzzleablePlayCondition() = default;
  // Once, from the puzzleable's Init.
  virtual void InitPlayCondition(Core::ISceneStarter& sceneStarter, IPuzzleEntity& puzzleEntity) = 0;
  virtual bool CanPlayPuzzleable() const = 0;
};

}  // namespace Orvane::Puzzle
