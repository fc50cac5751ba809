// The rules of the steady-hand wire puzzle as plain data: a wire of points, a ring that must be
// led from the first point to the last, staying within a tolerance of the current segment. It
// knows nothing of pictures or drags; positions are the ring's and points' anchored positions.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Orvane::Puzzle {

class WireTrack {
 public:
  static constexpr float kDefaultTolerance = 50.0f;

  // What one drag report did.
  enum class Step : int32_t {
    Ignored,  // the wire is already travelled: nothing changes
    Moved,    // the ring follows the finger
    Passed,   // the ring reached the next point (it is not moved by this report)
    Strayed,  // too far from the wire: back at the start
  };

  WireTrack() = default;
  // The ring starts on the first point.
  WireTrack(std::vector<Engine::Vec2> points, float tolerance = kDefaultTolerance);

  const std::vector<Engine::Vec2>& Points() const { return m_points; }
  float Tolerance() const { return m_tolerance; }
  // The index of the last point passed.
  int32_t CurrentPoint() const { return m_curPoint; }
  Engine::Vec2 Ring() const { return m_ring; }

  // The ring has passed the last point; a wire of one point is travelled from the start.
  bool IsSolved() const { return m_curPoint + 1 >= static_cast<int32_t>(m_points.size()); }
  // The finger would put the ring at `wanted`. Measured against the point of the current segment
  // as far from its start as `wanted` is; once that far the next point is reached, if the finger
  // is within the tolerance of it (otherwise it strays). A segment of zero length counts as
  // travelled.
  Step Track(Engine::Vec2 wanted);
  // Back at the first point with nothing passed.
  void Reset();
  // Sets progress and ring (a lab state); false when the point index is not on the wire.
  bool SetProgress(int32_t curPoint, Engine::Vec2 ring);
  void ForceSolve() { m_curPoint = m_points.empty() ? 0 : static_cast<int32_t>(m_points.size()) - 1; }

  // The ring's turn, in degrees 0..360, to face along from -> to (its picture points up at 0).
  static float FacingDegrees(Engine::Vec2 from, Engine::Vec2 to);

 private:
  std::vector<Engine::Vec2> m_points;
  float m_tolerance = kDefaultTolerance;
  int32_t m_curPoint = 0;
  Engine::Vec2 m_ring;
};

}  // namespace Orvane::Puzzle
