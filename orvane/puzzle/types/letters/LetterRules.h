// Letter placing's rules core: a LetterBoard as JSON, and a move that drops one tile.
//   state: {"tiles": [{"letter": "M", "slot": -1}, {"letter": "A", "slot": 2}],
//           "slots": ["M", "A", "R"],
//           "words": [{"slots": [0, 1, 2], "found": false}]}      (words: the crossword only)
//   move:  {"tile": 0, "slot": 1}       (slot -1: the tile slides back to its start)
// A tile's slot is -1 or an index into "slots"; an empty correct letter is a slot that stays free.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/letters/LetterBoard.h"

namespace Orvane::Puzzle {

struct LetterDrop {
  int32_t m_tile = 0;
  int32_t m_slot = LetterBoard::kNoSlot;
};

class LetterRules final : public TypedRulesCore<LetterBoard, LetterDrop> {
 public:
  static constexpr const char* kTypeName = "Letters";
  std::string TypeName() const override { return kTypeName; }

  RulesRead<LetterBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const LetterBoard& board) const override;
  RulesRead<LetterDrop> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const LetterDrop& move) const override;
  // Each tile into each free slot, and each placed tile back to its start; none once solved.
  std::vector<LetterDrop> LegalMovesOf(const LetterBoard& board) const override;
  // Refused once solved, for a tile or slot that does not exist, a slot another tile holds, and a
  // drop where the tile already is.
  RulesOutcome<LetterBoard> ApplyTo(const LetterBoard& board, const LetterDrop& move) const override;
  bool IsSolvedState(const LetterBoard& board) const override { return board.IsSolved(); }

  // A dozen tiles over nine slots are too many states to search: this fills each slot that is
  // still wanted once (clearing a wrong tile out first), so the answer is short, not always the
  // shortest. `bound` is not used.
  RulesSolution Solve(const RulesJson& state, size_t bound = kDefaultBound) const override;
};

}  // namespace Orvane::Puzzle
