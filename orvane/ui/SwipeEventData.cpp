/*
 * Reduces a movement to its larger axis and a sign, both methods making the same comparison: Delta
 * (3, -5) is vertical with direction 1.
 */
#include "orvane/ui/SwipeEventData.h"

#include <cmath>

namespace Orvane::UI {

namespace {
int32_t Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

SwipeAxis SwipeEventData::Axis() const {
  return std::fabs(Delta.x) > std::fabs(Delta.y) ? SwipeAxis::Horizontal : SwipeAxis::Vertical;
}

int32_t SwipeEventData::Direction() const {
  if (std::fabs(Delta.x) > std::fabs(Delta.y)) return Sign(Delta.x);
  return -Sign(Delta.y);
}

}  // namespace Orvane::UI
