// Turns an element (world rotation, degrees) through a list of steps. Every step's start angle above
// 180 is taken 360 lower, so that a To turn from 270 to 0 goes the short way, from -90.
#pragma once

#include "orvane/tween/CTweenRotationKind.h"

namespace Orvane::Tween {

class CTweenRotation final : public CTweenRotationKind<true> {
 public:
  using CTweenRotationKind::CTweenRotationKind;
};

}  // namespace Orvane::Tween
