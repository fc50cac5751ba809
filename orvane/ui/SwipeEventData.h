// What a swipe callback receives: the pointer's movement since its previous event and where it is.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Orvane::UI {

enum class SwipeAxis : int32_t { Horizontal = 0, Vertical = 1 };

struct SwipeEventData {
  Engine::Vec2 Delta;  // screen pixels since the previous pointer event (y up)
  Engine::Vec2 Pos;    // screen pixels
  Engine::Vec2 PressPos;  // screen pixels where the pointer went down (a drag begins past a threshold)

  // Horizontal only when the horizontal movement is the larger; a tie is vertical.
  SwipeAxis Axis() const;
  // +1 right / -1 left on the horizontal axis; on the vertical one -1 for a movement up the screen
  // and +1 for one down; 0 when the deciding component is 0.
  int32_t Direction() const;
};

}  // namespace Orvane::UI
