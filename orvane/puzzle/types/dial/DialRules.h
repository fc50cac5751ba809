// The rotary dial's rules core: a number, the dial's finger holes and how much of the number stands
// dialled, and a move that dials one hole.
//   state: {"number": [3, 0, 7], "holes": [1, 2, 3, 4, 5, 6, 7, 8, 9, 0], "matched": 0}
//   move:  {"dial": 3}
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/dial/DialBoard.h"

namespace Orvane::Puzzle {

struct DialTurn {
  int32_t m_digit = 0;
};

class DialRules final : public TypedRulesCore<DialNumber, DialTurn> {
 public:
  static constexpr const char* kTypeName = "Dial";
  std::string TypeName() const override { return kTypeName; }

  RulesRead<DialNumber> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const DialNumber& dial) const override;
  RulesRead<DialTurn> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const DialTurn& move) const override;
  // Each digit the holes offer, once, in the holes' order.
  std::vector<DialTurn> LegalMovesOf(const DialNumber& dial) const override;
  // Refused for a digit that no hole dials.
  RulesOutcome<DialNumber> ApplyTo(const DialNumber& dial, const DialTurn& move) const override;
  bool IsSolvedState(const DialNumber& dial) const override { return dial.IsSolved(); }
};

}  // namespace Orvane::Puzzle
