// The combination knob's rules core: knobs as JSON, and a move that lets one go at an angle.
//   state: {"knobs": [{"combination": [252, 0, 108], "leeway": 10, "next": 0, "angle": 0}]}
//   move:  {"knob": 0, "release": 355}     (degrees, any number; read on the circle)
// "leeway" may be left out (10). Angles are written as the knob stands, in [0, 360).
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/dial/DialBoard.h"

namespace Orvane::Puzzle {

struct ComboRotationBoard {
  std::vector<ComboKnob> m_knobs;

  bool IsSolved() const;
};

struct ComboRelease {
  int32_t m_knob = 0;
  float m_release = 0.0f;
};

class ComboRotationRules final : public TypedRulesCore<ComboRotationBoard, ComboRelease> {
 public:
  static constexpr const char* kTypeName = "ComboRotation";
  // The search lets each knob go every this many degrees, and at each angle of its combination.
  static constexpr int32_t kStopDegrees = 10;
  std::string TypeName() const override { return kTypeName; }

  RulesRead<ComboRotationBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const ComboRotationBoard& board) const override;
  RulesRead<ComboRelease> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const ComboRelease& move) const override;
  // Each knob let go at every stop and at each of its combination's angles.
  std::vector<ComboRelease> LegalMovesOf(const ComboRotationBoard& board) const override;
  // Refused for a knob that does not exist; a release away from the next angle changes nothing
  // but where the knob stands.
  RulesOutcome<ComboRotationBoard> ApplyTo(const ComboRotationBoard& board, const ComboRelease& move) const override;
  bool IsSolvedState(const ComboRotationBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
