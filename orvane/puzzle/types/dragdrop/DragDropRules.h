// The drag-and-drop puzzle's rules core: a DragDropBoard as JSON, and a move that drops one piece.
//   state: {"pieces": [{"places": [[x, y], ...], "placedAt": null}, ...]}   ("placedAt": a place index)
//   move:  {"piece": 0, "at": [x, y]}
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/dragdrop/DragDropBoard.h"

namespace Orvane::Puzzle {

struct DragDropDrop {
  int32_t m_piece = 0;
  Engine::Vec2 m_at;
};

class DragDropRules final : public TypedRulesCore<DragDropBoard, DragDropDrop> {
 public:
  static constexpr const char* kTypeName = "DragDrop";
  std::string TypeName() const override { return kTypeName; }

  // Refused: no pieces, a piece without places, a "placedAt" that is not one of its places.
  RulesRead<DragDropBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const DragDropBoard& board) const override;
  RulesRead<DragDropDrop> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const DragDropDrop& move) const override;
  // A drop of every piece not yet placed on each of its places.
  std::vector<DragDropDrop> LegalMovesOf(const DragDropBoard& board) const override;
  // Refused for a piece that does not exist, one already placed, and a drop near none of its places.
  RulesOutcome<DragDropBoard> ApplyTo(const DragDropBoard& board, const DragDropDrop& move) const override;
  bool IsSolvedState(const DragDropBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
