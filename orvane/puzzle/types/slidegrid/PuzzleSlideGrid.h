// The sliding-tile puzzle: a picture in tiles with one gap (or more). A tile dragged towards a
// gap pushes itself and the tiles between one cell on, taking about half a second; the gap takes
// the dragged tile's cell. Solved when every tile that is no gap stands on its own cell.
#pragma once

#include <vector>

#include "orvane/puzzle/types/slidegrid/SlideGridBase.h"

namespace Orvane::Puzzle {

class PuzzleSlideGrid : public SlideGridBase {
 public:
  template <class F>
  static void Describe(F& f) {
    DescribeGrid(f);
  }

  const SlideGridRules& Rules() const override;

 protected:
  std::vector<SlideGridUnit*> CollectUnits() const override;
  // Each frame the tile covers the share DeltaSlide of its way left; done at DeltaSlide 1.
  bool Animate(SlideGridUnit& unit, int32_t cell, float dt) override;
};

}  // namespace Orvane::Puzzle
