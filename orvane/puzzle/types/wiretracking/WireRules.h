// The steady-hand wire's rules core for the puzzle lab and the tests.
//   state: {"points": [[0, 0], [300, 0], [300, 200]], "tolerance": 50, "at": 0, "ring": [0, 0]}
//   move:  {"to": [120, 10]}   (a drag report: where the finger would put the ring)
//          {"letgo": true}     (the finger lifts: back to the start unless travelled)
// The legal moves walk the ring toward the next point in steps of half the tolerance, so a
// solution proves the wire can be followed by a steady hand, corner by corner.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/wiretracking/WireTrack.h"

namespace Orvane::Puzzle {

struct WireMove {
  bool m_letGo = false;
  Engine::Vec2 m_to;
};

class WireRules final : public TypedRulesCore<WireTrack, WireMove> {
 public:
  static constexpr const char* kTypeName = "WireTracking";
  std::string TypeName() const override { return kTypeName; }

  RulesRead<WireTrack> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const WireTrack& wire) const override;
  RulesRead<WireMove> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const WireMove& move) const override;
  std::vector<WireMove> LegalMovesOf(const WireTrack& wire) const override;
  // Refused once the wire is travelled; a stray is no refusal: the ring goes back to the start.
  RulesOutcome<WireTrack> ApplyTo(const WireTrack& wire, const WireMove& move) const override;
  bool IsSolvedState(const WireTrack& wire) const override { return wire.IsSolved(); }
};

}  // namespace Orvane::Puzzle
