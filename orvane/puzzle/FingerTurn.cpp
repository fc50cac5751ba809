#include "orvane/puzzle/FingerTurn.h"

#include <cmath>
#include <numbers>

#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

std::optional<float> FingerTurn::AngleOf(Engine::Vec2 finger) const {
  const float dx = finger.x - m_centre.x, dy = finger.y - m_centre.y;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
  if (dx * dx + dy * dy <= m_deadRadius * m_deadRadius) return std::nullopt;
  if (dx == 0.0f && dy == 0.0f) return std::nullopt;  // a dead radius of 0 still has no angle here
  return WrapDeg(std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>);
}

void FingerTurn::Begin(Engine::Vec2 centre, Engine::Vec2 finger) {
  m_centre = centre;
  m_total = 0.0f;
  m_following = true;
  m_last = AngleOf(finger);
}

float FingerTurn::Move(Engine::Vec2 finger) {
  if (!m_following) return 0.0f;
  const std::optional<float> angle = AngleOf(finger);
  if (!angle) {
    // Across the centre the finger comes out on the far side: that is no half turn of the knob, so
    // the turn takes up again from wherever the finger leaves the dead circle.
    m_last.reset();
    return 0.0f;
  }
  if (!m_last) {
    m_last = angle;
    return 0.0f;
  }
  const float turned = SignedAngleDeg(*m_last, *angle);
  m_last = angle;
  m_total += turned;
  return turned;
}

void FingerTurn::End() {
  m_following = false;
  m_last.reset();
}

}  // namespace Orvane::Puzzle
