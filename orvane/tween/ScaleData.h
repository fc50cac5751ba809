// One step of a scale: the local scale to go to (To) or the change to add (By), and its timing.
#pragma once

#include "engine/core/Math.h"
#include "orvane/core/TimeData.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/TweenData.h"

namespace Orvane::Tween {

class ScaleData {
 public:
  Engine::Vec2 m_scale;
  TweenData m_tween;

  ScaleData() = default;
  ScaleData(Engine::Vec2 scale, const TweenData& tween) : m_scale(scale), m_tween(tween) {}
  // Type To.
  ScaleData(Engine::Vec2 scale, float duration, Easing ease, float delay)
      : m_scale(scale), m_tween(ease, Core::TimeData(duration, delay)) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_scale", &ScaleData::m_scale);
    f.Field("m_tween", &ScaleData::m_tween);
  }
};

}  // namespace Orvane::Tween
