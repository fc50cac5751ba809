// The timing and shape of one tween step: absolute or relative, its easing curve, and its duration
// and delay ranges.
#pragma once

#include "orvane/core/TimeData.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/TweenType.h"

namespace Orvane::Tween {

class TweenData {
 public:
  TweenType m_tweenType = TweenType::To;
  Easing m_easeType = Easing::Linear;
  // Held by value: a copy of the record draws from its own ranges (drawing clamps a range once).
  Core::TimeData m_timeData;

  TweenData() = default;
  explicit TweenData(const Core::TimeData& timeData) : m_timeData(timeData) {}
  TweenData(Easing easeType, const Core::TimeData& timeData) : m_easeType(easeType), m_timeData(timeData) {}
  TweenData(TweenType tweenType, Easing easeType, const Core::TimeData& timeData)
      : m_tweenType(tweenType), m_easeType(easeType), m_timeData(timeData) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tweenType", &TweenData::m_tweenType);
    f.Field("m_easeType", &TweenData::m_easeType);
    f.Field("m_timeData", &TweenData::m_timeData);
  }
};

}  // namespace Orvane::Tween
