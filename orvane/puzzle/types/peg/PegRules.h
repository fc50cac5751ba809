// The peg solitaire rules core for the puzzle lab and the tests.
//   state: {"holes": ["0", "11", "111", "1111", "11111"], "unitLeftToWin": 1}
//          (one text per row from the top, "1" a peg and "0" an empty hole, each row one longer)
//   move:  {"from": [row, col], "to": [row, col]}
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/peg/PegBoard.h"

namespace Orvane::Puzzle {

class PegRules final : public TypedRulesCore<PegBoard, PegBoard::Move> {
 public:
  static constexpr const char* kTypeName = "Peg";
  // The largest triangle read: its holes fit the search's 64-bit positions.
  static constexpr int32_t kMaxRows = 10;

  std::string TypeName() const override { return kTypeName; }

  // Refused: no rows or more than kMaxRows, a row of another length than its place asks for, a
  // character other than 0 and 1, a win count below 0.
  RulesRead<PegBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const PegBoard& board) const override;
  RulesRead<PegBoard::Move> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const PegBoard::Move& move) const override;
  std::vector<PegBoard::Move> LegalMovesOf(const PegBoard& board) const override { return board.LegalMoves(); }
  RulesOutcome<PegBoard> ApplyTo(const PegBoard& board, const PegBoard::Move& move) const override;
  bool IsSolvedState(const PegBoard& board) const override { return board.IsSolved(); }

  // A depth-first search that remembers the positions from which no solution follows. The shared
  // breadth-first search over JSON looks at every position before the last jump: some 4,500 on
  // fifteen holes (a thousand times slower, see bench/peg_search_bench), a million on six rows,
  // past its bound. Every jump takes one peg off, so every solution has as many moves as there are
  // pegs above the win count, and the first one found is a shortest one. Looks at `bound`
  // positions at most.
  RulesSolution Solve(const RulesJson& state, size_t bound = kDefaultBound) const override;
};

}  // namespace Orvane::Puzzle
