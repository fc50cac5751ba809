// The swiping puzzle's rules core: a SwipeBoard as JSON, and a move that lets one unit go.
//   state: {"units": [{"kind": "circular", "angle": 70, "correct": 250, "leeway": 10, "limits": [225, 135]},
//                     {"kind": "fill", "fill": 0.1, "correct": 0.7},
//                     {"kind": "linear", "axis": 1, "min": -120, "max": 120, "at": -120, "correct": 0.75}]}
//   move:  {"unit": 0, "to": 250}   (the angle, fill or coordinate where the finger let go)
// A dial's "correct" below 0 is always right, and so is a handle without "correct"; "limits" (a
// dial's arc, lowest to highest counter-clockwise) and "leeway" may be left out.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/swiping/SwipeBoard.h"

namespace Orvane::Puzzle {

struct SwipeRelease {
  int32_t m_unit = 0;
  float m_to = 0.0f;
};

class SwipingRules final : public TypedRulesCore<SwipeBoard, SwipeRelease> {
 public:
  static constexpr const char* kTypeName = "Swiping";
  // The stops the search tries on each unit besides its mark: every tenth of its range.
  static constexpr int32_t kStops = 10;
  std::string TypeName() const override { return kTypeName; }

  // Refuses a board whose units cannot reach their marks (a dial's mark outside its limits, a
  // gauge's outside 0..1, a handle's beyond its travel), so the lab's check fails on it.
  RulesRead<SwipeBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const SwipeBoard& board) const override;
  RulesRead<SwipeRelease> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const SwipeRelease& move) const override;
  // Each unit let go on its mark and at each tenth of its range (other than where it stands).
  std::vector<SwipeRelease> LegalMovesOf(const SwipeBoard& board) const override;
  // Refused for a unit that does not exist, or a dial let go outside its limits (it does not turn
  // there); a fill or coordinate past its range stops at the bound; a dial's angle is wrapped.
  RulesOutcome<SwipeBoard> ApplyTo(const SwipeBoard& board, const SwipeRelease& move) const override;
  bool IsSolvedState(const SwipeBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
