// Turns an element (world rotation, degrees) through a list of steps, using every start angle as it
// is: a To turn from 270 to 0 runs back through 270 degrees.
#pragma once

#include "orvane/tween/CTweenRotationKind.h"

namespace Orvane::Tween {

class CTweenRotationV2 final : public CTweenRotationKind<false> {
 public:
  using CTweenRotationKind::CTweenRotationKind;
};

}  // namespace Orvane::Tween
