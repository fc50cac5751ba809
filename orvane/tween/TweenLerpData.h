// One tween step: values that move from a start to an end with an easing curve, over a duration drawn
// from a range, after a delay drawn from a range. The owner advances it with Lerping(dt).
//
// A step is two parts: TweenStepState, what every update reads and writes, and TweenStepTiming, what
// is read only when a wait or a movement starts. A chain keeps the state of its first step inside the
// tween and the timing apart from it, so that a playing tween is small (see TweenLerper).
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/Math.h"
#include "engine/platform/Random.h"
#include "orvane/core/TimeData.h"
#include "orvane/tween/CEasings.h"
#include "orvane/tween/TweenData.h"
#include "orvane/tween/TweenValues.h"

namespace Orvane::Tween {

// The timing and shape of a step as it was built: read when the step replays or starts to move.
class TweenStepTiming {
 public:
  TweenStepTiming() = default;
  TweenStepTiming(const TweenData& tweenData, Engine::Random* random)
      : m_ease(tweenData.m_easeType),
        m_tweenType(tweenData.m_tweenType),
        m_timeData(tweenData.m_timeData),
        m_random(random) {}

  // Drawn anew on every replay and every start of a movement.
  float DrawDelay() { return m_timeData.m_delay.GetRand(Rng()); }
  float DrawDuration() { return m_timeData.m_duration.GetRand(Rng()); }
  TweenData GetTweenData() const { return TweenData(m_tweenType, m_ease, m_timeData); }
  Easing GetEase() const { return m_ease; }

  // The generator used by steps given none: one for the whole tween engine, seeded 0.
  static Engine::Random& DefaultRandom();

 private:
  Engine::Random& Rng() const { return m_random ? *m_random : DefaultRandom(); }

  Easing m_ease = Easing::Linear;
  TweenType m_tweenType = TweenType::To;  // not used by the step: the kinds resolve By when they build steps
  Core::TimeData m_timeData;
  Engine::Random* m_random = nullptr;
};

// What a step changes while it plays. Every call that may start a wait or a movement takes the
// step's timing.
class TweenStepState {
 public:
  // An empty state holds no step: a chain uses it for "no steps".
  TweenStepState() = default;
  TweenStepState(const TweenValues& start, const TweenValues& end, Easing ease);

  // Back to the start values, waiting on a newly drawn delay.
  void Replay(TweenStepTiming& timing);
  // See TweenLerpData::Lerping.
  bool Lerping(float dt, TweenStepTiming& timing);
  void Done() {
    m_phase = Phase::Done;
    m_mix = 1.0f;
  }
  void Swap() { std::swap(m_start, m_end); }
  void WriteValues(TweenValues& out) const;

  bool IsEmpty() const { return m_phase == Phase::Empty; }
  bool IsWaiting() const { return m_phase == Phase::Waiting; }
  bool IsMoving() const { return m_phase == Phase::Moving; }
  TweenValues GetStart() const { return TweenValues::FromLanes(m_start, m_size); }
  TweenValues GetEnd() const { return TweenValues::FromLanes(m_end, m_size); }

 private:
  // A step waits on its delay, then moves for its duration (one clock serves both), then stops when
  // its time has run out, and is done once its values are set to the end.
  enum class Phase : uint8_t { Waiting, Moving, Stopped, Done, Empty };

  // Advances the clock by dt plus the time earlier frames could not add to it. A float clock at 0.5 s
  // cannot take 1e-8 s, so tiny frames would otherwise be lost; here they add up until they count.
  // True while the clock has not run past its length.
  bool Advance(float dt) {
    const float add = dt + m_carry;
    const float before = m_cur;
    m_cur += add;
    // The difference of two nearby floats is exact, so this is precisely what the clock missed.
    m_carry = add - (m_cur - before);
    return m_cur <= m_length;
  }
  // Ends the wait: the clock starts again on a newly drawn duration.
  void StartMoving(TweenStepTiming& timing);
  // Restarts the clock on `length`, with nothing carried over.
  void Restart(float length) {
    m_length = length;
    m_cur = 0.0f;
    m_carry = 0.0f;
  }

  // Laid out so that a tween holding a one-value step reads its flags and clock from one cache line.
  Phase m_phase = Phase::Empty;
  uint8_t m_size = 0;   // how many values start and end hold
  uint8_t m_curve = 0;  // the easing curve, as CEasings::CurveAt takes it
  float m_length = 0.0f;  // of the wait or the movement, in seconds
  float m_cur = 0.0f;     // time on the clock
  float m_carry = 0.0f;   // time given to the clock that it has not absorbed yet
  float m_mix = 0.0f;     // the clamped eased fraction of the current values
  std::array<float, TweenValues::kCapacity> m_start{};
  std::array<float, TweenValues::kCapacity> m_end{};
};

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
  void Replay() { m_state.Replay(m_timing); }
  // Advances the step by dt; false once it has finished. The update on which the wait ends makes no
  // progress, and time left over from the wait is not carried into the movement. A step of length 0
  // finishes on its first moving update whatever dt is.
  bool Lerping(float dt) { return m_state.Lerping(dt, m_timing); }
  // Finishes the step on its end values.
  void Done() { m_state.Done(); }
  // Exchanges start and end (a yoyo repeat runs the step backwards).
  void Swap() { m_state.Swap(); }

  // The step's current values: the start while waiting, exactly the end once done.
  TweenValues GetValues() const {
    TweenValues out;
    WriteValues(out);
    return out;
  }
  // The same, written into `out` (the chain's hot path).
  void WriteValues(TweenValues& out) const { m_state.WriteValues(out); }
  TweenValues GetStart() const { return m_state.GetStart(); }
  TweenValues GetEnd() const { return m_state.GetEnd(); }
  TweenData GetTweenData() const { return m_timing.GetTweenData(); }
  bool IsWaiting() const { return m_state.IsWaiting(); }
  bool IsMoving() const { return m_state.IsMoving(); }

  // The generator used by steps given none: one for the whole tween engine, seeded 0.
  static Engine::Random& DefaultRandom() { return TweenStepTiming::DefaultRandom(); }

 private:
  friend class TweenLerper;  // keeps the parts of a chain's first step apart

  TweenStepState m_state;
  TweenStepTiming m_timing;
};

// Lerping and WriteValues run for every playing tween on every frame, so they are inline.

inline bool TweenStepState::Lerping(float dt, TweenStepTiming& timing) {
  if (m_phase == Phase::Waiting) {
    if (!Advance(dt)) StartMoving(timing);
    return true;
  }
  if (m_phase != Phase::Moving) return false;

  Advance(dt);
  // A zero-length step counts as complete (p = 1) rather than dividing 0 by 0.
  const float p = m_length > 0.0f ? m_cur / m_length : 1.0f;
  if (p > 1.0f || m_length <= 0.0f) {
    m_phase = Phase::Stopped;
    return false;
  }
  const float e = CEasings::CurveAt(m_curve)(p);
  // Clamped so that overshooting curves never carry a value past its end; NaN counts as 0.
  m_mix = e > 0.0f ? (e < 1.0f ? e : 1.0f) : 0.0f;
  return true;
}

inline void TweenStepState::WriteValues(TweenValues& out) const {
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

}  // namespace Orvane::Tween
