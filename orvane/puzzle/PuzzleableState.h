// The three states of a puzzleable, derived from its record's solved flag and its busy flag.
#pragma once

namespace Orvane::Puzzle {

enum class PuzzleableState {
  Unsolved,  // record unsolved, not busy
  Solving,   // record unsolved, busy: observers are presenting the solution (or a variant holds it)
  Solved,    // record solved; final
};

}  // namespace Orvane::Puzzle
