// The rules cores of the swap puzzles: a SwapBoard as JSON, and a move that swaps two pieces. One
// core serves each goal: "Swapping" (every piece onto one of its right places) and "SwapOrder"
// (the pieces round a ring in an order).
//   Swapping:  {"correct": [[1], [0], [2, 3], []], "places": [0, 1, 2, 3]}
//   SwapOrder: {"order": [0, 2, 1, 3], "places": [2, 0, 3, 1]}
//   move:      {"swap": [0, 2]}   (two pieces by number, read lower first)
// "places" gives the place each piece stands on; without it every piece stands on its own place.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/swap/SwapBoard.h"

namespace Orvane::Puzzle {

struct SwapMove {
  int32_t m_a = 0;
  int32_t m_b = 0;
};

class SwapRules final : public TypedRulesCore<SwapBoard, SwapMove> {
 public:
  static constexpr const char* kSwappingName = "Swapping";
  static constexpr const char* kSwapOrderName = "SwapOrder";

  explicit SwapRules(SwapBoard::Goal goal) : m_goal(goal) {}
  std::string TypeName() const override { return m_goal == SwapBoard::Goal::Ring ? kSwapOrderName : kSwappingName; }

  // Refused: lists missing or not of whole numbers, and boards SwapBoard::Problem refuses.
  RulesRead<SwapBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const SwapBoard& board) const override;
  RulesRead<SwapMove> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const SwapMove& move) const override;
  // Every pair of pieces, lower first; none once solved.
  std::vector<SwapMove> LegalMovesOf(const SwapBoard& board) const override;
  // Refused for a piece the board does not have, a piece swapped with itself, and a solved board.
  RulesOutcome<SwapBoard> ApplyTo(const SwapBoard& board, const SwapMove& move) const override;
  bool IsSolvedState(const SwapBoard& board) const override { return board.IsSolved(); }

  // A shortest solution by breadth-first search over the arrangements themselves (the search the
  // lab runs on each of a thousand dealt starts), within `bound` arrangements.
  RulesSolution Solve(const RulesJson& state, size_t bound = kDefaultBound) const override;

 private:
  SwapBoard::Goal m_goal;
};

}  // namespace Orvane::Puzzle
