// The tween step: wait, then move with the easing curve, then finish on the end values.
#include "orvane/tween/TweenLerpData.h"

#include <algorithm>

namespace Orvane::Tween {

// Builds tween steps and starts their two timed phases. The constructors all end in one that fills
// the state and timing, then replays, so a new step is already waiting on a drawn delay; its
// duration is drawn only when Lerping ends that wait. Steps given no generator share this one, so
// each draw shifts what the next such step gets.
Engine::Random& TweenStepTiming::DefaultRandom() {
  static Engine::Random random(0);
  return random;
}

TweenStepState::TweenStepState(const TweenValues& start, const TweenValues& end, Easing ease)
    : m_phase(Phase::Waiting),
      m_size(static_cast<uint8_t>(std::max(start.size(), end.size()))),
      m_curve(CEasings::CurveIndex(ease)) {
  // Lanes past a shorter list keep their zero: one start value with two end values gives size 2
  // and a second lane that starts at 0.
  std::copy(start.begin(), start.end(), m_start.begin());
  std::copy(end.begin(), end.end(), m_end.begin());
}

void TweenStepState::Replay(TweenStepTiming& timing) {
  m_phase = Phase::Waiting;
  // The update that ends the wait already writes mixed values, so a mix of 1 left by Done would
  // show the end values for that update.
  m_mix = 0.0f;
  Restart(timing.DrawDelay());
}

void TweenStepState::StartMoving(TweenStepTiming& timing) {
  m_phase = Phase::Moving;
  Restart(timing.DrawDuration());  // time left over from the wait is not carried into the movement
}

TweenLerpData::TweenLerpData(const TweenValues& start, const TweenValues& end, const TweenData& tweenData,
                             Engine::Random* random)
    : m_state(start, end, tweenData.m_easeType), m_timing(tweenData, random) {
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

}  // namespace Orvane::Tween
