// The grid board path's rules core: a GridPathBoard as JSON, and a move that steps one piece.
//   state: {"cells": [{"at": [0, 0], "piece": "gold"}, {"at": [0, 1], "piece": "gold"}, ...],
//           "pieces": [{"id": "gold", "trail": [[0, 0], [0, 1]]}, ...]}
//   move:  {"piece": "gold", "to": [1, 1]}
// Addresses are [row, col]. A cell's "piece" is the id of the piece meant to cover it ("" for
// none); a trail lists the cells from the start cell to the one the piece stands on. A move is
// the player's pick of a piece and tap on a cell: stepping forward onto a free neighbour of the
// trail's end, or back onto the cell the trail came from.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/gridboard/GridPathBoard.h"

namespace Orvane::Puzzle {

struct GridBoardStep {
  std::string m_piece;
  Core::GridData m_to;
};

class GridBoardRules final : public TypedRulesCore<GridPathBoard, GridBoardStep> {
 public:
  static constexpr const char* kTypeName = "GridBoard";
  // The largest board the rules read, in cells.
  static constexpr size_t kMaxCells = 4096;
  std::string TypeName() const override { return kTypeName; }

  // Refused: anything GridPathBoard::Fault names, and more than kMaxCells cells.
  RulesRead<GridPathBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const GridPathBoard& board) const override;
  RulesRead<GridBoardStep> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const GridBoardStep& move) const override;
  // Piece by piece: the step back (when the trail has one), then each free neighbour of the
  // trail's end, up, right, down, left.
  std::vector<GridBoardStep> LegalMovesOf(const GridPathBoard& board) const override;
  RulesOutcome<GridPathBoard> ApplyTo(const GridPathBoard& board, const GridBoardStep& move) const override;
  bool IsSolvedState(const GridPathBoard& board) const override { return board.IsSolved(); }

  // A shortest solution, found piece by piece rather than over every mix of trails: a piece never
  // needs a cell meant for another (it would only have to step back off it), so each piece keeps
  // the longest start of its trail that some trail through all of its own cells begins with,
  // steps back to it, then walks the rest (a depth-first search that drops a partial trail once
  // its free cells fall apart or leave more than one dead end). The steps back of every piece
  // come first, so no trail stands in another's way. `bound` caps the search's steps.
  RulesSolution Solve(const RulesJson& state, size_t bound = kDefaultBound) const override;
};

}  // namespace Orvane::Puzzle
