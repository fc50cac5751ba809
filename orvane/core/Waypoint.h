// One straight segment of a path, travelled forwards at its speed and backwards twice as fast.
#pragma once

#include "engine/core/Math.h"

namespace Orvane::Core {

class Waypoint {
 public:
  float m_speed = 0.0f;  // fraction of the segment per second
  Engine::Vec2 Cur;      // current point
  Engine::Vec2 Min;      // start point
  Engine::Vec2 Max;      // end point
  float Progress = 0.0f;  // 0..1

  Waypoint() = default;
  Waypoint(Engine::Vec2 start, Engine::Vec2 end, float speed) : m_speed(speed), Cur(start), Min(start), Max(end) {}

  Engine::Vec2 Mid() const { return (Min + Max) * 0.5f; }

  // Advances the progress (by -2 x speed x dt backwards), places Cur, and keeps the progress in
  // 0..1. True while the segment is still under way (the unclamped progress in (0, 1]), false once
  // the move has left it at either end.
  bool Moving(float dt, bool isBackwards);
  // Progress 0, Cur at the start.
  void Reset();
};

}  // namespace Orvane::Core
