// Operations on rectangle records whose x and y are the centre (the anchored position of a centred
// element) rather than a corner.
#pragma once

#include "engine/core/Math.h"

namespace Orvane::Core::RectExt {

// Overlap of two rectangles given by centre and size; touching edges count.
bool Intersects(const Engine::Rect& r1, const Engine::Rect& r2);

}  // namespace Orvane::Core::RectExt
