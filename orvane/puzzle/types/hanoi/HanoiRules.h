// The weights-on-pegs rules core for the puzzle lab and the tests.
//   state: {"weights": [4, 3, 2, 1], "pegs": [[0, 1, 2, 3], [], []], "target": 2}
//   move:  {"from": 0, "to": 1}
// Disks are numbered in their authored order; each peg lists its disks bottom to top.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/hanoi/HanoiBoard.h"

namespace Orvane::Puzzle {

class HanoiRules final : public TypedRulesCore<HanoiBoard, HanoiBoard::Move> {
 public:
  static constexpr const char* kTypeName = "Hanoi";
  std::string TypeName() const override { return kTypeName; }

  RulesRead<HanoiBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const HanoiBoard& board) const override;
  RulesRead<HanoiBoard::Move> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const HanoiBoard::Move& move) const override;
  // Every allowed move of a top disk, by peg.
  std::vector<HanoiBoard::Move> LegalMovesOf(const HanoiBoard& board) const override;
  RulesOutcome<HanoiBoard> ApplyTo(const HanoiBoard& board, const HanoiBoard::Move& move) const override;
  bool IsSolvedState(const HanoiBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
