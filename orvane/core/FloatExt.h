// Float arrays, as authored, read as 2D vectors and colours.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "orvane/core/ColorExt.h"

namespace Orvane::Core::FloatExt {

// (x, y); a missing component reads as 0.
inline Engine::Vec2 ToVector2(std::span<const float> values) {
  return {values.size() > 0 ? values[0] : 0.0f, values.size() > 1 ? values[1] : 0.0f};
}

// (red, green, blue, alpha); a missing component reads as 1.
inline Engine::Color ToColor(std::span<const float> values) { return ColorExt::WithComponents(Engine::Color{}, values); }

}  // namespace Orvane::Core::FloatExt
