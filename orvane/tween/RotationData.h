// One step of a rotation: the angle in degrees to turn to (To) or by (By), and its timing.
#pragma once

#include "orvane/core/TimeData.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/TweenData.h"

namespace Orvane::Tween {

class RotationData {
 public:
  float m_rotation = 0.0f;
  TweenData m_tween;

  RotationData() = default;
  RotationData(float rot, const TweenData& tween) : m_rotation(rot), m_tween(tween) {}
  // Type To.
  RotationData(float rot, float duration, Easing ease, float delay)
      : m_rotation(rot), m_tween(ease, Core::TimeData(duration, delay)) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_rotation", &RotationData::m_rotation);
    f.Field("m_tween", &RotationData::m_tween);
  }
};

}  // namespace Orvane::Tween
