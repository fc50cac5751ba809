// A component below a puzzle entity that needs the entity but is not tied to one puzzleable; the
// entity calls it once while it is initialised, before any puzzleable.
#pragma once

#include "orvane/core/ISceneStarter.h"

namespace Orvane::Puzzle {

class IPuzzleEntity;

class IPuzzleEntityListener {
 public:
  virtual ~IPuzzleEntityListener() = default;
  virtual void InitObserver(IPuzzleEntity& puzzleEntity, Core::ISceneStarter& sceneStarter) = 0;
};

}  // namespace Orvane::Puzzle
