// Says whether the puzzle may be skipped now. Only looked for on solve conditions: a component
// that implements this without IPuzzleableSolveCondition is never asked.
#pragma once

namespace Orvane::Puzzle {

class IPuzzleablePreSolveCondition {
 public:
  virtual ~IPuzzleablePreSolveCondition() = default;
  virtual bool IsSolveable() const = 0;
};

}  // namespace Orvane::Puzzle
