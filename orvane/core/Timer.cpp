// The hand-advanced timer.
#include "orvane/core/Timer.h"

#include "orvane/core/MathExtensions.h"

namespace Orvane::Core {

// Time given back stops at zero, and GetPercentage handles a zero Max separately so that it never
// divides by zero.
void Timer::AddTime(float time) { m_data.Cur = MathExtensions::Clamp(m_data.Cur - time, 0.0f, m_data.Max); }

float Timer::GetPercentage() const {
  if (m_data.Max == 0.0f) return m_data.Cur > m_data.Max ? 1.0f : 0.0f;
  return m_data.Cur / m_data.Max;
}

}  // namespace Orvane::Core
