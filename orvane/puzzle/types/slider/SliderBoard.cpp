// The slider puzzle's rules: a handle's share of its travel and whether it stands right.
#include "orvane/puzzle/types/slider/SliderBoard.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Puzzle {

float SliderBoard::Slider::Ratio(float at) const {
  const float span = m_max - m_min;
  // A slider with no travel is at its start, never a 0/0.
  return span == 0.0f ? 0.0f : std::fabs(at - m_min) / span;
}

float SliderBoard::Slider::Clamp(float at) const { return std::clamp(at, std::min(m_min, m_max), std::max(m_min, m_max)); }

bool SliderBoard::Slider::IsRight() const {
  // A position target is judged on the slider's own axis: a vertical handle never moves in x.
  if (m_pixelCorrect) return std::fabs(m_at - *m_pixelCorrect) <= kLeewayPixel;
  const float t = Ratio();
  return m_correct - kLeeway < t && t < m_correct + kLeeway;
}

bool SliderBoard::IsSolved() const {
  return std::all_of(m_sliders.begin(), m_sliders.end(), [](const Slider& s) { return s.IsRight(); });
}

}  // namespace Orvane::Puzzle
