// Motion along a path of segments.
#include "orvane/core/CPathwayable.h"

#include "orvane/core/MathExtensions.h"

namespace Orvane::Core {

CPathwayable::CPathwayable(std::span<const Engine::Vec2> points, float speed) {
  if (!points.empty()) Cur = points.front();
  // Three points give two segments, each starting where the one before it ends.
  for (size_t i = 1; i < points.size(); ++i) m_wayPoints.emplace_back(points[i - 1], points[i], speed);
}

bool CPathwayable::Moving(float dt, bool isBackwards) {
  if (m_wayPoints.empty()) return false;
  Waypoint& segment = m_wayPoints[static_cast<size_t>(m_curIdx)];
  const bool underWay = segment.Moving(dt, isBackwards);
  // Copied before the end checks, so Cur is up to date even on a call that returns false.
  Cur = segment.Cur;
  if (underWay) return true;
  const int last = static_cast<int>(m_wayPoints.size()) - 1;
  if (isBackwards ? m_curIdx == 0 : m_curIdx == last) return false;
  // The new segment first moves on the next call.
  m_curIdx += isBackwards ? -1 : 1;
  return true;
}

// Cur keeps its old value until the next Moving.
void CPathwayable::Reset() {
  m_curIdx = 0;
  for (Waypoint& segment : m_wayPoints) segment.Reset();
}

void CPathwayable::SetProgress(Engine::Vec2 curPos) {
  if (m_wayPoints.empty()) return;
  for (Waypoint& segment : m_wayPoints) segment.Reset();
  size_t nearest = 0;
  float nearestDistance = (m_wayPoints[0].Mid() - curPos).Length();
  for (size_t i = 1; i < m_wayPoints.size(); ++i) {
    const float distance = (m_wayPoints[i].Mid() - curPos).Length();
    if (distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  m_curIdx = static_cast<int>(nearest);
  Waypoint& segment = m_wayPoints[nearest];
  const float length = (segment.Max - segment.Min).Length();
  // This is the straight distance from the start, not a projection: for a segment from (0,0) to
  // (10,0), the point (4,3) is 5 away and gives 0.5. The length test avoids dividing by zero.
  const float fraction = length > 0.0f ? (curPos - segment.Min).Length() / length : 1.0f;
  segment.Progress = MathExtensions::Clamp(fraction, 0.0f, 1.0f);
}

}  // namespace Orvane::Core
