// A closed range of floats from which a value is drawn (durations, delays): authored on components
// and kept in saved records under its field names.
#pragma once

#include "engine/platform/Random.h"

namespace Orvane::Core {

class RangeData {
 public:
  float m_min = 0.0f;
  float m_max = 0.0f;
  bool m_hasClamped = false;  // set by the first Clamp

  RangeData() = default;
  explicit RangeData(float def) : m_min(def), m_max(def) {}
  RangeData(float min, float max) : m_min(min), m_max(max) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_min", &RangeData::m_min);
    f.Field("m_max", &RangeData::m_max);
    f.Field("m_hasClamped", &RangeData::m_hasClamped);
  }

  // Once per value: m_min into 0..1000, then m_max into m_min..1000, so a range in use is never
  // negative, never above 1000 and never inverted.
  void Clamp();
  // Clamps, then m_max when both ends are approximately equal, otherwise a uniform draw from
  // [m_min, m_max).
  float GetRand(Engine::Random& random);
};

}  // namespace Orvane::Core
