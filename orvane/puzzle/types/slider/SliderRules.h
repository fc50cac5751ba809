// The slider puzzle's rules core: a SliderBoard as JSON, and a move that releases one handle.
//   state: {"sliders": [{"axis": 0, "min": 0, "max": 400, "correct": 0.5, "at": 0},
//                       {"axis": 1, "min": -200, "max": 200, "pixel": 100, "at": -200}]}
//   move:  {"slider": 1, "to": 120}     (the coordinate where the finger let go; kept in bounds)
// "pixel", when present, is a target position on the slider's axis in place of "correct".
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/slider/SliderBoard.h"

namespace Orvane::Puzzle {

struct SliderRelease {
  int32_t m_slider = 0;
  float m_to = 0.0f;
};

class SliderRules final : public TypedRulesCore<SliderBoard, SliderRelease> {
 public:
  static constexpr const char* kTypeName = "Slider";
  // The stops the search tries along each slider: every tenth of its travel.
  static constexpr int32_t kStops = 10;
  std::string TypeName() const override { return kTypeName; }

  RulesRead<SliderBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const SliderBoard& board) const override;
  RulesRead<SliderRelease> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const SliderRelease& move) const override;
  // Each slider released at each tenth of its travel (other than where it stands).
  std::vector<SliderRelease> LegalMovesOf(const SliderBoard& board) const override;
  // Refused for a slider that does not exist or a position that is not a number; a release beyond
  // a bound stops at the bound.
  RulesOutcome<SliderBoard> ApplyTo(const SliderBoard& board, const SliderRelease& move) const override;
  bool IsSolvedState(const SliderBoard& board) const override { return board.IsSolved(); }
};

}  // namespace Orvane::Puzzle
