// The rolling puzzle's rules: the path of a roll, its outcome, and the check of authored stages.
#include "orvane/puzzle/types/gridrolling/GridRollingBoard.h"

#include <algorithm>
#include <utility>

namespace Orvane::Puzzle {

using Core::GridData;

// Plays the puzzle on plain cell coordinates. PathOf works out a roll without changing the board,
// and Apply calls it and then commits the result, so a caller can show the path first and apply
// the same roll afterwards. Both start from m_stage and m_ball. A stage index equal to the stage
// count means solved, so a board built with no stages is solved from the start. PlayableStages
// works apart from any board's state: it checks authored stages and returns trimmed copies to
// build a board from.
GridRollingBoard::GridRollingBoard(GridData size, std::vector<GridRollingStage> stages)
    : m_size(size), m_stages(std::move(stages)) {
  StartStage(0);
}

const GridRollingStage* GridRollingBoard::CurrentStage() const {
  return IsSolved() || m_stage < 0 ? nullptr : &m_stages[static_cast<size_t>(m_stage)];
}

bool GridRollingBoard::OnFloor(GridData cell) const {
  return cell.m_row >= 0 && cell.m_col >= 0 && cell.m_row < m_size.m_row && cell.m_col < m_size.m_col;
}

bool GridRollingBoard::IsBlocked(GridData cell) const {
  const GridRollingStage* stage = CurrentStage();
  // The goal wins over an obstacle listed on the same cell, so the ball can still enter it.
  if (!stage || stage->HasWin(cell)) return false;
  return std::find(stage->m_obstacles.begin(), stage->m_obstacles.end(), cell) != stage->m_obstacles.end();
}

GridRollingBoard::RollPath GridRollingBoard::PathOf(Roll roll) const {
  RollPath path;
  const GridRollingStage* stage = CurrentStage();
  if (!stage) return path;
  // Without a step the ball would stand on its own cell for ever: nothing rolls.
  if (roll.m_deltaRow == 0 && roll.m_deltaCol == 0) {
    if (OnFloor(m_ball)) path.m_cells.push_back(m_ball);
    return path;
  }
  // The ball's own cell goes through the same tests as the rest, so a ball already on the goal
  // gives one cell and does not roll. On a 7 x 5 floor with an obstacle on [4, 1], rolling right
  // from [0, 1] collects [0, 1] to [3, 1] and ends Blocked; rolling left collects only [0, 1] and
  // ends OffFloor.
  GridData cell = m_ball;
  while (OnFloor(cell)) {
    if (IsBlocked(cell)) {
      path.m_end = RollEnd::Blocked;
      break;
    }
    path.m_cells.push_back(cell);
    if (stage->HasWin(cell)) {
      path.m_end = RollEnd::Goal;
      break;
    }
    cell = GridData(cell.m_row + roll.m_deltaRow, cell.m_col + roll.m_deltaCol);
    if (!OnFloor(cell)) {
      path.m_end = RollEnd::OffFloor;
      break;
    }
  }
  return path;
}

GridRollingBoard::Outcome GridRollingBoard::Apply(Roll roll) {
  const RollPath path = PathOf(roll);
  // This test must come before the OffFloor one: a ball standing at the edge also ends OffFloor,
  // with a single cell, and would otherwise restart the stage instead of being refused.
  if (!path.Rolls()) return Outcome::Refused;
  if (path.m_end == RollEnd::OffFloor) {
    StartStage(m_stage);
    return Outcome::FellOff;
  }
  // Set before StartStage, which leaves the ball alone once solved: that is how it comes to rest
  // on the last goal.
  m_ball = path.m_cells.back();
  if (path.m_end != RollEnd::Goal) return Outcome::Stopped;
  StartStage(m_stage + 1);
  return IsSolved() ? Outcome::Solved : Outcome::NextStage;
}

bool GridRollingBoard::StartStage(int32_t stage) {
  if (stage < 0 || stage > static_cast<int32_t>(m_stages.size())) return false;
  m_stage = stage;
  if (const GridRollingStage* current = CurrentStage()) m_ball = current->m_initial;
  return true;
}

bool GridRollingBoard::SetPosition(int32_t stage, GridData ball, std::string& error) {
  if (stage < 0 || stage > static_cast<int32_t>(m_stages.size())) {
    error = "stage " + std::to_string(stage) + " is not one of the " + std::to_string(m_stages.size()) +
            " stages (nor their count, for solved)";
    return false;
  }
  if (!OnFloor(ball)) {
    error = "the ball's cell " + CellText(ball) + " lies off the floor of " + CellText(m_size);
    return false;
  }
  m_stage = stage;
  m_ball = ball;
  return true;
}

GridRollingBoard::StageCheck GridRollingBoard::PlayableStages(GridData size, const std::vector<GridRollingStage>& stages,
                                                              size_t obstaclePictures) {
  StageCheck check;
  if (size.m_row < 1 || size.m_col < 1) {
    check.m_errors.push_back("the floor must be 1 x 1 cells or more, found " + CellText(size));
    return check;
  }
  if (stages.empty()) {
    check.m_errors.push_back("there are no stages");
    return check;
  }
  // A board without stages, used only for its OnFloor test.
  const GridRollingBoard floor(size, {});
  check.m_playable = true;
  for (size_t s = 0; s < stages.size(); ++s) {
    const std::string name = "stage " + std::to_string(s) + ": ";
    const GridRollingStage& authored = stages[s];
    for (const auto& [cell, what] : {std::pair{authored.m_initial, "start"}, std::pair{authored.m_goal, "goal"}})
      if (!floor.OnFloor(cell)) {
        check.m_errors.push_back(name + "its " + what + " " + CellText(cell) + " lies off the floor of " +
                                 CellText(size));
        check.m_playable = false;
      }
    GridRollingStage stage{authored.m_initial, authored.m_goal, {}};
    for (size_t k = 0; k < authored.m_obstacles.size(); ++k) {
      const GridData cell = authored.m_obstacles[k];
      if (!floor.OnFloor(cell)) {
        check.m_errors.push_back(name + "obstacle " + std::to_string(k) + " " + CellText(cell) +
                                 " lies off the floor of " + CellText(size) + "; it is left out");
        continue;
      }
      // Only obstacles already kept count against the pictures. With 2 pictures and obstacle 0 off
      // the floor, obstacles 1 and 2 are kept and the message says "from 3 on".
      if (stage.m_obstacles.size() == obstaclePictures) {
        check.m_errors.push_back(name + "obstacles from " + std::to_string(k) + " on have none of the " +
                                 std::to_string(obstaclePictures) + " obstacle pictures left; they are left out");
        break;
      }
      stage.m_obstacles.push_back(cell);
    }
    check.m_stages.push_back(std::move(stage));
  }
  // Checking goes on after a bad start or goal so that later stages report their faults too; the
  // copies gathered meanwhile are dropped here.
  if (!check.m_playable) check.m_stages.clear();
  return check;
}

std::string GridRollingBoard::CellText(GridData cell) {
  return "[" + std::to_string(cell.m_row) + ", " + std::to_string(cell.m_col) + "]";
}

}  // namespace Orvane::Puzzle
