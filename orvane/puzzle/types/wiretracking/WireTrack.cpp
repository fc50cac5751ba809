// The wire: following, passing points and straying.
#include "orvane/puzzle/types/wiretracking/WireTrack.h"

#include <cmath>
#include <numbers>

namespace Orvane::Puzzle {

WireTrack::WireTrack(std::vector<Engine::Vec2> points, float tolerance)
    : m_points(std::move(points)), m_tolerance(tolerance) {
  Reset();
}

void WireTrack::Reset() {
  m_curPoint = 0;
  m_ring = m_points.empty() ? Engine::Vec2() : m_points.front();
}

bool WireTrack::SetProgress(int32_t curPoint, Engine::Vec2 ring) {
  if (curPoint < 0 || curPoint >= static_cast<int32_t>(m_points.size())) return false;
  m_curPoint = curPoint;
  m_ring = ring;
  return true;
}

WireTrack::Step WireTrack::Track(Engine::Vec2 wanted) {
  // Once travelled there is no next point to measure against: late reports change nothing.
  if (IsSolved()) return Step::Ignored;
  const Engine::Vec2 p = m_points[static_cast<size_t>(m_curPoint)];
  const Engine::Vec2 q = m_points[static_cast<size_t>(m_curPoint) + 1];
  const float length = (q - p).Length();
  // Two equal points make no segment to measure against; it counts as travelled.
  const float c = length > 0.0f ? (wanted - p).Length() / length : 1.0f;
  // As far from the start as the next point is: that point is reached only when the finger is
  // near it, so a jump that far in any direction (or far past it) strays and passes nothing.
  const Engine::Vec2 onWire = c >= 1.0f ? q : p + (q - p) * c;
  if ((wanted - onWire).Length() >= m_tolerance) {
    Reset();
    return Step::Strayed;
  }
  if (c >= 1.0f) {
    ++m_curPoint;
    return Step::Passed;
  }
  m_ring = wanted;
  return Step::Moved;
}

float WireTrack::FacingDegrees(Engine::Vec2 from, Engine::Vec2 to) {
  float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0.0f ? degrees + 360.0f : degrees;
}

}  // namespace Orvane::Puzzle
