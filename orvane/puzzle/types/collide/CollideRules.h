// The rules cores of the drag-and-collide puzzles: a CollideBoard as JSON, and a move that slides
// one piece along its axis. One core serves the arrangement ("DragPosition": every piece with a
// target onto it) and the falling item ("Tetris": the item must drop onto its target).
//   state: {"cols": 6, "rows": 4,
//           "pieces": [{"id": "oak", "at": [0, 1], "size": [3, 1], "axis": "h", "target": [2, 1]},
//                      {"id": "beam", "at": [4, 0], "size": [1, 2], "axis": "v", "draggable": false}],
//           "item": {"id": "cog", "at": [2, 0], "size": [1, 1], "target": [2, 3]}}
//   move:  {"slide": "oak", "by": 2}
// Cells are [column, row], row 0 at the top; "at" is a piece's top-left cell. A state read from JSON
// has its item dropped as far as it falls.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/collide/CollideBoard.h"

namespace Orvane::Puzzle {

struct CollideSlide {
  std::string m_piece;
  int32_t m_by = 0;
};

class CollideRules final : public TypedRulesCore<CollideBoard, CollideSlide> {
 public:
  static constexpr const char* kDragPositionName = "DragPosition";
  static constexpr const char* kTetrisName = "Tetris";

  // With an item, the falling-item puzzle: its states must hold one; without, they must not.
  explicit CollideRules(bool withItem) : m_withItem(withItem) {}
  std::string TypeName() const override { return m_withItem ? kTetrisName : kDragPositionName; }

  RulesRead<CollideBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const CollideBoard& board) const override;
  RulesRead<CollideSlide> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const CollideSlide& move) const override;
  // Every slide of every draggable piece to each cell of its free range, piece by piece.
  std::vector<CollideSlide> LegalMovesOf(const CollideBoard& board) const override;
  // Refused for a piece that does not exist or cannot be dragged, a slide by 0, and a slide past
  // the first piece or edge in the way (the reason names it).
  RulesOutcome<CollideBoard> ApplyTo(const CollideBoard& board, const CollideSlide& move) const override;
  bool IsSolvedState(const CollideBoard& board) const override { return board.IsSolved(); }

 private:
  bool m_withItem;
};

}  // namespace Orvane::Puzzle
