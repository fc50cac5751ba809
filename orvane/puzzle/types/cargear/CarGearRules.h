// The gear puzzles' rules core: a CarGearBoard as JSON, and a move that shifts into a gear or
// presses the demonstration button. "CarGear" has the button, "BrackmereCarGear" does not.
//   state: {"gears": [[-200, 200], [-200, -200], [0, 200]], "neutral": [0, 0],
//           "stages": [[0, 2], [1, 0, 2]], "knob": [0, 0], "stage": 0, "entered": 0, "triggered": false}
//   move:  {"gear": 2}   or   {"trigger": true}
// "knob" defaults to neutral; "stage", "entered" to 0 and "triggered" to false. A shift into the
// gear the stage expects next counts it (the last one of a stage begins the next stage, which
// must be shown again); any other gear starts the stage over. A press of the button shows the
// order: the knob ends in neutral and the stage starts over.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/cargear/CarGearBoard.h"

namespace Orvane::Puzzle {

struct CarGearMove {
  // A gear number, or kTrigger for the button.
  int32_t m_gear = 0;
  static constexpr int32_t kTrigger = -1;
};

class CarGearRules final : public TypedRulesCore<CarGearBoard, CarGearMove> {
 public:
  static constexpr const char* kCarGearName = "CarGear";
  static constexpr const char* kBrackmereName = "BrackmereCarGear";

  explicit CarGearRules(bool hasTrigger) : m_hasTrigger(hasTrigger) {}
  std::string TypeName() const override { return m_hasTrigger ? kCarGearName : kBrackmereName; }

  // Refused: anything CarGearBoard::Problem refuses, points that are not [x, y], a button state
  // on the puzzle without a button.
  RulesRead<CarGearBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const CarGearBoard& board) const override;
  RulesRead<CarGearMove> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const CarGearMove& move) const override;
  // The button where there is one (it can always be pressed again), then every gear the knob is
  // not in, once the stage may be played; none once solved.
  std::vector<CarGearMove> LegalMovesOf(const CarGearBoard& board) const override;
  // Refused: a solved board, a gear that is no gear or the one the knob stands in, a shift
  // before the stage was shown, the button on the puzzle without one.
  RulesOutcome<CarGearBoard> ApplyTo(const CarGearBoard& board, const CarGearMove& move) const override;
  bool IsSolvedState(const CarGearBoard& board) const override { return board.IsSolved(); }

 private:
  bool m_hasTrigger;
};

}  // namespace Orvane::Puzzle
