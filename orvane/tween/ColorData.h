// One step of a colour tween: the colour (red, green, blue, alpha) to go to (To) or to add (By).
#pragma once

#include "engine/core/Math.h"
#include "orvane/tween/TweenData.h"

namespace Orvane::Tween {

class ColorData {
 public:
  Engine::Color m_color;
  TweenData m_tween;

  ColorData() = default;
  ColorData(const Engine::Color& color, const TweenData& tween) : m_color(color), m_tween(tween) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_color", &ColorData::m_color);
    f.Field("m_tween", &ColorData::m_tween);
  }
};

}  // namespace Orvane::Tween
