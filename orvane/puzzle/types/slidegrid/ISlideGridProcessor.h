// What a slide grid's tile calls when a drag of it ends: the puzzle that owns the grid.
#pragma once

#include "orvane/ui/SwipeEventData.h"

namespace Orvane::Puzzle {

class SlideGridUnit;

class ISlideGridProcessor {
 public:
  virtual ~ISlideGridProcessor() = default;
  // `swipe` is the last movement report of the drag (a drag without one reports no movement).
  // True when a slide started.
  virtual bool ProcessSlide(SlideGridUnit& unit, const UI::SwipeEventData& swipe) = 0;
};

}  // namespace Orvane::Puzzle
