// The gear board's checks.
#include "orvane/puzzle/types/cargear/CarGearBoard.h"

#include "orvane/puzzle/types/cargear/CarGearGate.h"

namespace Orvane::Puzzle {

// Answers which gear comes next, whether the knob stands in a gear, and whether the board can be
// played at all. Expected and KnobIn check their indices before using them, while Problem gives
// the first fault it finds as text.
int32_t CarGearBoard::Expected() const {
  if (IsSolved() || m_stage < 0) return -1;
  const std::vector<int32_t>& order = m_stages[static_cast<size_t>(m_stage)];
  return m_entered >= 0 && static_cast<size_t>(m_entered) < order.size() ? order[static_cast<size_t>(m_entered)] : -1;
}

bool CarGearBoard::KnobIn(int32_t gear) const {
  return gear >= 0 && gear < GearCount() && CarGearGate::Near(m_knob, m_gears[static_cast<size_t>(gear)]);
}

std::string CarGearBoard::Problem() const {
  if (m_gears.empty()) return "there are no gears";
  if (m_stages.empty()) return "there is no stage";
  for (size_t s = 0; s < m_stages.size(); ++s) {
    if (m_stages[s].empty()) return "stage " + std::to_string(s) + " has no gears";
    for (size_t i = 0; i < m_stages[s].size(); ++i) {
      const int32_t gear = m_stages[s][i];
      if (gear < 0 || gear >= GearCount())
        return "stage " + std::to_string(s) + " entry " + std::to_string(i) + " is gear " + std::to_string(gear) +
               ", but there are " + std::to_string(GearCount()) + " gears";
    }
  }
  // A stage equal to the number of stages is allowed, since that is the solved state: with two
  // stages, 0 and 1 are played and 2 is solved.
  if (m_stage < 0 || m_stage > static_cast<int32_t>(m_stages.size()))
    return "the stage " + std::to_string(m_stage) + " is not one of the " + std::to_string(m_stages.size());
  // The count stays below the stage's length because the last right gear moves on to the next
  // stage with a count of 0. An order of three gears allows 0, 1 and 2.
  if (!IsSolved() &&
      (m_entered < 0 || m_entered >= static_cast<int32_t>(m_stages[static_cast<size_t>(m_stage)].size())))
    return "stage " + std::to_string(m_stage) + " cannot have " + std::to_string(m_entered) + " gears entered";
  if (IsSolved() && m_entered != 0) return "a solved board has no gears entered";
  return "";
}

}  // namespace Orvane::Puzzle
