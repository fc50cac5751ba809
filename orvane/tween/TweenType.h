// Whether a step's value is absolute or an offset from the previous step's end.
#pragma once

#include <cstdint>

namespace Orvane::Tween {

enum class TweenType : int32_t {
  To = 0,  // the value is where the step ends
  By = 1,  // the value is added to the previous step's end
};

}  // namespace Orvane::Tween
