// The state of a Timer: its length, the time accumulated so far and the factor on every advance.
#pragma once

namespace Orvane::Core {

class TimerData {
 public:
  float Max = 0.0f;         // length in seconds
  float Cur = 0.0f;         // accumulated so far, in seconds
  float Multiplier = 1.0f;  // applied to every advance

  TimerData() = default;
  explicit TimerData(float max) : Max(max) {}
  TimerData(float max, float multiplier) : Max(max), Multiplier(multiplier) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("Max", &TimerData::Max);
    f.Field("Cur", &TimerData::Cur);
    f.Field("Multiplier", &TimerData::Multiplier);
  }
};

}  // namespace Orvane::Core
