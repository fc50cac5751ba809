// One gear of a gear puzzle: a tappable spot in the shift gate and the knob's position when it is
// in this gear. A tap sends the knob there (the puzzle decides whether it may go).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class CarGearPuzzle;

class CarGearUnit : public Engine::Component {
 public:
  // Authored: the knob's anchored position in this gear (in the knob's parent's space).
  Engine::Vec2 m_handlePosition;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_handlePosition", &CarGearUnit::m_handlePosition);
  }

  // Keeps the puzzle and the gear's number, and makes the spot tappable (once: a second start
  // keeps the first handler, which goes to the puzzle kept here).
  void Setup(CarGearPuzzle& processor, int32_t index);
  // Tells the puzzle the gear's knob position and number.
  void OnTap();

  int32_t Index() const { return m_index; }

 private:
  Engine::Ref<CarGearPuzzle> m_processor;
  UI::CGestureHandler m_tapHandler;
  int32_t m_index = -1;
};

// A gear of the indicator puzzle; it is a gear like any other.
class BrackmereCarGearUnit : public CarGearUnit {};

}  // namespace Orvane::Puzzle
