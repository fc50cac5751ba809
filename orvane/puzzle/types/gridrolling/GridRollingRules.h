// The rolling puzzle's rules core for the puzzle lab and the tests. A cell is [across, down].
//   state: {"floor": [7, 5], "stages": [{"start": [0, 1], "goal": [4, 4], "obstacles": [[4, 1]]}],
//           "stage": 0, "ball": [0, 1]}
//   move:  {"roll": "left"}   (or "right", "up", "down")
// "stage" and "ball" may be left out: stage 0, the ball on its start. Once solved, "stage" is the
// number of stages and the ball rests on the last goal. A roll that moves nothing is refused.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/gridrolling/GridRollingBoard.h"

namespace Orvane::Puzzle {

class GridRollingRules final : public TypedRulesCore<GridRollingBoard, GridRollingBoard::Roll> {
 public:
  static constexpr const char* kTypeName = "GridRolling";
  std::string TypeName() const override { return kTypeName; }

  RulesRead<GridRollingBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const GridRollingBoard& board) const override;
  RulesRead<GridRollingBoard::Roll> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const GridRollingBoard::Roll& move) const override;
  // The rolls that move the ball, in the order left, right, up, down; none once solved.
  std::vector<GridRollingBoard::Roll> LegalMovesOf(const GridRollingBoard& board) const override;
  RulesOutcome<GridRollingBoard> ApplyTo(const GridRollingBoard& board, const GridRollingBoard::Roll& move) const override;
  bool IsSolvedState(const GridRollingBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
