// Angles in degrees compared on the circle, so that 359.7 and 0, or 355 and 2, are near each other.
// Every turning puzzle piece reads and compares its angles through these.
#pragma once

#include <cmath>
#include <cstdint>

namespace Orvane::Puzzle {

// The angle brought into [0, 360) by a true modulo (-450 gives 270, 360 gives 0).
inline float WrapDeg(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  const float positive = wrapped < 0.0f ? wrapped + 360.0f : wrapped;
  return positive >= 360.0f ? 0.0f : positive;  // -1e-6 + 360 rounds to 360 in float
}
inline int32_t WrapDeg(int32_t degrees) {
  const int32_t wrapped = degrees % 360;
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

// The signed shortest turn from `from` to `to`, in (-180, 180].
inline float SignedAngleDeg(float from, float to) {
  const float d = WrapDeg(to - from);
  return d > 180.0f ? d - 360.0f : d;
}

// How far apart two angles are on the circle, in [0, 180].
inline float AngleDistanceDeg(float a, float b) { return std::fabs(SignedAngleDeg(a, b)); }

// Angles read back from elements carry rounding; within half a degree on the circle they are equal.
constexpr float kSameAngleLeewayDeg = 0.5f;
inline bool SameAngleDeg(float a, float b, float leeway = kSameAngleLeewayDeg) { return AngleDistanceDeg(a, b) <= leeway; }

}  // namespace Orvane::Puzzle
