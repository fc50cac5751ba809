// The saved record of the workshop: the records of its puzzle entities, in the order they are built.
#pragma once

#include <vector>

#include "orvane/puzzle/PuzzleEntityData.h"

namespace Quenby::Brackmere {

struct WorkshopData {
  std::vector<Orvane::Puzzle::PuzzleEntityData> m_puzzleEntities;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_puzzleEntities", &WorkshopData::m_puzzleEntities);
  }
};

}  // namespace Quenby::Brackmere
