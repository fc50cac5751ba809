// The knob's release on the circle and the dial's matching of digits.
#include "orvane/puzzle/types/dial/DialBoard.h"

#include <algorithm>
#include <cmath>

#include "orvane/core/CSequence.h"
#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

bool ComboKnob::Hits(float target, float angle, float leeway) {
  if (!std::isfinite(angle) || !std::isfinite(target)) return false;
  // Rounded before it is wrapped: 359.6 reads as 0, never as 360.
  const int32_t whole = WrapDeg(static_cast<int32_t>(std::lround(WrapDeg(angle))));
  return AngleDistanceDeg(target, static_cast<float>(whole)) < leeway;
}

bool ComboKnob::Release(float angle) {
  if (std::isfinite(angle)) m_angle = WrapDeg(angle);
  if (m_next < 0 || m_next >= static_cast<int32_t>(m_combination.size())) return false;
  if (!Hits(m_combination[static_cast<size_t>(m_next)], angle, m_leeway)) return false;
  ++m_next;
  return true;
}

bool DialNumber::HasHole(int32_t digit) const {
  return std::find(m_holes.begin(), m_holes.end(), digit) != m_holes.end();
}

bool DialNumber::Dial(int32_t digit) {
  // The same matcher the dial plays with, brought to where this number stands.
  Core::CSequence<int32_t> sequence(m_number);
  const int32_t matched = std::clamp<int32_t>(m_matched, 0, static_cast<int32_t>(m_number.size()));
  for (int32_t i = 0; i < matched; ++i) sequence.IsMatchPeek(m_number[static_cast<size_t>(i)]);
  const bool match = sequence.IsMatchPeek(digit);
  m_matched = static_cast<int32_t>(m_number.size()) - sequence.Count();
  return match;
}

}  // namespace Orvane::Puzzle
