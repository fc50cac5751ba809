// The rotating circles' rules core for the puzzle lab and the tests.
//   state: {"rings": [{"static": true, "slots": [2, -1, 0, 0]}, {"static": false, "slots": [...]}]}
//   move:  {"ring": 1, "slot": 3}   (a tap on the token at slot position 3 of ring 1)
// Each ring lists its slots by slot position; a slot holds -1 (an empty place) or a token, written as
// the index of the ring it belongs in. Rings next to each other in the list are neighbours.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleBoard.h"

namespace Orvane::Puzzle {

struct RotatingCircleMove {
  int32_t m_ring = 0;
  int32_t m_slot = 0;
};

class RotatingCircleRules final : public TypedRulesCore<RotatingCircleBoard, RotatingCircleMove> {
 public:
  static constexpr const char* kTypeName = "RotatingCircle";
  std::string TypeName() const override { return kTypeName; }

  RulesRead<RotatingCircleBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const RotatingCircleBoard& board) const override;
  RulesRead<RotatingCircleMove> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const RotatingCircleMove& move) const override;
  // Every tap on a token that changes something (a move or a turn), ring by ring and slot by slot.
  std::vector<RotatingCircleMove> LegalMovesOf(const RotatingCircleBoard& board) const override;
  // Refuses a tap off the board, on an empty place, and on a token of a fixed ring with no room
  // beside it (which changes nothing).
  RulesOutcome<RotatingCircleBoard> ApplyTo(const RotatingCircleBoard& board, const RotatingCircleMove& move) const override;
  bool IsSolvedState(const RotatingCircleBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
