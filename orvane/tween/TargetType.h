// Which element of a scene object a tween drives; picks the target adapter (TweenTargetFactory).
#pragma once

#include <cstdint>

namespace Orvane::Tween {

enum class TargetType : int32_t {
  Image = 0,  // a picture element (and its rectangle)
  Group = 1,  // a group of elements with a common opacity
  Rect = 2,   // an element's rectangle
  Text = 3,   // a text label
};

}  // namespace Orvane::Tween
