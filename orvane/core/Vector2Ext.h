// 2D vectors as float arrays, and clamped per component.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "orvane/core/MathExtensions.h"

namespace Orvane::Core::Vector2Ext {

inline std::vector<float> ToFloats(Engine::Vec2 v) { return {v.x, v.y}; }

inline Engine::Vec2 ClampVec2(Engine::Vec2 v, Engine::Vec2 min, Engine::Vec2 max) {
  return {MathExtensions::Clamp(v.x, min.x, max.x), MathExtensions::Clamp(v.y, min.y, max.y)};
}

}  // namespace Orvane::Core::Vector2Ext
