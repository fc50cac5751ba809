// The sliding-tile puzzle's tiles and their slide.
#include "orvane/puzzle/types/slidegrid/PuzzleSlideGrid.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/types/slidegrid/SlideGridUnit.h"

namespace Orvane::Puzzle {

// Supplies the non-wrapping rules, the tiles and the frame-by-frame motion that SlideGridBase
// calls for.
const SlideGridRules& PuzzleSlideGrid::Rules() const {
  static const SlideGridRules rules(false);
  return rules;
}

std::vector<SlideGridUnit*> PuzzleSlideGrid::CollectUnits() const {
  return GetSceneObject()->GetComponents<SlideGridUnit>(Engine::Search::All);
}

bool PuzzleSlideGrid::Animate(SlideGridUnit& unit, int32_t, float) {
  if (unit.DeltaSlide >= 1.0f) {
    unit.DeltaSlide = 0.0f;
    return false;
  }
  const Engine::Vec2 at = PositionOf(unit);
  const float share = std::clamp(unit.DeltaSlide, 0.0f, 1.0f);
  // The share applies to the way still left, so the tile speeds up: over 100 units, shares 0.5 and
  // 0.75 bring it to 50 and then 87.5.
  PlaceAt(unit, {at.x + (unit.NextSlidePos.x - at.x) * share, at.y + (unit.NextSlidePos.y - at.y) * share});
  return true;
}

}  // namespace Orvane::Puzzle
