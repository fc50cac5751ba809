// The timing of a tween step or any delayed action: a duration and a delay, each a range drawn anew
// every time it is used.
#pragma once

#include "orvane/core/RangeData.h"

namespace Orvane::Core {

class TimeData {
 public:
  RangeData m_duration;
  RangeData m_delay;

  TimeData() = default;
  explicit TimeData(float duration) : m_duration(duration), m_delay(0.0f) {}
  TimeData(float duration, float delay) : m_duration(duration), m_delay(delay) {}
  explicit TimeData(const RangeData& duration) : m_duration(duration), m_delay(0.0f) {}
  TimeData(const RangeData& duration, const RangeData& delay) : m_duration(duration), m_delay(delay) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_duration", &TimeData::m_duration);
    f.Field("m_delay", &TimeData::m_delay);
  }
};

}  // namespace Orvane::Core
