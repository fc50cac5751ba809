// The safe lock's rules core: a SafeBoard as JSON, and a move that turns one dial and lets go.
//   state: {"notches": [0, 45, 90, 135, 180, 225, 270, 315],
//           "dials": [{"at": 0, "correct": 135}, {"at": 0, "correct": 270}, ...], "opened": false}
//   move:  {"dial": 3, "turn": -90}    (degrees turned from its notch before letting go)
// A state read from JSON has its dials settled on their nearest notches, as the lock starts.
// Dials are coupled by their number (see SafeBoard::PartnerOf).
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/safe/SafeBoard.h"

namespace Orvane::Puzzle {

struct SafeTurn {
  int32_t m_dial = 0;
  float m_turn = 0.0f;
};

class SafeRules final : public TypedRulesCore<SafeBoard, SafeTurn> {
 public:
  static constexpr const char* kTypeName = "Safe";
  std::string TypeName() const override { return kTypeName; }

  // Refused: lists missing or not of numbers, and locks SafeBoard::Problem refuses.
  RulesRead<SafeBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const SafeBoard& board) const override;
  RulesRead<SafeTurn> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const SafeTurn& move) const override;
  // For each dial, one turn for every different way it and its partner can settle: the turns that
  // bring the dial straight onto each notch first, then one within each stretch of turns where
  // the partner settles elsewhere. None once the lock is open.
  std::vector<SafeTurn> LegalMovesOf(const SafeBoard& board) const override;
  // Refused for a dial the lock does not have and a turn that is not a number.
  RulesOutcome<SafeBoard> ApplyTo(const SafeBoard& board, const SafeTurn& move) const override;
  bool IsSolvedState(const SafeBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
