// The values a tween exchanges with its target, and the channel kinds that name what the values
// mean. The kind selects which operation of an adapter runs (see ITweenTarget).
#pragma once

#include <cstdint>

#include "orvane/tween/TweenValues.h"

namespace Orvane::Tween {

class ITweenTargetData {
 public:
  // The channel's values, in the channel's order.
  TweenValues TargetData;
  // Index of the step being played.
  int32_t CurIdx = 0;
};

class TweenMoveData : public ITweenTargetData {};      // x, y of the anchored position
class TweenRotationData : public ITweenTargetData {};  // angle in degrees
class TweenScaleData : public ITweenTargetData {};     // x, y of the local scale
class TweenFadeData : public ITweenTargetData {};      // opacity 0..1
class TweenColorData : public ITweenTargetData {};     // red, green, blue, alpha, each 0..1
class TweenNumberData : public ITweenTargetData {};    // the number a label shows
class TweenAnimData : public ITweenTargetData {};      // a frame-by-frame picture animation

}  // namespace Orvane::Tween
