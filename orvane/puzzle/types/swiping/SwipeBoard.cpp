// The swiping puzzle's rules: dial angles on the circle, gauge fills and handle travel.
#include "orvane/puzzle/types/swiping/SwipeBoard.h"

#include <algorithm>
#include <cmath>

#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

// Turns a unit's raw numbers into the answers the rules need: whether it stands on its mark, which
// value that mark is and whether its range lets it get there. Angles are compared round the circle
// so that 0 is no barrier, while fills and coordinates are held between two ends. The Unit methods
// that choose by m_kind read only that kind's fields. Nothing here changes a unit; callers store
// what they are given.
float SwipeBoard::Arc::Span() const {
  const float span = m_highest - m_lowest;
  // Tested before wrapping, which would fold a full turn down to an arc of no length.
  if (span >= 360.0f) return 360.0f;
  // An arc whose highest end is below its lowest runs through 0.
  return WrapDeg(span);
}

float SwipeBoard::Arc::Along(float angle) const { return WrapDeg(angle - m_lowest); }

// With limits (300, 60) the span is 120: an angle of 30 lies 90 along and is held, 200 lies 260
// along and is not.
bool SwipeBoard::Arc::Holds(float angle) const { return Span() >= 360.0f || Along(angle) <= Span(); }

float SwipeBoard::ReadAngle(float degrees) {
  if (!std::isfinite(degrees)) return 0.0f;
  return WrapDeg(std::nearbyint(degrees));
}

bool SwipeBoard::DialRight(float angle, float correct, float leeway) {
  if (correct < 0.0f) return true;
  // Rounding comes before the strict comparison: for a mark of 90 and a leeway of 10, 99.4 reads
  // as 99 and is right, while 99.5 reads as 100 and misses.
  return AngleDistanceDeg(correct, ReadAngle(angle)) < leeway;
}

float SwipeBoard::FillAfterDrag(float fill, float along) {
  const float next = fill - kFillPerUnit * along;
  // Clamping would let a NaN through, so a drag that gives no finite result leaves the fill as it
  // was.
  if (!std::isfinite(next)) return fill;
  return std::clamp(next, 0.0f, 1.0f);
}

bool SwipeBoard::FillRight(float fill, float correct) { return std::fabs(fill - correct) < kFillLeeway; }

float SwipeBoard::Unit::Ratio() const {
  // Both lengths are taken without sign, so the travel may run downwards: from 120 to -120, a
  // handle at 60 has made 60 / 240 = 0.25.
  const float span = m_max - m_min;
  // A handle with no travel stands at its start, never at 0/0.
  return span == 0.0f ? 0.0f : std::fabs(m_at - m_min) / std::fabs(span);
}

float SwipeBoard::Unit::ClampLinear(float at) const {
  // std::clamp needs its bounds in order, and m_min may be the larger of the two.
  return std::clamp(at, std::min(m_min, m_max), std::max(m_min, m_max));
}

bool SwipeBoard::Unit::IsRight() const {
  switch (m_kind) {
    case Kind::Circular:
      return DialRight(m_angle, m_correctRotation, m_leeway);
    case Kind::Fill:
      return FillRight(m_fill, m_correctFill);
    case Kind::Linear:
      return m_correctRatio < 0.0f || std::fabs(Ratio() - m_correctRatio) < m_leeway;
  }
  return false;
}

float SwipeBoard::Unit::Value() const {
  switch (m_kind) {
    case Kind::Circular:
      return m_angle;
    case Kind::Fill:
      return m_fill;
    case Kind::Linear:
      return m_at;
  }
  return 0.0f;
}

std::optional<float> SwipeBoard::Unit::MarkValue() const {
  switch (m_kind) {
    case Kind::Circular:
      if (m_correctRotation < 0.0f) return std::nullopt;
      return WrapDeg(m_correctRotation);
    case Kind::Fill:
      return m_correctFill;
    case Kind::Linear:
      if (m_correctRatio < 0.0f) return std::nullopt;
      return m_min + (m_max - m_min) * m_correctRatio;
  }
  return std::nullopt;
}

std::string SwipeBoard::Unit::MarkOutOfRange() const {
  const auto number = [](float f) {
    std::string s = std::to_string(f);
    // Trims the fixed six decimals: "0.750000" becomes "0.75", and "250.000000" becomes "250." and
    // then "250".
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  switch (m_kind) {
    case Kind::Circular:
      if (m_correctRotation < 0.0f || !m_limits) return {};
      // A mark just past a limit is still met from the limit, within the leeway.
      if (m_limits->Holds(m_correctRotation) ||
          AngleDistanceDeg(m_correctRotation, m_limits->m_lowest) < m_leeway ||
          AngleDistanceDeg(m_correctRotation, m_limits->m_highest) < m_leeway)
        return {};
      return "mark " + number(m_correctRotation) + " lies outside its limits " + number(m_limits->m_lowest) + ".." +
             number(m_limits->m_highest);
    case Kind::Fill:
      if (m_correctFill >= 0.0f && m_correctFill <= 1.0f) return {};
      return "mark " + number(m_correctFill) + " is not a fill of 0 to 1";
    case Kind::Linear:
      // A negative share passes too, since it means the handle has no mark.
      if (m_correctRatio <= 1.0f) return {};
      return "mark " + number(m_correctRatio) + " lies beyond its travel (a share of 0 to 1)";
  }
  return {};
}

bool SwipeBoard::IsSolved() const {
  // True for an empty list, which is why AuthoredBoard and the JSON reader both refuse a board
  // without units.
  return std::all_of(m_units.begin(), m_units.end(), [](const Unit& u) { return u.IsRight(); });
}

}  // namespace Orvane::Puzzle
