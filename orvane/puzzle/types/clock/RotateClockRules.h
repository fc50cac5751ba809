// The clock puzzle's rules core: a ClockBoard as JSON, and a move that holds one arrow for a time
// and lets it go.
//   state: {"hour": 110, "minute": 240, "answer": {"hour": 210, "minute": 0}, "solved": false}
//   move:  {"hold": "up", "seconds": 3}      ("up" or "down"; 0 seconds is a tap)
// Angles are the hands' rotations (counter-clockwise, see ClockBoard.h), written on the circle in
// [0, 360) to a thousandth of a degree, so that the same hands always print alike. "solved" says
// whether the last release found the hands at the answer; it is false when left out.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/clock/ClockBoard.h"

namespace Orvane::Puzzle {

struct ClockHold {
  ClockBoard::Arrow m_arrow = ClockBoard::Arrow::Up;
  float m_seconds = 0.0f;
};

class RotateClockRules final : public TypedRulesCore<ClockBoard, ClockHold> {
 public:
  static constexpr const char* kTypeName = "RotateClock";
  // The hold the search tries with each arrow: five minutes of the clock (30 degrees of the minute
  // hand), finer than either hand's leeway, so that every time of day is within reach of a stop.
  static constexpr float kSearchHoldSeconds = 30.0f / ClockBoard::kMinuteDegreesPerSecond;
  std::string TypeName() const override { return kTypeName; }

  // Refused: a hand or answer that is not a number a float holds.
  RulesRead<ClockBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const ClockBoard& board) const override;
  // Refused: an arrow other than "up" or "down", and a hold that is negative, not a number, or
  // longer than ClockBoard::kMaxHoldSeconds.
  RulesRead<ClockHold> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const ClockHold& move) const override;
  // A tap (judging the hands where they stand), and each arrow held for kSearchHoldSeconds.
  std::vector<ClockHold> LegalMovesOf(const ClockBoard& board) const override;
  // Turns the hands for the hold, then judges them as the release does. Nothing is refused that
  // reads: a hold on a set clock turns it off the answer again.
  RulesOutcome<ClockBoard> ApplyTo(const ClockBoard& board, const ClockHold& move) const override;
  bool IsSolvedState(const ClockBoard& board) const override { return board.IsSolved(); }

  // The one hold a player would make: the shorter way round to a time the hands are right at, let
  // go in the middle of that stretch (a tap when they are right already), found by stepping each
  // arrow through half a day of the clock a few hundredths of a second at a time. `bound` is not
  // used: the steps are few.
  RulesSolution Solve(const RulesJson& state, size_t bound = kDefaultBound) const override;
};

}  // namespace Orvane::Puzzle
