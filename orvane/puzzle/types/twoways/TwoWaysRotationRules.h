// The two-ways rotation puzzle's rules: wheels turned by tap areas, each area turning its group of
// wheels one step clockwise or counter-clockwise, and targets that count as met once a wheel stands
// on its angle at the end of a turn (a target once met stays met).
//   state: {"wheels":  [{"angle": 120, "step": 60}, ...],
//           "areas":   [{"wheels": [0, 1], "clockwise": false}, ...],
//           "targets": [{"wheel": 0, "angle": 0}, ...]}       (those not met yet, in order)
//   move:  {"tap": 1}
// Angles are degrees counter-clockwise, as the element's world rotation reads them (0 up to 360).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "orvane/puzzle/RulesCore.h"

namespace Orvane::Puzzle {

struct TwoWaysBoard {
  struct Wheel {
    float m_angle = 0.0f;  // on the circle, [0, 360)
    float m_step = 0.0f;   // degrees one turn moves it
  };
  struct Area {
    std::vector<int32_t> m_wheels;
    bool m_clockwise = false;
  };
  struct Target {
    int32_t m_wheel = 0;
    float m_angle = 0.0f;
  };

  std::vector<Wheel> m_wheels;
  std::vector<Area> m_areas;
  std::vector<Target> m_targets;

  // Where one turn of `step` takes a wheel that reads `worldAngle`: minus the step clockwise, plus it
  // otherwise, rounded to the nearest whole degree (halves to the even one). Not brought onto the
  // circle, so that a turn tweened to it runs the way the wheel turns (10 clockwise by 45 ends at -35).
  static float TurnEnd(float worldAngle, float step, bool clockwise);
  // Whether a wheel read back at `wheelAngle` stands on `targetAngle`: compared on the circle, within
  // the half degree a read-back angle may carry (a target of 0 is met at 359.99997, one of 360 at 0).
  static bool MeetsTarget(float targetAngle, float wheelAngle);

  // The first target not met yet that the wheel, stopped at `angle`, meets; -1 for none.
  int32_t TargetMetBy(int32_t wheel, float angle) const;
  // Turns the area's wheels; then, wheel by wheel in the area's order, removes the first target each
  // meets (one a wheel at most). Returns the targets met, as they were numbered before the turn.
  std::vector<int32_t> Tap(int32_t area);
  bool IsSolved() const { return m_targets.empty(); }
  // Why the board cannot be played (an area without wheels or naming one twice, an index out of
  // range, an angle that is not a number), or empty.
  std::string Fault() const;
};

struct TwoWaysTap {
  int32_t m_area = 0;
};

class TwoWaysRotationRules final : public TypedRulesCore<TwoWaysBoard, TwoWaysTap> {
 public:
  static constexpr const char* kTypeName = "TwoWaysRotation";
  std::string TypeName() const override { return kTypeName; }

  RulesRead<TwoWaysBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const TwoWaysBoard& board) const override;
  RulesRead<TwoWaysTap> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const TwoWaysTap& move) const override { return {{"tap", move.m_area}}; }
  // A tap on every area, until solved.
  std::vector<TwoWaysTap> LegalMovesOf(const TwoWaysBoard& board) const override;
  // Refused on an area that does not exist and once solved.
  RulesOutcome<TwoWaysBoard> ApplyTo(const TwoWaysBoard& board, const TwoWaysTap& move) const override;
  bool IsSolvedState(const TwoWaysBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
