// The tween step: wait, then move with the easing curve, then finish on the end values.
#include "orvane/tween/TweenLerpData.h"

#include <algorithm>
#include <utility>

namespace Orvane::Tween {

TweenLerpData::TweenLerpData(const TweenValues& start, const TweenValues& end, const TweenData& tweenData,
                             Engine::Random* random)
    : m_curve(CEasings::CurveFor(tweenData.m_easeType)),
      m_ease(tweenData.m_easeType),
      m_size(static_cast<uint8_t>(std::max(start.size(), end.size()))),
      m_tweenType(tweenData.m_tweenType),
      m_timeData(tweenData.m_timeData),
      m_random(random) {
  std::copy(start.begin(), start.end(), m_start.begin());
  std::copy(end.begin(), end.end(), m_end.begin());
  Replay();
}

TweenLerpData::TweenLerpData(float start, float end, const TweenData& tweenData, Engine::Random* random)
    : TweenLerpData(TweenValues(start), TweenValues(end), tweenData, random) {}

TweenLerpData::TweenLerpData(float start, float end, float duration, float delay)
    : TweenLerpData(TweenValues(start), TweenValues(end), duration, delay) {}

TweenLerpData::TweenLerpData(Engine::Vec2 start, Engine::Vec2 end, float duration, float delay)
    : TweenLerpData(TweenValues(start), TweenValues(end), duration, delay) {}

TweenLerpData::TweenLerpData(const TweenValues& start, const TweenValues& end, float duration, float delay)
    : TweenLerpData(start, end, TweenData(Core::TimeData(duration, delay))) {}

TweenLerpData::TweenLerpData(float start, float end, const Core::TimeData& timeData, Engine::Random* random)
    : TweenLerpData(TweenValues(start), TweenValues(end), TweenData(timeData), random) {}

Engine::Random& TweenLerpData::DefaultRandom() {
  static Engine::Random random(0);
  return random;
}

void TweenLerpData::Replay() {
  m_phase = Phase::Waiting;
  m_mix = 0.0f;
  m_carry = 0.0f;
  m_timer = Core::Timer(m_timeData.m_delay.GetRand(Rng()));
}

void TweenLerpData::StartMoving() {
  m_phase = Phase::Moving;
  m_carry = 0.0f;  // time left over from the wait is not carried into the movement
  m_timer = Core::Timer(m_timeData.m_duration.GetRand(Rng()));
}

void TweenLerpData::Done() {
  m_phase = Phase::Done;
  m_mix = 1.0f;
}

void TweenLerpData::Swap() { std::swap(m_start, m_end); }

}  // namespace Orvane::Tween
