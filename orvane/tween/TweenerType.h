// How the groups played on one chainer run: side by side, or one after another.
#pragma once

#include <cstdint>

namespace Orvane::Tween {

enum class TweenerType : int32_t {
  Simultaneous = 0,  // every group advances on every update
  StepByStep = 1,    // only the oldest group advances; the next one begins when it has ended
};

}  // namespace Orvane::Tween
