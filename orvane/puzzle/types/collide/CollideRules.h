// The rules cores of the drag-and-collide puzzles: a CollideBoard as JSON, and a move that drags
// one piece along its axis towards a place. One core serves the arrangement ("DragPosition": every
// position piece onto its place) and the falling item ("Tetris": the item must come to rest on its
// place).
//   state: {"border": [940, 600],
//           "pieces": [{"id": "oak", "kind": "position", "at": [290, 210], "size": [360, 120], "axis": "h",
//                       "target": [-230, 210], "leeway": 16},
//                      {"id": "prop", "kind": "block", "at": [40, 140], "size": [120, 260], "axis": "v"},
//                      {"id": "cog", "kind": "item", "at": [-200, 231], "size": [140, 140],
//                       "target": [-200, -229], "leeway": 12, "acceleration": 8}]}
//   move:  {"drag": "oak", "to": -230}
// Positions are the pieces' centres, y upwards, around the border's centre. A piece may also hold
// "draggable" and "border" (true by default; the item is never dragged) and a position piece
// "offside": [top, left, bottom, right]. A move is one drag followed by the wait until the item
// rests; a state read from JSON has its item at rest.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/collide/CollideBoard.h"

namespace Orvane::Puzzle {

struct CollideDrag {
  std::string m_piece;
  float m_to = 0.0f;
};

class CollideRules final : public TypedRulesCore<CollideBoard, CollideDrag> {
 public:
  static constexpr const char* kDragPositionName = "DragPosition";
  static constexpr const char* kTetrisName = "Tetris";

  // With an item, the falling-item puzzle: its states must hold one; without, the arrangement,
  // whose states must hold a position piece and no item.
  explicit CollideRules(bool withItem) : m_withItem(withItem) {}
  std::string TypeName() const override { return m_withItem ? kTetrisName : kDragPositionName; }

  // Why a board does not fit this kind of puzzle, or empty.
  std::string KindFault(const CollideBoard& board) const;

  RulesRead<CollideBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const CollideBoard& board) const override;
  RulesRead<CollideDrag> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const CollideDrag& move) const override;
  // The drags a player aims for, each ending where it lands and each changing the board: every
  // draggable piece as far as it goes either way, onto its own place, and just clear of each piece
  // that crosses its way (one of the other axis, or the item) on either side.
  std::vector<CollideDrag> LegalMovesOf(const CollideBoard& board) const override;
  // Refused for a piece that does not exist, the item, a piece that cannot be dragged, and a place
  // that is no number. A drag blocked from the start changes nothing.
  RulesOutcome<CollideBoard> ApplyTo(const CollideBoard& board, const CollideDrag& move) const override;
  bool IsSolvedState(const CollideBoard& board) const override { return board.IsSolved(); }

  // The board after one drag and the wait that follows it.
  static CollideBoard Dragged(const CollideBoard& board, size_t piece, float to);

 private:
  bool m_withItem;
};

}  // namespace Orvane::Puzzle
