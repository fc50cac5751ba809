// The composite puzzle's rules core: a CompositeBoard as JSON, and a tap on one piece.
//   state: {"pieces": [{"dial": {"angle": 0, "turn": 60, "correct": [0]}},
//                      {"switch": {"on": false, "needOn": true}}],
//           "forbidden": [[0, 0, 60]], "resetCount": 4}
//   move:  {"tap": 1}
// "forbidden" and "resetCount" may be left out (none, and never reset).
#pragma once

#include <cstddef>

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/composite/CompositeBoard.h"

namespace Orvane::Puzzle {

struct CompositeTap {
  size_t m_piece = 0;
};

class CompositeRules final : public TypedRulesCore<CompositeBoard, CompositeTap> {
 public:
  static constexpr const char* kTypeName = "Composite";
  static constexpr size_t kMaxPieces = 16;
  std::string TypeName() const override { return kTypeName; }

  // Refuses, besides malformed JSON: no pieces or more than kMaxPieces, a dial that does not turn,
  // and a dial none of whose correct angles its turns ever reach.
  RulesRead<CompositeBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const CompositeBoard& board) const override;
  RulesRead<CompositeTap> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const CompositeTap& move) const override { return {{"tap", move.m_piece}}; }
  // A tap on every piece.
  std::vector<CompositeTap> LegalMovesOf(const CompositeBoard& board) const override;
  // Refused on a piece that is not there.
  RulesOutcome<CompositeBoard> ApplyTo(const CompositeBoard& board, const CompositeTap& move) const override;
  bool IsSolvedState(const CompositeBoard& board) const override { return board.IsSolved(); }

  // Why a dial can never count as right, or empty when it can: it does not turn, or its turns from
  // its angle never reach a correct one. Shared with the components' check of authored dials.
  static std::string DialFault(const CompositePiece& dial);
};

}  // namespace Orvane::Puzzle
