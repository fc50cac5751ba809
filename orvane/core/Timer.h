// The framework's one timer: advanced by hand by its owner with the frame's delta time, so pausing
// the owner pauses the timer. Advance it every frame; when UpdateTimer returns false, act and drop it.
#pragma once

#include "orvane/core/TimerData.h"

namespace Orvane::Core {

class Timer {
 public:
  explicit Timer(float max) : m_data(max) {}
  explicit Timer(int max) : m_data(static_cast<float>(max)) {}
  // So that a literal such as Timer(0.5) picks the float length rather than being ambiguous.
  explicit Timer(double max) : m_data(static_cast<float>(max)) {}
  // Copies the data; the timer never shares it with the caller.
  explicit Timer(const TimerData& timerData) : m_data(timerData) {}

  // Adds Multiplier * dT; true while Cur <= Max, false once it has run out. Cur is not clamped, so
  // every later call stays false. Inline, since every tween step calls it.
  bool UpdateTimer(float dT) {
    m_data.Cur += m_data.Multiplier * dT;
    return m_data.Cur <= m_data.Max;
  }
  void Reset() { m_data.Cur = 0.0f; }
  // Gives time back: Cur = clamp(Cur - time, 0, Max).
  void AddTime(float time);
  float GetCurrentTime() const { return m_data.Cur; }
  // Max - Cur: the time left, negative once run out.
  float GetDeltaTime() const { return m_data.Max - m_data.Cur; }
  // Cur / Max, above 1 once run out. A zero-length timer reads 0 until it runs out, then 1.
  float GetPercentage() const;
  // A copy of the timer's state.
  TimerData GetTimerData() const { return m_data; }

 private:
  TimerData m_data;
};

}  // namespace Orvane::Core
