// One step of a move: the anchored position to go to (To) or the offset to add (By), and its timing.
#pragma once

#include "engine/core/Math.h"
#include "orvane/core/RangeData.h"
#include "orvane/core/TimeData.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/TweenData.h"
#include "orvane/tween/TweenType.h"

namespace Orvane::Tween {

class MoveData {
 public:
  Engine::Vec2 m_pos;
  TweenData m_tween;

  MoveData() = default;
  MoveData(Engine::Vec2 pos, const TweenData& tween) : m_pos(pos), m_tween(tween) {}
  MoveData(Engine::Vec2 pos, float duration, TweenType tweenType, Easing ease, float delay)
      : m_pos(pos), m_tween(tweenType, ease, Core::TimeData(duration, delay)) {}
  // The duration drawn from `range`, no delay.
  MoveData(Engine::Vec2 pos, const Core::RangeData& range, TweenType tweenType, Easing ease)
      : m_pos(pos), m_tween(tweenType, ease, Core::TimeData(range)) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_pos", &MoveData::m_pos);
    f.Field("m_tween", &MoveData::m_tween);
  }
};

}  // namespace Orvane::Tween
