// Clamping and drawing of a value range.
#include "orvane/core/RangeData.h"

#include "orvane/core/MathExtensions.h"

namespace Orvane::Core {

// Clamping is lazy and happens once: GetRand triggers it before drawing, and m_hasClamped makes
// later calls return at once.
void RangeData::Clamp() {
  if (m_hasClamped) return;
  m_min = MathExtensions::Clamp(m_min, 0.0f, 1000.0f);
  // Uses the already clamped m_min: 5 to 2 becomes 5 to 5.
  m_max = MathExtensions::Clamp(m_max, m_min, 1000.0f);
  m_hasClamped = true;
}

float RangeData::GetRand(Engine::Random& random) {
  Clamp();
  if (MathExtensions::Approximately(m_min, m_max)) return m_max;
  return m_min + (m_max - m_min) * random.Value();
}

}  // namespace Orvane::Core
