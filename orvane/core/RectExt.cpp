// Overlap of centre-and-size rectangle records.
#include "orvane/core/RectExt.h"

#include <cmath>

namespace Orvane::Core::RectExt {

bool Intersects(const Engine::Rect& r1, const Engine::Rect& r2) {
  return std::fabs(r1.y - r2.y) <= (r1.height + r2.height) * 0.5f &&
         std::fabs(r1.x - r2.x) <= (r1.width + r2.width) * 0.5f;
}

}  // namespace Orvane::Core::RectExt
