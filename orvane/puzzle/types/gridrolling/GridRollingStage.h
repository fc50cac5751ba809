// One stage of the rolling puzzle as authored: where the ball starts, the goal cell and the cells
// blocked by obstacles. Cells are GridData with m_row across (left to right) and m_col down.
#pragma once

#include <vector>

#include "orvane/core/GridData.h"

namespace Orvane::Puzzle {

struct GridRollingStage {
  Core::GridData m_initial;
  Core::GridData m_goal;
  std::vector<Core::GridData> m_obstacles;

  bool HasWin(const Core::GridData& target) const { return target == m_goal; }

  bool operator==(const GridRollingStage& other) const {
    return m_initial == other.m_initial && m_goal == other.m_goal && m_obstacles == other.m_obstacles;
  }

  template <class F>
  static void Describe(F& f) {
    f.Field("m_initial", &GridRollingStage::m_initial);
    f.Field("m_goal", &GridRollingStage::m_goal);
    f.Field("m_obstacles", &GridRollingStage::m_obstacles);
  }
};

}  // namespace Orvane::Puzzle
