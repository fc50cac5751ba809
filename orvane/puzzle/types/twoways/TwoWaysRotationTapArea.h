// A tap area of the two-ways rotation puzzle: a tap turns its group of wheels one step, clockwise or
// counter-clockwise, and once every one of them has stopped the puzzle takes taps again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class PuzzleTwoWaysRotation;
class TwoWaysRotationUnit;

class TwoWaysRotationTapArea : public Engine::Component {
 public:
  // Authored.
  std::vector<TwoWaysRotationUnit*> m_units;
  bool m_isClockWise = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_units", &TwoWaysRotationTapArea::m_units);
    f.Field("m_isClockWise", &TwoWaysRotationTapArea::m_isClockWise);
  }

  // Sets up its wheels and becomes tappable.
  void InitTwoWaysRotationTapArea(PuzzleTwoWaysRotation& controller);
  // Advances the wheels this area turns now: a wheel shared with another area is advanced by the
  // one turning it, once a frame.
  void UpdateTwoWaysRotationTapArea(float dt);
  // One of its wheels has stopped.
  void OnRotateDone(TwoWaysRotationUnit& unit);

  // Turns every wheel with the area's direction (the puzzle has accepted the tap).
  void Turn();
  int32_t StopCount() const { return m_stopCount; }

 private:
  PuzzleTwoWaysRotation* m_controller = nullptr;
  UI::CGestureHandler m_tapHandler;
  int32_t m_stopCount = 0;
};

}  // namespace Orvane::Puzzle
