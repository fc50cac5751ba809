// The one step of a number tween: the number a label counts from and to, with its easing and timing.
#pragma once

#include "orvane/core/TimeData.h"
#include "orvane/tween/Easing.h"

namespace Orvane::Tween {

class NumberData {
 public:
  float m_from = 0.0f;
  float m_to = 0.0f;
  Easing m_easeType = Easing::Linear;
  Core::TimeData m_timeData;

  NumberData() = default;
  NumberData(float fr, float to, Easing easeType, const Core::TimeData& time)
      : m_from(fr), m_to(to), m_easeType(easeType), m_timeData(time) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_from", &NumberData::m_from);
    f.Field("m_to", &NumberData::m_to);
    f.Field("m_easeType", &NumberData::m_easeType);
    f.Field("m_timeData", &NumberData::m_timeData);
  }
};

}  // namespace Orvane::Tween
