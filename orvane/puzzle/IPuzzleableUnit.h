// A piece of a puzzle that reports player actions to its processor; ticked by the owning puzzle.
#pragma once

namespace Orvane::Puzzle {

class IPuzzleableUnit {
 public:
  virtual ~IPuzzleableUnit() = default;
  virtual void UpdateUnit(float dt) = 0;
};

}  // namespace Orvane::Puzzle
