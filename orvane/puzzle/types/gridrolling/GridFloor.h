// One floor cell of the rolling puzzle: its rectangle, whose position the ball and the pieces on
// the cell take, and whether an obstacle or the goal stands on it in the current stage.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
}

namespace Orvane::Puzzle {

class GridFloor : public Engine::Component {
 public:
  template <class F>
  static void Describe(F&) {}

  // Called by the puzzle at its start: takes the cell's rectangle; nothing stands on it.
  void Setup();
  // The cell's centre on screen; the origin without a rectangle.
  Engine::Vec2 Pos() const;

  Engine::RectTransform* m_rectTransform = nullptr;
  bool IsOccupied = false;
};

}  // namespace Orvane::Puzzle
