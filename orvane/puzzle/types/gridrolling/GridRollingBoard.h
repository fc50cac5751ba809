// The rules of the rolling puzzle as plain data: a floor of cells, stages each with a start, a goal
// and obstacles, and a ball that, once set rolling, goes on until the next cell is blocked, it
// reaches the goal, or it leaves the floor (and the stage starts over). Reaching the goal of a stage
// starts the next; reaching it in the last stage solves the puzzle. It knows nothing of pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "orvane/core/GridData.h"
#include "orvane/puzzle/types/gridrolling/GridRollingStage.h"

namespace Orvane::Puzzle {

class GridRollingBoard {
 public:
  // One roll: the step across (m_row) and down (m_col) the ball takes from cell to cell.
  struct Roll {
    int32_t m_deltaRow = 0;
    int32_t m_deltaCol = 0;
    bool operator==(const Roll&) const = default;
  };
  static constexpr Roll kLeft{-1, 0};
  static constexpr Roll kRight{1, 0};
  static constexpr Roll kUp{0, -1};
  static constexpr Roll kDown{0, 1};

  // Why a roll ends where it does.
  enum class RollEnd : int32_t {
    Blocked,   // the next cell holds an obstacle (or the roll never started: no step at all)
    Goal,      // it came onto the goal, which stops it even where the floor goes on
    OffFloor,  // the next cell lies off the floor: the stage starts over
  };

  // The cells a roll passes, the ball's own first; fewer than two means nothing rolls.
  struct RollPath {
    std::vector<Core::GridData> m_cells;
    RollEnd m_end = RollEnd::Blocked;
    bool Rolls() const { return m_cells.size() >= 2; }
  };

  enum class Outcome : int32_t {
    Refused,    // nothing rolls (an obstacle beside the ball, the edge, no step, or solved): no change
    Stopped,    // the ball rests on the last cell of the path
    FellOff,    // the ball left the floor: back on the stage's start
    NextStage,  // the goal reached: the next stage starts
    Solved,     // the last stage's goal reached
  };

  // What a list of authored stages leaves to play (see PlayableStages).
  struct StageCheck {
    std::vector<GridRollingStage> m_stages;
    std::vector<std::string> m_errors;  // one line for each fault found
    bool m_playable = false;            // false: a fault that leaves nothing to play
  };

  GridRollingBoard() = default;
  // A floor of size.m_row cells across and size.m_col down, at the start of stage 0. The stages
  // are taken as given; PlayableStages says whether they fit the floor.
  GridRollingBoard(Core::GridData size, std::vector<GridRollingStage> stages);

  Core::GridData Size() const { return m_size; }
  const std::vector<GridRollingStage>& Stages() const { return m_stages; }
  // The stage being played; equal to the number of stages once solved.
  int32_t StageIndex() const { return m_stage; }
  // Null once solved.
  const GridRollingStage* CurrentStage() const;
  Core::GridData Ball() const { return m_ball; }
  bool IsSolved() const { return m_stage >= static_cast<int32_t>(m_stages.size()); }

  bool OnFloor(Core::GridData cell) const;
  // An obstacle of the current stage stands there and it is not the goal.
  bool IsBlocked(Core::GridData cell) const;

  // The cells the ball would pass: starting on its own cell, while the cell lies on the floor: an
  // obstacle ends the path before it; the cell is added and becomes the ball's; the goal ends it;
  // a next cell off the floor ends it too. Empty once solved.
  RollPath PathOf(Roll roll) const;
  // Plays a roll to its end.
  Outcome Apply(Roll roll);

  // Starts a stage over: the ball on its start. A stage index equal to the count stands for
  // solved, the ball left where it is. False, with nothing changed, for any other index.
  bool StartStage(int32_t stage);
  // Places the ball in a stage (a lab state). False, with `error` set and nothing changed, when
  // the stage is not one of them (or the solved count) or the ball lies off the floor.
  bool SetPosition(int32_t stage, Core::GridData ball, std::string& error);

  // The authored stages as a puzzle with `obstaclePictures` obstacle pictures can play them on a
  // floor of `size`: an obstacle off the floor, or beyond the pictures (the stage's later ones), is
  // left out with an error line; a floor without cells, no stages, or a stage whose start or goal
  // lies off the floor leaves nothing playable.
  static StageCheck PlayableStages(Core::GridData size, const std::vector<GridRollingStage>& stages,
                                   size_t obstaclePictures);

  static std::string CellText(Core::GridData cell);

 private:
  Core::GridData m_size;
  std::vector<GridRollingStage> m_stages;
  int32_t m_stage = 0;
  Core::GridData m_ball;
};

}  // namespace Orvane::Puzzle
