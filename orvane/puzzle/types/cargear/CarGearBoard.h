// What decides a gear puzzle's next step: where the gears and the neutral position stand, the
// orders of gears stage by stage, how far the player has come, and, for the puzzle with a
// demonstration button, whether it has been pressed for this stage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Orvane::Puzzle {

struct CarGearBoard {
  // The knob's position in each gear (a gear's number is its index) and in neutral.
  std::vector<Engine::Vec2> m_gears;
  Engine::Vec2 m_neutral;
  // One order of gear numbers per stage.
  std::vector<std::vector<int32_t>> m_stages;
  // Where the knob stands.
  Engine::Vec2 m_knob;
  int32_t m_stage = 0;
  // Gears of the stage entered right so far.
  int32_t m_entered = 0;
  // The stage's order must be shown (by the button) before the player may shift.
  bool m_hasTrigger = false;
  bool m_triggered = false;

  int32_t GearCount() const { return static_cast<int32_t>(m_gears.size()); }
  bool IsSolved() const { return m_stage >= static_cast<int32_t>(m_stages.size()); }
  // The gear the stage expects next, or -1 once solved.
  int32_t Expected() const;
  // Whether the knob stands in the gear (as the puzzle compares positions).
  bool KnobIn(int32_t gear) const;
  // What makes the board unplayable, or "": no gears, no stage, an empty stage, a gear number
  // that is no gear, a stage or count outside the orders.
  std::string Problem() const;
};

}  // namespace Orvane::Puzzle
