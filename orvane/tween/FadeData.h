// One step of a fade: the opacity to go to (To) or the change to add (By), and its timing.
#pragma once

#include "orvane/core/TimeData.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/TweenData.h"

namespace Orvane::Tween {

class FadeData {
 public:
  float m_alpha = 0.0f;
  TweenData m_tween;

  FadeData() = default;
  FadeData(float alpha, const TweenData& tween) : m_alpha(alpha), m_tween(tween) {}
  // Type To.
  FadeData(float alpha, float duration, Easing ease, float delay)
      : m_alpha(alpha), m_tween(ease, Core::TimeData(duration, delay)) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_alpha", &FadeData::m_alpha);
    f.Field("m_tween", &FadeData::m_tween);
  }
};

}  // namespace Orvane::Tween
