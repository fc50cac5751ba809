// The chain circles' rules core: a ChainBoard as JSON, and a move that turns one circle.
//   state: {"circles": [{"centre": [1, 2, 3]},
//                       {"overlap": 0, "own": [1, 2], "wants": [0, 1, 2]},
//                       {"overlap": 3, "own": [4, 5], "fixed": [9], "wants": [3, 4, 5]}, ...]}
//   move:  {"turn": 1}
// A circle with "centre" is a centre listing the outer circles it touches; any other is an outer
// circle ("own", "fixed" and "wants" may be left out when empty).
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/chaincircle/ChainBoard.h"

namespace Orvane::Puzzle {

struct ChainMove {
  int32_t m_circle = 0;
};

class ChainRules final : public TypedRulesCore<ChainBoard, ChainMove> {
 public:
  static constexpr const char* kTypeName = "ChainCircle";
  std::string TypeName() const override { return kTypeName; }

  // Refused: lists missing or not of whole numbers, and boards ChainBoard::Problem refuses.
  RulesRead<ChainBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const ChainBoard& board) const override;
  RulesRead<ChainMove> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const ChainMove& move) const override { return {{"turn", move.m_circle}}; }
  // A turn of every circle; none once solved.
  std::vector<ChainMove> LegalMovesOf(const ChainBoard& board) const override;
  // Refused for a circle the board does not have, and on a solved board.
  RulesOutcome<ChainBoard> ApplyTo(const ChainBoard& board, const ChainMove& move) const override;
  bool IsSolvedState(const ChainBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
