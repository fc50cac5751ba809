// A puzzle type or other per-frame component below a puzzleable. It is started once, before any
// other companion of the puzzleable is set up, and ticked every frame after the state step.
#pragma once

#include "orvane/core/ISceneStarter.h"

namespace Orvane::Puzzle {

class IPuzzleableCore;

class IPuzzleableVariant {
 public:
  virtual ~IPuzzleableVariant() = default;
  // Keep `puzzleable` (ask its CanPlay() before accepting input), fetch systems, build the pieces.
  virtual void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) = 0;
  virtual void UpdateVariant(float dt) = 0;
};

}  // namespace Orvane::Puzzle
