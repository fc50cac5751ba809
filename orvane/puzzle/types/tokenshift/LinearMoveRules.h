// The token-shifting rules core for the puzzle lab and the tests.
//   state: {"places": [{"next": [1, 2]}, {"next": [0]}, {"next": [0]}],
//           "tokens": [{"at": 0, "correct": 1}, {"at": 2, "correct": 2}]}
//   move:  {"tap": 0}
// Places and tokens are numbered in their order below the puzzle; "next" lists a place's
// connections in priority order.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/tokenshift/LinearBoard.h"

namespace Orvane::Puzzle {

struct LinearTap {
  int32_t m_token = 0;
};

class LinearMoveRules final : public TypedRulesCore<LinearBoard, LinearTap> {
 public:
  static constexpr const char* kTypeName = "LinearMove";
  std::string TypeName() const override { return kTypeName; }

  // Refused: no places or no tokens, a connection, place or correct place outside the places, two
  // tokens on one place.
  RulesRead<LinearBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const LinearBoard& board) const override;
  RulesRead<LinearTap> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const LinearTap& move) const override;
  // A tap on every token that has an empty place connected to its own, in token order.
  std::vector<LinearTap> LegalMovesOf(const LinearBoard& board) const override;
  // Refused for a token the board does not have and for one with no empty connected place.
  RulesOutcome<LinearBoard> ApplyTo(const LinearBoard& board, const LinearTap& move) const override;
  bool IsSolvedState(const LinearBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
