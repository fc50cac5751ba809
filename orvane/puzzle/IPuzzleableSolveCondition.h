// One part of a puzzle that says whether it is solved, and can force itself into the solved state.
#pragma once

namespace Orvane::Puzzle {

class IPuzzleableSolveCondition {
 public:
  virtual ~IPuzzleableSolveCondition() = default;
  // Read every frame; once true it stays true.
  virtual bool HasSolved() const = 0;
  // Makes HasSolved() true at once, without sound or animation (a rebuilt solved record, or a
  // confirmed skip). May be called more than once and must then leave the same result.
  virtual void ForceSolve() = 0;
};

}  // namespace Orvane::Puzzle
