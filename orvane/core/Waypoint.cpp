// Motion along one segment.
#include "orvane/core/Waypoint.h"

#include "orvane/core/MathExtensions.h"

namespace Orvane::Core {

bool Waypoint::Moving(float dt, bool isBackwards) {
  const float progress = Progress + (isBackwards ? -2.0f * m_speed * dt : m_speed * dt);
  Progress = MathExtensions::Clamp(progress, 0.0f, 1.0f);
  Cur = Min + (Max - Min) * Progress;
  // Judged on the unclamped value: from 0.75 a forward step of 0.5 stores 1 but returns false,
  // while landing exactly on 1 returns true.
  return progress > 0.0f && progress <= 1.0f;
}

void Waypoint::Reset() {
  Progress = 0.0f;
  Cur = Min;
}

}  // namespace Orvane::Core
