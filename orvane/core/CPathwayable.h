// A polyline along which a piece moves forwards and backwards, one segment at a time.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "orvane/core/Waypoint.h"

namespace Orvane::Core {

class CPathwayable {
 public:
  // One segment between each pair of consecutive points, each with the given speed. Fewer than two
  // points give a path without segments, which never moves and always reports its end.
  CPathwayable(std::span<const Engine::Vec2> points, float speed);

  Engine::Vec2 Cur;  // current point on the path

  // Moves the current segment. True while it is under way, or when the move passed on to the next
  // (or, backwards, the previous) segment; false at either end of the path. Cur follows the segment.
  bool Moving(float dt, bool isBackwards);
  // Back to segment 0, every segment at its start.
  void Reset();
  // Places the path at the segment whose midpoint is nearest to curPos (the first of equally near
  // ones), at the fraction of the segment that curPos lies from its start. A segment of zero length
  // counts as travelled. Cur follows on the next Moving.
  void SetProgress(Engine::Vec2 curPos);

  const std::vector<Waypoint>& GetWayPoints() const { return m_wayPoints; }
  int GetCurIdx() const { return m_curIdx; }

 private:
  std::vector<Waypoint> m_wayPoints;
  int m_curIdx = 0;
};

}  // namespace Orvane::Core
