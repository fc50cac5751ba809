// The laser path's rules core: a LaserBoard as JSON, and a move that turns one mover.
//   state: {"rows": 5, "cols": 5,
//           "cells": [{"row": 1, "col": 2, "blocker": [0, 3],
//                      "mover": {"states": [[[3, 0], [0, 3]], [[3, 2]]], "current": 0}}],
//           "beams": [{"start": [4, 0], "enter": 3, "leave": 1, "target": [0, 4]}]}
//   move:  {"turn": [1, 2]}
// Sides are numbers: 0 up, 1 right, 2 down, 3 left; a mover state lists [enter, leave] pairs. Only
// cells with a blocker or a mover are listed. A state read from JSON has its beams traced afresh.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/laser/LaserBoard.h"

namespace Orvane::Puzzle {

struct LaserTurn {
  int32_t m_row = 0;
  int32_t m_col = 0;
};

class LaserRules final : public TypedRulesCore<LaserBoard, LaserTurn> {
 public:
  static constexpr const char* kTypeName = "LaserPath";
  std::string TypeName() const override { return kTypeName; }

  RulesRead<LaserBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const LaserBoard& board) const override;
  RulesRead<LaserTurn> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const LaserTurn& move) const override;
  // A turn of every mover that has states, row by row.
  std::vector<LaserTurn> LegalMovesOf(const LaserBoard& board) const override;
  // Refused outside the board, on a cell without a mover, and on a mover without states.
  RulesOutcome<LaserBoard> ApplyTo(const LaserBoard& board, const LaserTurn& move) const override;
  bool IsSolvedState(const LaserBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
