// One tween step: values that move from a start to an end with an easing curve, over a duration drawn
// from a range, after a delay drawn from a range. The owner advances it with Lerping(dt).
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/platform/Random.h"
#include "orvane/core/TimeData.h"
#include "orvane/core/Timer.h"
#include "orvane/tween/CEasings.h"
#include "orvane/tween/TweenData.h"
#include "orvane/tween/TweenValues.h"

namespace Orvane::Tween {

class TweenLerpData {
 public:
  // Every constructor ends by replaying the step. `random` draws durations and delays from their
  // ranges; null uses the tween engine's own generator (see DefaultRandom). Start and end are
  // padded with zeros to the same length.
  TweenLerpData(const TweenValues& start, const TweenValues& end, const TweenData& tweenData,
                Engine::Random* random = nullptr);
  TweenLerpData(float start, float end, const TweenData& tweenData, Engine::Random* random = nullptr);
  // A fixed duration and delay, type To, easing Linear.
  TweenLerpData(float start, float end, float duration, float delay);
  TweenLerpData(Engine::Vec2 start, Engine::Vec2 end, float duration, float delay);
  TweenLerpData(const TweenValues& start, const TweenValues& end, float duration, float delay);
  // Type To, easing Linear.
  TweenLerpData(float start, float end, const Core::TimeData& timeData, Engine::Random* random = nullptr);

  // Back to the start values, waiting on a newly drawn delay.
  void Replay();
  // Advances the step by dt; false once it has finished. The update on which the wait ends makes no
  // progress, and time left over from the wait is not carried into the movement. A step of length 0
  // finishes on its first moving update whatever dt is.
  bool Lerping(float dt);
  // Finishes the step on its end values.
  void Done();
  // Exchanges start and end (a yoyo repeat runs the step backwards).
  void Swap();

  // The step's current values: the start while waiting, exactly the end once done.
  TweenValues GetValues() const {
    TweenValues out;
    WriteValues(out);
    return out;
  }
  // The same, written into `out` (the chain's hot path).
  void WriteValues(TweenValues& out) const {
    switch (m_phase) {
      case Phase::Waiting: out = GetStart(); break;
      case Phase::Done: out = GetEnd(); break;
      default:
        // Most tweens drive one value (a fade, a number, a rotation): no need to mix four lanes.
        if (m_size == 1) out.SetSingle(m_start[0] + m_mix * (m_end[0] - m_start[0]));
        else TweenValues::Lerp(m_start, m_end, m_mix, m_size, out);
        break;
    }
  }
  TweenValues GetStart() const { return TweenValues::FromLanes(m_start, m_size); }
  TweenValues GetEnd() const { return TweenValues::FromLanes(m_end, m_size); }
  TweenData GetTweenData() const { return TweenData(m_tweenType, m_ease, m_timeData); }
  bool IsWaiting() const { return m_phase == Phase::Waiting; }
  bool IsMoving() const { return m_phase == Phase::Moving; }

  // The generator used by steps given none: one for the whole tween engine, seeded 0.
  static Engine::Random& DefaultRandom();

 private:
  // A step waits on its delay timer, then moves on its lerp timer (one timer serves both), then
  // stops when its time has run out, and is done once its values are set to the end.
  enum class Phase : uint8_t { Waiting, Moving, Stopped, Done };

  // Advances the timer by dt plus the time earlier frames could not add to it. A float clock at 0.5 s
  // cannot take 1e-8 s, so tiny frames would otherwise be lost; here they add up until they count.
  bool Advance(float dt);
  Engine::Random& Rng() const { return m_random ? *m_random : DefaultRandom(); }
  // Ends the wait: the timer starts again on a newly drawn duration.
  void StartMoving();

  // The fields read every frame come first, so that a playing step touches as little memory as it can.
  Core::Timer m_timer{0.0f};
  float m_carry = 0.0f;  // time given to the timer that it has not absorbed yet
  float m_mix = 0.0f;    // the clamped eased fraction of the current values
  CEasings::Curve m_curve = &CEasings::Linear;  // m_ease's curve, looked up once
  Easing m_ease = Easing::Linear;
  Phase m_phase = Phase::Waiting;
  uint8_t m_size = 0;  // how many values start and end hold
  TweenType m_tweenType = TweenType::To;  // not used by the step: the kinds resolve By when they build steps
  std::array<float, TweenValues::kCapacity> m_start{};
  std::array<float, TweenValues::kCapacity> m_end{};
  Core::TimeData m_timeData;
  Engine::Random* m_random = nullptr;
};

// Lerping runs for every playing tween on every frame, so it is inline.

inline bool TweenLerpData::Advance(float dt) {
  const float add = dt + m_carry;
  const float before = m_timer.GetCurrentTime();
  const bool running = m_timer.UpdateTimer(add);
  // The difference of two nearby floats is exact, so this is precisely what the timer missed.
  m_carry = add - (m_timer.GetCurrentTime() - before);
  return running;
}

inline bool TweenLerpData::Lerping(float dt) {
  if (m_phase == Phase::Waiting) {
    if (!Advance(dt)) StartMoving();
    return true;
  }
  if (m_phase != Phase::Moving) return false;

  Advance(dt);
  const Core::TimerData timer = m_timer.GetTimerData();
  // A zero-length step counts as complete (p = 1) rather than dividing 0 by 0.
  const float p = timer.Max > 0.0f ? timer.Cur / timer.Max : 1.0f;
  if (p > 1.0f || timer.Max <= 0.0f) {
    m_phase = Phase::Stopped;
    return false;
  }
  const float e = m_curve(p);
  // Clamped so that overshooting curves never carry a value past its end; NaN counts as 0.
  m_mix = e > 0.0f ? (e < 1.0f ? e : 1.0f) : 0.0f;
  return true;
}

}  // namespace Orvane::Tween
